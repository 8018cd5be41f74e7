/*
 * Drives the main window with the keyboard alone and checks where the focus ends up and which
 * pop-up menus are open. MainWindowKeys replays each KeyCase from a fresh start, sending every
 * press to whichever widget holds the focus at that moment, so a sequence follows the focus as it
 * moves into commands and menus. KeyboardTest looks closer at two behaviours: a focused command
 * keeps the walk keys from the maze until Escape hands them back, and the depth bar steps by arrow
 * keys. Every test first makes the window active, because key presses go to the focus widget.
 */
#include "tests/support/MainWindowFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RouteKeys.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace orbivane {
namespace {

// A key, with its modifiers, as a keyboard-only player presses it.
struct Press {
    // Only the key is given in most table entries; the modifiers default to none.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// From a fresh start: the keys, then what has the focus and which menus are open.
struct KeyCase {
    const char* name;
    std::vector<Press> keys;
    const char* focused; // object name
    // Object names of the pop-up menus that must be visible afterwards. They are compared in the
    // fixed order the test collects them: PopUpStyle, PopUpCoulLab, PopUpInfos.
    std::vector<const char*> openMenus;

    // Lets googletest print a case by its name instead of dumping its bytes.
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

constexpr Press Tab{Qt::Key_Tab};
// Shift+Tab is sent as Tab with the Shift modifier, not as a separate back-tab key.
constexpr Press BackTab{Qt::Key_Tab, Qt::ShiftModifier};
constexpr Press F10{Qt::Key_F10};
constexpr Press Return{Qt::Key_Return};
constexpr Press Space{Qt::Key_Space};
constexpr Press Esc{Qt::Key_Escape};
constexpr Press Down{Qt::Key_Down};
constexpr Press Up{Qt::Key_Up};

// Each sequence starts with the maze focused. F10 then seven Tabs stops on VScroll1, while F10
// then seven Downs reaches CmdApropos, so the arrows pass over the depth bar. F10 then Up wraps
// round to CmdAide at the column's end.
const std::vector<KeyCase> KeyCases{
    {"StartOnTheMaze", {}, "MazeView", {}},
    {"F10ReachesTheFirstCommand", {F10}, "CmdNouveau", {}},
    {"TabFromTheMazeReachesTheFirstCommand", {Tab}, "CmdNouveau", {}},
    {"ShiftTabFromTheMazeReachesTheCloseButton", {BackTab}, "CmdFermer", {}},
    {"TabRunsDownTheColumnThroughTheDepthBar", {F10, Tab, Tab, Tab, Tab, Tab, Tab, Tab}, "VScroll1", {}},
    {"TheArrowsRunDownTheColumnPastTheDepthBar", {F10, Down, Down, Down, Down, Down, Down, Down}, "CmdApropos", {}},
    {"TheArrowsGoRoundTheColumn", {F10, Up}, "CmdAide", {}},
    {"ReturnOpensTheStyleMenuOnItsFirstItem", {F10, Tab, Tab, Tab, Tab, Tab, Return}, "CmdStyleItem0", {"PopUpStyle"}},
    {"SpaceOpensTheColourMenu", {F10, Tab, Tab, Tab, Space}, "CmdBleu", {"PopUpCoulLab"}},
    {"TheArrowsMoveInsideAnOpenMenu", {F10, Tab, Tab, Tab, Space, Down, Down, Up}, "CmdCyanure", {"PopUpCoulLab"}},
    {"EscLeavesAMenuForItsButton", {F10, Tab, Tab, Tab, Space, Down, Esc}, "CmdCoulLaby", {}},
    {"EscFromACommandGoesBackToTheMaze", {F10, Tab, Esc}, "MazeView", {}},
    {"ChoosingAnItemClosesItsMenuAndTheMazeTakesTheKeys", {F10, Tab, Tab, Tab, Tab, Tab, Return, Down, Return}, "MazeView", {}},
    {"TheCloseItemOfAMenuGivesTheMazeTheKeys", {F10, Tab, Tab, Tab, Space, Up, Return}, "MazeView", {}},
    {"TheInformationMenuOpensOnItsFirstItem", {F10, Up, Up, Return}, "CmdApropos2", {"PopUpInfos"}},
};

class MainWindowKeys : public testing_support::MainWindowFixture, public testing::WithParamInterface<KeyCase> {
protected:
    void press(const std::vector<Press>& keys)
    {
        // Each press goes to the current focus widget, so a key that opens a menu sends the next
        // keys into that menu. The window receives a press only when nothing has the focus.
        for (const Press& p : keys)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), p.key, p.modifiers);
    }
};

TEST_P(MainWindowKeys, LeaveTheFocusAndTheMenusWhereTheyBelong)
{
    const KeyCase& k = GetParam();
    FenPrin& w = start();
    // The window must be active, or QApplication::focusWidget() is null and the presses would fall
    // back to the window itself.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    press(k.keys);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), k.focused);
    std::vector<std::string> open;
    // Only these three menus are checked. The order of this list fixes the order of the open
    // vector, so each table entry must name its menus in the same order.
    for (const QWidget* menu : {static_cast<QWidget*>(c().PopUpStyle), static_cast<QWidget*>(c().PopUpCoulLab),
                                static_cast<QWidget*>(c().PopUpInfos)})
        if (menu->isVisible())
            open.push_back(menu->objectName().toStdString());
    EXPECT_EQ(open, std::vector<std::string>(k.openMenus.begin(), k.openMenus.end()));
}

INSTANTIATE_TEST_SUITE_P(Sequences, MainWindowKeys, testing::ValuesIn(KeyCases), testing_support::PrintedCaseName());

class KeyboardTest : public testing_support::MainWindowFixture {
protected:
    // EXPECT rather than ASSERT, because googletest's ASSERT macros can only be used in functions
    // that return void.
    FenPrin& startActive()
    {
        FenPrin& w = start();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
};

// What the focused command's keys do: press it, not walk.
TEST_F(KeyboardTest, ReturnOnTheFirstCommandDrawsANewMazeAndTheWalkKeysWaitForTheMaze)
{
    startActive();
    // The seed is copied before the new maze replaces it.
    const std::string seed = maze().Seed;
    // F10 puts the focus on CmdNouveau, and Return presses that command.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(waitForMaze());
    EXPECT_NE(maze().Seed, seed) << "a new maze";
    EXPECT_EQ(QApplication::focusWidget(), c().CmdNouveau);
    // A snapshot of the trail. The walk keys that follow go to the focused command and must leave
    // the trail unchanged.
    const ByteGrid trail = walk().Trail;
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(walk().Trail, trail) << "no step while a command has the keys";

    // Escape hands the focus back to the maze view, after which the first key of the route must
    // change the trail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), &window->mazeView());
    // false asks for the non-honeycomb route.
    const auto keys = testing_support::routeKeys(maze(), false);
    ASSERT_FALSE(keys.empty());
    QTest::keyClick(QApplication::focusWidget(), keys.front());
    EXPECT_NE(walk().Trail, trail) << "the maze walks again";
}

TEST_F(KeyboardTest, TheDepthBarStepsTheWayTheArrowsPoint)
{
    startActive();
    c().VScroll1->setFocus(Qt::TabFocusReason);
    c().VScroll1->setValue(45); // off both ends
    // The value is read back after setValue rather than assumed, so the later checks follow
    // whatever value the bar actually holds.
    const int depth = c().VScroll1->value();
    QTest::keyClick(c().VScroll1, Qt::Key_Down);
    EXPECT_EQ(c().VScroll1->value(), depth + 1) << "the thumb goes down as the value grows";
    // Two Ups from depth + 1 leave the value at depth - 1.
    QTest::keyClick(c().VScroll1, Qt::Key_Up);
    QTest::keyClick(c().VScroll1, Qt::Key_Up);
    EXPECT_EQ(c().VScroll1->value(), depth - 1);
    // The Perspective setting must follow a key step just as it follows a click.
    EXPECT_EQ(store->integer(Setting::Perspective), depth - 1) << "a step by key is stored as a click is";
}

} // namespace
} // namespace orbivane
