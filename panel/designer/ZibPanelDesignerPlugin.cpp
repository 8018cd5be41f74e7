/*
 * Describes the panel to Qt Designer: its class name, widget box group, header, tooltip, default
 * form XML, and that it holds other widgets. initialize installs a translation for the plugin's
 * texts and registers the task menu and property sheet factories with Designer's extension
 * manager, once per plugin instance; createWidget builds each panel Designer places.
 */
#include "ZibPanelDesignerPlugin.h"

#include "ZibPanelPropertySheetFactory.h"
#include "ZibPanelTaskMenu.h"

#include <ZibPanel6/ZibPanel.h>

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QTranslator>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace zibpanel {

ZibPanelDesignerPlugin::ZibPanelDesignerPlugin(QObject* parent) : QObject(parent) {}

QString ZibPanelDesignerPlugin::name() const
{
    return QStringLiteral("zibpanel::ZibPanel");
}

QString ZibPanelDesignerPlugin::group() const
{
    return QStringLiteral("Containers");
}

QString ZibPanelDesignerPlugin::toolTip() const
{
    return QStringLiteral("ZibPanel");
}

QString ZibPanelDesignerPlugin::whatsThis() const
{
    // Translated when called, so the text follows whichever translator installTranslation has
    // installed.
    return QCoreApplication::translate("ZibPanelDesignerPlugin", "Un panneau à fond dégradé, image en mosaïque, légende et bordure, qui contient d'autres contrôles.");
}

QString ZibPanelDesignerPlugin::includeFile() const
{
    return QStringLiteral("ZibPanel6/ZibPanel.h");
}

QIcon ZibPanelDesignerPlugin::icon() const
{
    return {};
}

bool ZibPanelDesignerPlugin::isContainer() const
{
    return true;
}

QWidget* ZibPanelDesignerPlugin::createWidget(QWidget* parent)
{
    return new ZibPanel(parent);
}

bool ZibPanelDesignerPlugin::isInitialized() const
{
    return initialized_;
}

namespace {

// The library's translation for the first of the user's languages that is French (its texts'
// own) or translated; Designer shows the plugin's texts in it.
void installTranslation()
{
    // Languages come in the user's order of preference, and each is cut to its first part, so
    // "de-CH" becomes "de"; the loop stops at the first French one or the first with a bundled
    // file.
    for (QString language : QLocale().uiLanguages()) {
        language = language.section(QLatin1Char('-'), 0, 0);
        if (language == QLatin1String("fr"))
            return;
        const QString file = QStringLiteral(":/zibpanel6/i18n/zibpanel6_%1.qm").arg(language);
        if (!QFile::exists(file))
            continue;
        // Parented to the application so it lives as long as the application does; if the file
        // fails to load, the translator is not installed and later languages are not tried.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file))
            QCoreApplication::installTranslator(translator);
        return;
    }
}

} // namespace

void ZibPanelDesignerPlugin::initialize(QDesignerFormEditorInterface* core)
{
    // A second call returns here, so each factory is registered once.
    if (initialized_)
        return;
    installTranslation();
    QExtensionManager* manager = core->extensionManager();
    manager->registerExtensions(new ZibPanelTaskMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
    manager->registerExtensions(new ZibPanelPropertySheetFactory(manager), Q_TYPEID(QDesignerPropertySheetExtension));
    initialized_ = true;
}

// A new panel is 1470 x 585 twips.
QString ZibPanelDesignerPlugin::domXml() const
{
    // 1470 / 15 = 98 and 585 / 15 = 39, at 15 twips a pixel.
    return QStringLiteral(R"(<ui language="c++">
 <widget class="zibpanel::ZibPanel" name="zibPanel">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>98</width><height>39</height></rect>
  </property>
 </widget>
</ui>
)");
}

} // namespace zibpanel
