/*
 * Drives the parameters dialog through a table of cases. Each case sets stored values, moves
 * sliders and presses buttons or keys, then checks what the game redraws and what text the store
 * holds. A second table checks each slider's position, range and steps and its label, and a last
 * test checks the background panel and captions. Values are stored before startWithWindows so the
 * dialog reads them, and the solution is shown first so a finished game is the baseline to compare
 * with.
 */
#include "panel/ZibPanel.h"
#include "tests/support/CaseNames.h"
#include "tests/windows/SecondaryWindowFixture.h"
#include "windows/FenParam.h"

#include <gtest/gtest.h>

#include <map>

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace orbivane {
namespace {

using testing_support::SecondaryWindowFixture;

// The values serve as indices into slider()'s array and into Settings and Keys, so the order must
// stay Width, Thickness, Height.
enum class Slider : std::uint8_t { Width, Thickness, Height };
// The buttons clicked, or keys pressed on whatever has the focus: Return, Esc, and the right
// arrow (the first slider has the focus when the dialog opens).
enum class Press : std::uint8_t { OK, Defaults, Cancel, ReturnKey, EscKey, RightKey };
// The outcome each case expects after the dialog closes.
enum class Redraw : std::uint8_t { Nothing, SameMaze, NewMaze };

// The three settings in slider order.
constexpr std::array<Setting, 3> Settings{Setting::CellSize, Setting::HedgeThickness, Setting::HedgeHeight};
constexpr std::array<const char*, 3> Keys{"Paramètres/TailleDesCellules", "Paramètres/EpaisseurDesTroenes",
                                          "Paramètres/HauteurDesTroenes"};

struct DialogCase {
    const char* name;
    // Text exactly as stored, including comma decimals such as "0,4".
    std::array<const char*, 3> stored; // null: not in the store
    // The slider values the dialog must show on opening.
    std::array<int, 3> opensAt;
    std::vector<std::pair<Slider, int>> moves;
    std::vector<Press> presses;
    Redraw redraw;
    std::array<const char*, 3> storedAfter;

    // Gives each parameterised case its name in test output.
    friend void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }
};

class FenParamRules : public SecondaryWindowFixture, public testing::WithParamInterface<DialogCase> {
protected:
    static QScrollBar* slider(const FenParam& dialog, Slider which)
    {
        const FenParam::Controls& c = dialog.controls();
        const std::array<QScrollBar*, 3> sliders{c.hsbAbsWallLength, c.hsbRelWallThickness, c.hsbRelWallHeight};
        return sliders[static_cast<std::size_t>(which)];
    }

    static ZibBttn* button(const FenParam& dialog, Press press)
    {
        const FenParam::Controls& c = dialog.controls();
        const std::array<ZibBttn*, 3> buttons{c.CmdOK, c.CmdDefaults, c.CmdCancel};
        // Only OK, Defaults and Cancel index this array; key presses are dispatched before it is
        // called.
        return buttons[static_cast<std::size_t>(press)];
    }
};

TEST_P(FenParamRules, TheOpeningPositionsDecideWhatIsAppliedAndWritten)
{
    const DialogCase& k = GetParam();
    for (std::size_t i = 0; i < Settings.size(); ++i)
        if (k.stored[i])
            store->setText(Settings[i], QString::fromUtf8(k.stored[i]));
    startWithWindows();
    // Showing the solution finishes the run. Its seed, page and picture are kept to tell a redraw
    // from a new maze.
    QTest::mouseClick(c().CmdSolution, Qt::LeftButton);
    const std::string seed = maze().Seed;
    const ByteGrid page = maze().Page;
    const QImage picture = window->mazeView().surface().copy();

    FenParam* dialog = open<FenParam>(SecondaryWindow::Parameters);
    ASSERT_NE(dialog, nullptr);
    const QPointer<QWidget> alive(dialog);
    for (std::size_t i = 0; i < k.opensAt.size(); ++i)
        EXPECT_EQ(slider(*dialog, static_cast<Slider>(i))->value(), k.opensAt[i]) << i;
    for (const auto& [which, value] : k.moves)
        slider(*dialog, which)->setValue(value);
    // The dialog must be active so key clicks reach its focus widget, which is the first slider
    // for RightKey.
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const std::map<Press, Qt::Key> keys{{Press::ReturnKey, Qt::Key_Return}, {Press::EscKey, Qt::Key_Escape}, {Press::RightKey, Qt::Key_Right}};
    for (Press press : k.presses) {
        if (const auto key = keys.find(press); key != keys.end())
            QTest::keyClick(QApplication::focusWidget(), key->second);
        else
            QTest::mouseClick(button(*dialog, press), Qt::LeftButton);
    }
    EXPECT_TRUE(destroyed(alive)) << "the dialog closed";

    // Nothing keeps the finished run and its solution. SameMaze restarts with the same seed and
    // page but a new picture. NewMaze changes the seed and clears the solution and the exit.
    switch (k.redraw) {
    case Redraw::Nothing:
        EXPECT_EQ(run().phase(), Phase::Finished);
        EXPECT_FALSE(run().active());
        EXPECT_EQ(maze().Seed, seed);
        EXPECT_TRUE(run().solutionShown());
        break;
    case Redraw::SameMaze:
        EXPECT_EQ(run().phase(), Phase::Start);
        EXPECT_FALSE(run().newMazeWanted());
        ASSERT_TRUE(waitForMaze());
        EXPECT_EQ(maze().Seed, seed);
        EXPECT_EQ(maze().Page, page);
        EXPECT_NE(window->mazeView().surface(), picture) << "drawn again with the new sizes";
        break;
    case Redraw::NewMaze:
        EXPECT_TRUE(run().newMazeWanted());
        EXPECT_NE(maze().Seed, seed);
        EXPECT_FALSE(run().solutionShown());
        EXPECT_FALSE(run().exitReached());
        EXPECT_TRUE(waitForMaze());
        break;
    }
    // After OK or Return, all three keys must exist in the store even when no value changed.
    const bool okPressed = std::ranges::find(k.presses, Press::OK) != k.presses.end() ||
                           std::ranges::find(k.presses, Press::ReturnKey) != k.presses.end();
    for (std::size_t i = 0; i < Settings.size(); ++i) {
        EXPECT_EQ(stored(Settings[i]), QString::fromUtf8(k.storedAfter[i])) << i;
        if (okPressed) {
            EXPECT_TRUE(hasKey(Keys[i])) << Keys[i] << " is written";
        }
    }
}

// Names null so the table's unstored entries read clearly.
const char* const Unset = nullptr;

// The sliders read value/100 for width and thickness and value/100 for height: 400 is "4" and 40
// is "0.4". A right arrow from 30 gives "0.31". Stored 0.1, 0.9 and 9 are limited to 20, 50 and
// 400 and written back as "0.2", "0.5" and "4". Stored 0.29 opens at 28 but is kept when nothing
// moves. Cancel and Esc leave comma-decimal texts untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, FenParamRules,
    testing::Values(
        DialogCase{"Nothing moved redraws nothing and writes the three", {Unset, Unset, Unset}, {30, 30, 400}, {},
                   {Press::OK}, Redraw::Nothing, {"0.3", "0.3", "4"}},
        DialogCase{"Height at 200 draws the same maze with lower hedges", {Unset, Unset, Unset}, {30, 30, 400},
                   {{Slider::Height, 200}}, {Press::OK}, Redraw::SameMaze, {"0.3", "0.3", "2"}},
        DialogCase{"Thickness draws the same maze", {Unset, Unset, Unset}, {30, 30, 400}, {{Slider::Thickness, 45}},
                   {Press::OK}, Redraw::SameMaze, {"0.3", "0.45", "4"}},
        DialogCase{"Passage width makes a new maze", {Unset, Unset, Unset}, {30, 30, 400}, {{Slider::Width, 40}},
                   {Press::OK}, Redraw::NewMaze, {"0.4", "0.3", "4"}},
        DialogCase{"A width of 0.29 opens at 28 and OK keeps it", {"0.29", Unset, Unset}, {28, 30, 400}, {},
                   {Press::OK}, Redraw::Nothing, {"0.29", "0.3", "4"}},
        DialogCase{"A slider moved away and back is unchanged", {Unset, Unset, Unset}, {30, 30, 400},
                   {{Slider::Height, 200}, {Slider::Height, 400}}, {Press::OK}, Redraw::Nothing, {"0.3", "0.3", "4"}},
        DialogCase{"Defaults then Cancel changes nothing", {"0,4", "0,45", "2"}, {40, 45, 200}, {},
                   {Press::Defaults, Press::Cancel}, Redraw::Nothing, {"0,4", "0,45", "2"}},
        DialogCase{"Defaults then OK applies the defaults", {"0,4", "0,45", "2"}, {40, 45, 200}, {},
                   {Press::Defaults, Press::OK}, Redraw::NewMaze, {"0.3", "0.3", "4"}},
        DialogCase{"Stored values outside the ranges are limited", {"0.1", "0.9", "9"}, {20, 50, 400}, {},
                   {Press::OK}, Redraw::Nothing, {"0.2", "0.5", "4"}},
        DialogCase{"Return applies as OK does", {Unset, Unset, Unset}, {30, 30, 400}, {{Slider::Height, 200}},
                   {Press::ReturnKey}, Redraw::SameMaze, {"0.3", "0.3", "2"}},
        DialogCase{"Esc cancels as Annuler does", {"0,4", "0,45", "2"}, {40, 45, 200}, {{Slider::Height, 300}},
                   {Press::EscKey}, Redraw::Nothing, {"0,4", "0,45", "2"}},
        DialogCase{"The right arrow widens the passage and Return applies it", {Unset, Unset, Unset}, {30, 30, 400}, {},
                   {Press::RightKey, Press::ReturnKey}, Redraw::NewMaze, {"0.31", "0.3", "4"}}),
    testing_support::PrintedCaseName());

struct SliderRow {
    const char* slider;
    const char* label;
    const char* caption;
    // The slider's y on the background panel; every slider shares x 158, width 141 and height 17.
    int top; // pixels on the background panel
    int minimum;
    int maximum;
    int largeStep;

    friend void PrintTo(const SliderRow& r, std::ostream* os) { *os << r.slider; }
};

class FenParamSliders : public SecondaryWindowFixture, public testing::WithParamInterface<SliderRow> {};

TEST_P(FenParamSliders, SitOnTheBackgroundAtTheirPlacesWithTheirRangesAndSteps)
{
    const SliderRow& row = GetParam();
    startWithWindows();
    FenParam* dialog = open<FenParam>(SecondaryWindow::Parameters);
    ASSERT_NE(dialog, nullptr);
    const zibpanel::ZibPanel* background = dialog->controls().FondParam;
    // Looked up by object name under the background panel, so each slider must be a child of that
    // panel.
    const auto* slider = background->findChild<QScrollBar*>(QString::fromLatin1(row.slider));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->geometry(), QRect(158, row.top, 141, 17));
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->minimum(), row.minimum);
    EXPECT_EQ(slider->maximum(), row.maximum);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), row.largeStep);
    const auto* label = background->findChild<QLabel*>(QString::fromLatin1(row.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
    EXPECT_EQ(label->x(), 4);
    EXPECT_EQ(label->font().family(), QStringLiteral("Verdana"));
    EXPECT_TRUE(label->font().bold());
}

// Height runs 20 to 400 with a page step of 38; width and thickness run 20 to 50 with a page step
// of 5.
INSTANTIATE_TEST_SUITE_P(Rows, FenParamSliders,
                         testing::Values(SliderRow{"hsbAbsWallLength", "Label1", "Largeur du passage", 18, 20, 50, 5},
                                         SliderRow{"hsbRelWallThickness", "Label2", "Epaisseur des troènes", 50, 20, 50, 5},
                                         SliderRow{"hsbRelWallHeight", "Label3", "Hauteur des troènes", 86, 20, 400, 38}),
                         testing_support::PrintedCaseName());

class FenParamTest : public SecondaryWindowFixture {};

TEST_F(FenParamTest, TheBackgroundIsAFlatGradientPanelFromTheLibrary)
{
    startWithWindows();
    FenParam* dialog = open<FenParam>(SecondaryWindow::Parameters);
    ASSERT_NE(dialog, nullptr);
    const zibpanel::ZibPanel* background = dialog->controls().FondParam;
    EXPECT_EQ(background->objectName(), QStringLiteral("FondParam"));
    // The panel has a flat border, a gradient background and an empty caption.
    EXPECT_EQ(background->borderStyle(), zibpanel::Flat);
    EXPECT_TRUE(background->gradientBackColor());
    EXPECT_EQ(background->caption(), QString());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Paramètres du labyrinthe"));
    EXPECT_EQ(dialog->titleButton()->caption(), QStringLiteral("Orbivane - Réglage des paramètres"));
    EXPECT_EQ(dialog->controls().CmdDefaults->caption(), QStringLiteral("Défauts"));
    EXPECT_EQ(dialog->controls().CmdCancel->caption(), QStringLiteral("Annuler"));
}

} // namespace
} // namespace orbivane
