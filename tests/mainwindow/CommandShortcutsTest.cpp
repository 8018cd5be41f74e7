/*
 * Table-driven tests of the window's keyboard shortcuts. Each key must do what its button does:
 * make a new maze, erase the walk, show the solution, open help, close, hide the menus, or move
 * the depth bar one step. Each key must also close an open menu and never count as a walk key. A
 * second suite checks that the erase and solution keys do nothing while their buttons are
 * disabled. startActive prepares each case: it records opened windows, makes the window active,
 * puts the bar at 45, and waits for the maze.
 */
#include "mainwindow/CommandShortcuts.h"
#include "mainwindow/KeyCodes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <QTest>

#include <ostream>
#include <vector>

namespace orbivane {
namespace {

// The effect each case expects, compared one by one against the window's state after the key.
enum class Command { NewMaze, Erase, Solution, Help, Close, HideMenus, Deeper, Shallower };

struct ShortcutCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Command command;
};

void PrintTo(const ShortcutCase& c, std::ostream* os)
{
    *os << c.name;
}

// The order matters: the disabled-button suite picks entries 2 and 3, the erase and solution keys.
const std::vector<ShortcutCase> AllShortcuts{
    {"F2", Qt::Key_F2, Qt::NoModifier, Command::NewMaze},
    {"CtrlN", Qt::Key_N, Qt::ControlModifier, Command::NewMaze},
    {"CtrlE", Qt::Key_E, Qt::ControlModifier, Command::Erase},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, Command::Solution},
    {"F1", Qt::Key_F1, Qt::NoModifier, Command::Help},
    {"CtrlQ", Qt::Key_Q, Qt::ControlModifier, Command::Close},
    {"Esc", Qt::Key_Escape, Qt::NoModifier, Command::HideMenus},
    {"Plus", Qt::Key_Plus, Qt::NoModifier, Command::Deeper},
    {"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, Command::Deeper},
    {"Minus", Qt::Key_Minus, Qt::NoModifier, Command::Shallower},
    {"KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, Command::Shallower},
};

class CommandShortcutTest : public testing_support::MainWindowFixture,
                            public testing::WithParamInterface<ShortcutCase> {
protected:
    // The window started, active (window keys reach only the active window) and with the
    // bar mid-way so that both depth keys have room.
    void startActive()
    {
        start();
        // The opener is replaced so that a help key records the window it would open instead of
        // showing it.
        window->setWindowOpener([this](SecondaryWindow opened) { this->opened.push_back(opened); });
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // At 45 the plus key gives 46 and the minus key 44, and neither hits an end of the bar.
        c().VScroll1->setValue(45);
        ASSERT_TRUE(waitForMaze());
    }

    void press() const { QTest::keyClick(window.get(), GetParam().key, GetParam().modifiers); }
    bool menuOpen() const { return c().PopUpStyle->isVisible(); }

    std::vector<SecondaryWindow> opened;
};

TEST_P(CommandShortcutTest, DoesWhatItsButtonDoesAndClosesTheMenus)
{
    startActive();
    const ByteGrid unwalked = walk().Trail;
    // A first step, for erase to undo: the corner cell opens to the right or downwards.
    QTest::keyClick(window.get(), Qt::Key_Right);
    // The trail is compared before and after to find out whether the first key moved.
    if (walk().Trail == unwalked)
        QTest::keyClick(window.get(), Qt::Key_Down);
    ASSERT_NE(walk().Trail, unwalked);
    const std::string seed = maze().Seed;
    QTest::mouseClick(c().CmdStyle, Qt::LeftButton);
    ASSERT_TRUE(menuOpen());

    press();

    const Command command = GetParam().command;
    EXPECT_FALSE(menuOpen());
    // Closing ends without drawing a new maze, so there is nothing to wait for.
    if (command != Command::Close) {
        ASSERT_TRUE(waitForMaze());
    }
    EXPECT_EQ(maze().Seed != seed, command == Command::NewMaze) << "only the new-maze keys make a new maze";
    EXPECT_EQ(run().solutionShown(), command == Command::Solution);
    // The count is 1 for the help key and 0 otherwise.
    EXPECT_EQ(opened, std::vector<SecondaryWindow>(command == Command::Help, SecondaryWindow::Help));
    EXPECT_EQ(run().phase() == Phase::Closing, command == Command::Close);
    EXPECT_EQ(window->isVisible(), command != Command::Close);
    const int depth = command == Command::Deeper ? 46 : command == Command::Shallower ? 44 : 45;
    EXPECT_EQ(c().VScroll1->value(), depth);
    EXPECT_EQ(stored(Setting::Perspective), QString::number(depth)) << "stored by the bar's own handler";
    // The tilt follows the bar: 92 − 45 gives 47 degrees when the key leaves the bar untouched.
    EXPECT_DOUBLE_EQ(settings().DepthAngleDeg, 92.0 - depth);
    // New maze, close and solution each change or clear the trail on their own, so the erase check
    // covers only the other commands.
    if (command != Command::NewMaze && command != Command::Close && command != Command::Solution) {
        EXPECT_EQ(walk().Trail == unwalked, command == Command::Erase) << "only erase takes the walk back";
    }
}

TEST_P(CommandShortcutTest, IsNoKeyOfTheWalk)
{
    // 0 means "no walk key", so the shortcuts and the walk never share a key.
    EXPECT_EQ(VirtualKeyFromQt(GetParam().key, GetParam().modifiers), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, CommandShortcutTest, testing::ValuesIn(AllShortcuts), testing_support::PrintedCaseName());

class DisabledCommandShortcutTest : public CommandShortcutTest {};

TEST_P(DisabledCommandShortcutTest, DoesNothingWhileItsButtonIsDisabled)
{
    startActive();
    // Erase and solution are disabled from the moment a new run starts until it ends.
    QTest::mouseClick(c().CmdNouveau, Qt::LeftButton); // a run: erase and solution are disabled
    ASSERT_FALSE(c().CmdEffacer->isEnabled());
    ASSERT_FALSE(c().CmdSolution->isEnabled());
    QTest::mouseClick(c().CmdStyle, Qt::LeftButton);
    const std::string seed = maze().Seed;
    const Phase phase = run().phase();

    press();

    // The style menu staying open shows that the key was ignored.
    EXPECT_TRUE(menuOpen()) << "the key did not act";
    EXPECT_EQ(run().phase(), phase);
    EXPECT_EQ(maze().Seed, seed);
    // This waits out the run that the click started, before checking that no solution is shown.
    ASSERT_TRUE(waitForMaze());
    EXPECT_FALSE(run().solutionShown());
}

// Entries 2 and 3 of the table are Ctrl+E and Ctrl+S.
INSTANTIATE_TEST_SUITE_P(Keys, DisabledCommandShortcutTest,
                         testing::Values(AllShortcuts[2], AllShortcuts[3]), testing_support::PrintedCaseName());

} // namespace
} // namespace orbivane
