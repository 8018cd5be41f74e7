/*
 * Loads the built Designer plugin with QPluginLoader and checks what its custom-widget interface
 * reports: name, header, container flag, domXml and the widget it creates. DesignerForm then runs
 * Designer's form editor without its windows and drops a plugin-made panel on a fresh form. The
 * tests on it cover the property sheet's types and visibility, undo of a colour edit, and the
 * "General" task-menu dialog, whose Apply must count as one undo step.
 */
#include "panel/ZibColors.h"
#include "panel/ZibPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionManager>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <memory>

namespace zibpanel {
namespace {

// The built plugin, as Qt Designer loads it from its plugin folder.
class DesignerPlugin : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed load fails the test with the loader's own reason, such as a missing symbol or a
        // Qt version mismatch.
        ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
        widgets = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
        ASSERT_NE(widgets, nullptr);
    }

    // The plugin's path comes from the ZIBPANEL6_DESIGNER_PLUGIN macro that the build defines.
    QPluginLoader loader{QStringLiteral(ZIBPANEL6_DESIGNER_PLUGIN)};
    QDesignerCustomWidgetInterface* widgets = nullptr;
};

TEST_F(DesignerPlugin, OffersThePanelAsAContainerWithItsHeader)
{
    EXPECT_EQ(widgets->name(), QStringLiteral("zibpanel::ZibPanel"));
    EXPECT_EQ(widgets->includeFile(), QStringLiteral("ZibPanel6/ZibPanel.h"));
    EXPECT_TRUE(widgets->isContainer());
}

TEST_F(DesignerPlugin, DomXmlParsesAndNamesThePanelClass)
{
    QXmlStreamReader xml(widgets->domXml());
    QString widgetClass;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only the first widget element is kept, so the class checked is the outer one domXml
        // declares.
        if (xml.isStartElement() && xml.name() == QLatin1String("widget") && widgetClass.isEmpty())
            widgetClass = xml.attributes().value(QLatin1String("class")).toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(widgetClass, widgets->name());
}

TEST_F(DesignerPlugin, CreatesAZibPanel)
{
    QWidget form;
    QWidget* created = widgets->createWidget(&form);
    auto* panel = qobject_cast<ZibPanel*>(created);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), &form);
    // A freshly created panel has the default size the plugin gives it.
    EXPECT_EQ(panel->size(), QSize(98, 39));
}

// A form in Designer's own form editor, without Designer's windows, with a panel dropped on it
// as Designer drops one: made by the plugin, then named.
class DesignerForm : public DesignerPlugin {
protected:
    void SetUp() override
    {
        DesignerPlugin::SetUp();
        // The form editor is static and is created only once, so every DesignerForm test shares
        // one core and one initialised plugin.
        if (!core) {
            QDesignerComponents::initializeResources();
            core = QDesignerComponents::createFormEditor(nullptr);
            // The integration is parented to core, so it lives as long as core does.
            new QDesignerIntegration(core, core); // forms ask it what the editor offers
            widgets->initialize(core);
        }
        // Each test gets a new form window, which TearDown deletes along with the panel on it.
        form = core->formWindowManager()->createFormWindow(nullptr);
        form->setContents(QStringLiteral(R"(<ui version="4.0"><class>Form</class>
            <widget class="QWidget" name="Form"><property name="geometry">
            <rect><x>0</x><y>0</y><width>400</width><height>300</height></rect></property></widget></ui>)"));
        panel = qobject_cast<ZibPanel*>(widgets->createWidget(form->mainContainer()));
        ASSERT_NE(panel, nullptr);
        // The panel is named only after it has been created, which is the order Designer uses; the
        // name then becomes its caption.
        panel->setObjectName(QStringLiteral("zibPanel"));
        // manageWidget makes the form track the panel, so the cursor's edits and the undo stack
        // apply to it.
        form->manageWidget(panel);
        sheet = qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), panel);
        ASSERT_NE(sheet, nullptr);
    }

    void TearDown() override { delete form; }

    // A missing property still returns -1 after the failed EXPECT, so later calls run against
    // index -1.
    int index(const char* name) const
    {
        const int found = sheet->indexOf(QLatin1String(name));
        EXPECT_GE(found, 0) << name;
        return found;
    }

    static inline QDesignerFormEditorInterface* core = nullptr;
    QDesignerFormWindowInterface* form = nullptr;
    ZibPanel* panel = nullptr;
    QDesignerPropertySheetExtension* sheet = nullptr;
};

TEST_F(DesignerForm, ANewPanelIsCaptionedWithItsName)
{
    EXPECT_EQ(panel->caption(), QStringLiteral("zibPanel"));
    panel->setObjectName(QStringLiteral("PopUpStyle"));
    EXPECT_EQ(panel->caption(), QStringLiteral("PopUpStyle"));
}

// Designer picks its editor by the type the sheet hands it: colours, pixmaps and enumerations.
TEST_F(DesignerForm, TheSheetShowsColoursPicturesAndPointersInDesignersTypes)
{
    // Each colour property must come back as a QColor so that Designer offers its colour editor.
    for (const char* name : {"BackColor", "ForeColor", "GradientColorStart", "GradientColorEnd", "MaskColor"})
        EXPECT_EQ(sheet->property(index(name)).metaType(), QMetaType::fromType<QColor>()) << name;
    // BackColor's stored value is resolved through the panel's palette before it is shown.
    EXPECT_EQ(sheet->property(index("BackColor")).value<QColor>(), TranslateColor(0x8000000F, panel->palette()));
    EXPECT_EQ(sheet->property(index("GradientColorStart")).value<QColor>(), QColor(0x80, 0x80, 0x80));
    for (const char* name : {"Picture", "MouseIcon"})
        EXPECT_TRUE(QByteArray(sheet->property(index(name)).typeName()).contains("PixmapValue")) << name;
    for (const char* name : {"MousePointer", "OLEDropMode", "BorderStyle"})
        EXPECT_TRUE(QByteArray(sheet->property(index(name)).typeName()).contains("EnumValue")) << name;
}

TEST_F(DesignerForm, EachConceptShowsOnce)
{
    const struct {
        const char* shown;
        const char* hidden;
    } pairs[] = {{"Enabled", "enabled"}, {"ToolTipText", "toolTip"}};
    for (const auto& pair : pairs) {
        EXPECT_TRUE(sheet->isVisible(index(pair.shown))) << pair.shown;
        EXPECT_FALSE(sheet->isVisible(index(pair.hidden))) << pair.hidden;
    }
}

TEST_F(DesignerForm, AColourSetInDesignerIsKeptAsAColourValueAndUndone)
{
    // Going through the form cursor pushes an undoable command. Red 255 arrives as 0x0000FF, with
    // red in the low byte of the stored value.
    form->cursor()->setWidgetProperty(panel, QStringLiteral("ForeColor"), QColor(255, 0, 0));
    EXPECT_EQ(panel->foreColor(), 0x0000FFu);
    form->commandHistory()->undo();
    EXPECT_EQ(panel->foreColor(), 0u);
    // A system colour that comes back as the colour it showed stays the system colour.
    sheet->setProperty(index("BackColor"), sheet->property(index("BackColor")));
    EXPECT_EQ(panel->backColor(), 0x8000000Fu);
}

// Drives the "General" dialog as a user would while it is open, then lets it close.
void whileGeneralIsOpen(const std::function<void(QDialog&)>& act)
{
    // With a zero timeout the lambda runs once the modal dialog's event loop is spinning, because
    // trigger() blocks until the dialog closes.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        // Rejecting after Apply closes the dialog, so only the Apply's changes reach the panel.
        dialog->reject();
    });
}

TEST_F(DesignerForm, OneApplyOfGeneralIsOneUndoStep)
{
    auto* menu = qt_extension<QDesignerTaskMenuExtension*>(core->extensionManager(), panel);
    ASSERT_NE(menu, nullptr);
    const int steps = form->commandHistory()->count();
    QSize dialogSize;
    whileGeneralIsOpen([&dialogSize](QDialog& dialog) {
        dialogSize = dialog.size();
        dialog.findChild<QLineEdit*>(QStringLiteral("txtCaption"))->setText(QStringLiteral("Nouveau"));
        dialog.findChild<QComboBox*>(QStringLiteral("cmbBorderStyle"))->setCurrentIndex(Single);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
    });
    // Opens the General dialog modally; this returns only after the queued lambda has rejected it.
    menu->preferredEditAction()->trigger();

    EXPECT_GE(dialogSize.width(), 395) << "the page shows whole";
    EXPECT_GE(dialogSize.height(), 233);
    EXPECT_EQ(panel->caption(), QStringLiteral("Nouveau"));
    EXPECT_EQ(panel->borderStyle(), Single);
    // The caption and the border change together make exactly one entry on the undo stack.
    EXPECT_EQ(form->commandHistory()->count(), steps + 1);
    form->commandHistory()->undo();
    EXPECT_EQ(panel->caption(), QStringLiteral("zibPanel"));
    // A single undo brings back both the name-based caption and the default Raised border.
    EXPECT_EQ(panel->borderStyle(), Raised);
}

} // namespace
} // namespace zibpanel
