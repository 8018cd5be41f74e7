/*
 * Tests the General property page against two panels that report their changes to one
 * ChangeCounter host. The page shows the first selected panel's values. Border, check boxes and
 * lists go to every panel, while Caption, ToolTipText and URLPicture go only to the first. The
 * tests also cover the page's changed flag and single changedMarked signal, the lists' entries,
 * field places and labels, screen-reader names, sizing in a layout, and the order of writes
 * through a property writer.
 */
#include "panel/General.h"
#include "panel/ZibPanel.h"
#include "panel/ZibPanelHost.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>
#include <utility>
#include <vector>

namespace zibpanel {
namespace {

// Remembers every property a panel tells it changed.
class ChangeCounter final : public ZibPanelHost {
public:
    // Records each reported property name, in order and with repeats.
    void propertyChanged(ZibPanel&, const QString& name) override { changes.push_back(name); }
    std::vector<QString> changes;
};

struct Page {
    // Selecting both panels at construction loads the fields from the first panel's values.
    Page() { page.setSelectedPanels({&first, &second}); }

    template <typename T>
    T* field(const char* name) const
    {
        // findChild searches all descendants by object name; a missing field fails the test and
        // yields null.
        T* found = page.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    ChangeCounter host;
    ZibPanel first{nullptr, &host};
    ZibPanel second{nullptr, &host};
    // Declared last, so the page is destroyed before the panels it points to and the panels before
    // their host.
    General page;
};

TEST(GeneralPage, TwoPanelsGetTheBorderButOnlyTheFirstGetsTheTexts)
{
    Page p;
    p.first.setCaption(QStringLiteral("Un"));
    p.second.setCaption(QStringLiteral("Deux"));
    // Selecting again after the captions changed makes the page reload the first panel's values.
    p.page.setSelectedPanels({&p.first, &p.second});
    p.field<QComboBox>("cmbBorderStyle")->setCurrentIndex(Single);
    p.field<QLineEdit>("txtCaption")->setText(QStringLiteral("Nouveau"));
    p.field<QLineEdit>("txtToolTipText")->setText(QStringLiteral("Aide"));
    ASSERT_TRUE(p.page.isChanged());

    p.page.apply();

    EXPECT_EQ(p.first.borderStyle(), Single);
    EXPECT_EQ(p.second.borderStyle(), Single);
    EXPECT_EQ(p.first.caption(), QStringLiteral("Nouveau"));
    EXPECT_EQ(p.first.toolTipText(), QStringLiteral("Aide"));
    // The second panel keeps its own caption and its empty tooltip, because texts are applied to
    // the first panel only.
    EXPECT_EQ(p.second.caption(), QStringLiteral("Deux"));
    EXPECT_EQ(p.second.toolTipText(), QString());
    // A successful apply clears the changed flag.
    EXPECT_FALSE(p.page.isChanged());
}

TEST(GeneralPage, ShowsTheFirstPanelsValues)
{
    Page p;
    p.first.setCaptionAlign(CaptionRightBottom);
    p.first.setCaptionSens(CaptionVertical);
    p.first.setGradientBackColor(true);
    p.first.setUseMaskColor(false);
    p.first.setURLPicture(QStringLiteral("http://127.0.0.1:9/image.png"));
    p.second.setCaptionAlign(CaptionCenterTop);
    // The page reads from the first panel only, so the second panel's CaptionCenterTop never
    // shows.
    p.page.setSelectedPanels({&p.first, &p.second});

    EXPECT_EQ(p.field<QComboBox>("cmbCaptionAlign")->currentText(), QStringLiteral("8 - CaptionRightBottom"));
    EXPECT_EQ(p.field<QComboBox>("cmbCaptionSens")->currentText(), QStringLiteral("1 - CaptionVertical"));
    EXPECT_TRUE(p.field<QCheckBox>("chkGradientBackColor")->isChecked());
    EXPECT_FALSE(p.field<QCheckBox>("chkUseMaskColor")->isChecked());
    // Enabled is never set here, so the box shows the panel's default of true.
    EXPECT_TRUE(p.field<QCheckBox>("chkEnabled")->isChecked());
    EXPECT_EQ(p.field<QLineEdit>("txtURLPicture")->text(), QStringLiteral("http://127.0.0.1:9/image.png"));
    EXPECT_FALSE(p.page.isChanged()) << "reading the panels is no change";
}

TEST(GeneralPage, AppliesNothingWhenNothingIsTouched)
{
    Page p;
    // Building the page and selecting the panels may already have reported changes; clearing them
    // leaves only what apply() reports.
    p.host.changes.clear();
    p.page.apply();
    EXPECT_FALSE(p.page.isChanged());
    EXPECT_EQ(p.host.changes.size(), 0u);
}

TEST(GeneralPage, EveryFieldMarksThePageChangedOnce)
{
    Page p;
    int marks = 0;
    // changedMarked fires only on the first edit that takes the page from unchanged to changed.
    QObject::connect(&p.page, &General::changedMarked, [&marks] { ++marks; });
    p.field<QCheckBox>("chkEnabled")->click();
    p.field<QLineEdit>("txtURLPicture")->setText(QStringLiteral("x"));
    p.field<QComboBox>("cmbGradientSens")->setCurrentIndex(Vertical);
    EXPECT_TRUE(p.page.isChanged());
    // Three edits to three different kinds of field still give one mark.
    EXPECT_EQ(marks, 1);
}

TEST(GeneralPage, ACheckBoxGoesToEveryPanelAsTrueOrFalse)
{
    Page p;
    // The second panel starts disabled, while the first, which the box shows, is enabled.
    p.second.setPanelEnabled(false);
    p.page.setSelectedPanels({&p.first, &p.second});
    p.field<QCheckBox>("chkGradientBackColor")->click();
    // One click turns the box from the first panel's true to false, and apply() then writes false
    // to both panels, even the one that already held it.
    p.field<QCheckBox>("chkEnabled")->click(); // the first panel's True becomes False
    p.page.apply();
    EXPECT_TRUE(p.first.gradientBackColor());
    EXPECT_TRUE(p.second.gradientBackColor());
    EXPECT_FALSE(p.first.panelEnabled());
    EXPECT_FALSE(p.second.panelEnabled());
}

TEST(GeneralPage, ThePanelsBorderListsTheEightStyles)
{
    Page p;
    const QComboBox* borders = p.field<QComboBox>("cmbBorderStyle");
    QStringList entries;
    for (int i = 0; i < borders->count(); ++i)
        entries << borders->itemText(i);
    EXPECT_EQ(entries, QStringList({"0 - Raised", "1 - Sunken", "2 - Etched", "3 - bump", "4 - SoftRaised", "5 - SoftSunken",
                                    "6 - Single", "7 - Flat"}));
}

struct ListCase {
    const char* name;
    QStringList entries;
};

// GoogleTest uses PrintTo to print a case by its field name in failure messages.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class GeneralLists : public testing::TestWithParam<ListCase> {};

TEST_P(GeneralLists, HoldTheEnumerationsEntries)
{
    Page p;
    const QComboBox* list = p.field<QComboBox>(GetParam().name);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    EXPECT_EQ(entries, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Page, GeneralLists,
    testing::Values(
        ListCase{"cmbCaptionAlign",
                 {"0 - CaptionLeftTop", "1 - CaptionCenterTop", "2 - CaptionRightTop", "3 - CaptionLeftMiddle",
                  "4 - CaptionCenterMiddle", "5 - CaptionRightMiddle", "6 - CaptionLeftBottom", "7 - CaptionCenterBottom",
                  "8 - CaptionRightBottom"}},
        ListCase{"cmbCaptionSens", {"0 - CaptionHorizontal", "1 - CaptionVertical"}},
        ListCase{"cmbGradientSens", {"0 - Horizontal", "1 - Vertical"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// A field at its twip place (15 twips a pixel), with its label 250 twips above it.
struct PlaceCase {
    const char* field;
    const char* label; // null for a check box
    const char* text;  // the label's or check box's text
    QRect place;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.field;
}

class GeneralPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(GeneralPlaces, FieldsAndLabelsStandWhereTheLayoutPutsThem)
{
    Page p;
    const PlaceCase& c = GetParam();
    const QWidget* field = p.field<QWidget>(c.field);
    EXPECT_EQ(field->geometry(), c.place);
    // A check box carries its own text and has no separate label.
    if (!c.label) {
        EXPECT_EQ(p.field<QCheckBox>(c.field)->text(), QString::fromLatin1(c.text));
        return;
    }
    const QLabel* label = p.field<QLabel>(c.label);
    EXPECT_EQ(label->text(), QString::fromLatin1(c.text));
    // The buddy is what lets the label's access key move focus to the field.
    EXPECT_EQ(label->buddy(), field);
    EXPECT_EQ(label->x(), c.place.x());
    // 250 twips divided by 15 is 16 in integer division, down from 16.67, so the tolerance of 1
    // absorbs the rounding. txtCaption at y 25, for example, expects its label near y 9.
    EXPECT_NEAR(label->y(), c.place.y() - 250 / 15, 1);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Page, GeneralPlaces,
    testing::Values(PlaceCase{"txtCaption", "lblCaption", "&Caption:", {6, 25, 180, 22}},
                    PlaceCase{"cmbCaptionAlign", "Label2", "Caption&Align:", {6, 70, 180, 21}},
                    PlaceCase{"cmbCaptionSens", "Label3", "Caption&Sens (True Type Font):", {6, 114, 180, 21}},
                    PlaceCase{"txtToolTipText", "lblToolTip", "&ToolTipText:", {6, 161, 180, 22}},
                    PlaceCase{"txtURLPicture", "lblURLPicture", "&URLPicture:", {6, 204, 180, 22}},
                    PlaceCase{"cmbBorderStyle", "Label1", "&BorderStyle:", {202, 26, 183, 21}},
                    PlaceCase{"chkGradientBackColor", nullptr, "&GradientBackColor", {202, 71, 180, 19}},
                    PlaceCase{"cmbGradientSens", "Label4", "G&radientSens:", {202, 114, 183, 21}},
                    PlaceCase{"chkEnabled", nullptr, "&Enabled", {202, 183, 180, 19}},
                    PlaceCase{"chkUseMaskColor", nullptr, "U&seMaskColor", {202, 209, 180, 19}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.field); });

// A screen reader reads each label, and names each field as its label or its own text reads,
// without the access-key marker and the colon; Linux names a list by the entry it shows, so a
// list's name is its own.
TEST(GeneralPage, EveryControlIsNamedForAScreenReader)
{
    const General page;
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A label is named from its accessible interface's text, and every other control from its
        // accessibleName.
        const bool label = qobject_cast<QLabel*>(child) != nullptr;
        const QString name = label ? QAccessible::queryAccessibleInterface(child)->text(QAccessible::Name) : child->accessibleName();
        EXPECT_FALSE(name.isEmpty()) << child->objectName().toStdString();
    }
    // "&Caption:" becomes "Caption", and "U&seMaskColor" becomes "UseMaskColor": the ampersand and
    // the trailing colon are dropped.
    const std::vector<std::pair<const char*, QString>> named{
        {"txtCaption", QStringLiteral("Caption")},
        {"cmbCaptionSens", QStringLiteral("CaptionSens (True Type Font)")},
        {"chkUseMaskColor", QStringLiteral("UseMaskColor")},
    };
    for (const auto& [field, name] : named)
        EXPECT_EQ(page.findChild<QWidget*>(QLatin1String(field))->accessibleName(), name) << field;
}

TEST(GeneralPage, IsCaptionedGeneralAtItsSize)
{
    const General page;
    EXPECT_EQ(page.windowTitle(), QStringLiteral("General"));
    // The page's design size is 395 by 233 pixels, which the Designer dialog test also requires as
    // a minimum.
    EXPECT_EQ(page.size(), QSize(395, 233));
}

// A dialog puts the page in a layout beside its buttons and sizes itself by the layout.
TEST(GeneralPage, ALayoutGivesThePageItsWholeDesignSize)
{
    QWidget dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* page = new General;
    layout->addWidget(page);
    layout->addWidget(new QLineEdit);
    // adjustSize sizes the dialog from its layout's hint, which must cover the page's full design
    // size.
    dialog.adjustSize();
    EXPECT_GE(page->width(), 395);
    EXPECT_GE(page->height(), 233);
    dialog.resize(50, 50); // a host squeezing it: the layout's minimum keeps the page whole
    // activate() lays the widgets out again after the too-small resize, and the layout's minimum
    // size keeps the page at its full size.
    layout->activate();
    EXPECT_GE(page->width(), 395);
    EXPECT_GE(page->height(), 233);
}

// A design tool's writer receives every write, in the page's order, and the panels are left
// to it.
TEST(GeneralPage, ApplyingGoesThroughTheWriterInItsOrder)
{
    Page p;
    QStringList writes;
    // With a writer set, apply() hands every write to it and sets nothing on the panels itself.
    p.page.setPropertyWriter([&writes, &p](ZibPanel& panel, const char* name, const QVariant&) {
        writes << QStringLiteral("%1.%2").arg(&panel == &p.first ? "first" : "second", name);
    });
    p.field<QLineEdit>("txtCaption")->setText(QStringLiteral("Nouveau"));
    p.page.apply();
    // Although only the caption was edited, a changed page writes every field. All per-panel
    // properties go out for the first panel and then for the second, and the three texts follow
    // for the first panel only.
    const QStringList perPanel{"UseMaskColor", "GradientBackColor", "Enabled", "BorderStyle", "CaptionAlign", "CaptionSens", "GradientSens"};
    QStringList expected;
    for (const char* panel : {"first", "second"})
        for (const QString& name : perPanel)
            expected << QStringLiteral("%1.%2").arg(QLatin1String(panel), name);
    expected << "first.URLPicture" << "first.ToolTipText" << "first.Caption";
    EXPECT_EQ(writes, expected);
    // The first panel's caption stays empty, because the writer only records the writes.
    EXPECT_EQ(p.first.caption(), QString()) << "only the writer sets anything";
    EXPECT_FALSE(p.page.isChanged());
}

} // namespace
} // namespace zibpanel
