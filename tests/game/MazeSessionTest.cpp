/*
 * Drives a MazeSession, once per maze style, through recording fakes for its display, sounds and
 * stepping clock, and a fake monotonic time that tests move by hand. Every test first makes a maze
 * and runs its drawing to the end, because the walk only takes keys once that run has finished.
 * The fixture reads the solution route off the maze page and turns it into walk keys, so tests can
 * walk to the exit without knowing the layout. Tests then check what the display and sound
 * recorders saw, the walk's position and trail, the step and hint counts, and the walk timer
 * against the fake time.
 */
#include "game/MazeSession.h"
#include "game/WalkGuide.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RecordingCues.h"
#include "tests/support/SteppingClock.h"
#include "tests/support/StyleNames.h"

#include "tests/support/FakeMonotonicClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbivane {
namespace {

using testing_support::RecordingCanvas;

// Counts each callback so tests can tell how many times the picture was cleared, a drawing run
// finished and the exit was reached. The geometry is fixed, so every session sees the same window.
class RecordingDisplay final : public SessionDisplay {
public:
    Canvas& canvas() override { return canvas_; }
    WindowGeometry geometry() const override { return {780, 585, 40, 21, 21}; }
    void clearPicture() override { ++clears; }
    void runFinished() override { ++finishedRuns; }
    void exitReached() override { ++exits; }

    RecordingCanvas canvas_;
    int clears = 0;
    int finishedRuns = 0;
    int exits = 0;
};

using RecordingSounds = testing_support::RecordingCues;

using FakeTime = testing_support::FakeMonotonicClock;

// A session of one style, with a clock that lets the chooser try one candidate per maze.
class MazeSessionTest : public testing::TestWithParam<MazeStyle> {
protected:
    // The style is set in the constructor, before any maze exists, so everything a test makes uses
    // the parameter's style.
    MazeSessionTest() { session.setStyle(GetParam()); }

    void newMazeDrawn()
    {
        // newMaze must succeed before drawToEnd runs the drawing through; the first test checks
        // that the walk becomes walkable after this.
        ASSERT_TRUE(session.newMaze("seed"));
        session.drawToEnd();
    }

    // The key that steps in the given direction of the style's step table.
    int keyFor(int direction) const
    {
        // The eight walk keys are tried in order, and the first whose meaning in the style's kit
        // is a step in that direction wins. When no key maps to the direction, the result is 0.
        for (const int key : {vk::Left, vk::Up, vk::Right, vk::Down, vk::Home, vk::End, vk::PageUp, vk::PageDown}) {
            const WalkKeyMeaning meaning = session.kit().walkKey(key);
            if (meaning.kind == WalkKeyMeaning::Kind::Step && meaning.direction == direction)
                return key;
        }
        return 0;
    }

    // The keys that follow the solution route of the maze from the walker out of the exit.
    std::vector<int> routeKeys() const
    {
        const Maze& maze = session.state().Maze;
        const StepTable steps = session.kit().steps();
        std::vector<int> keys;
        int x = session.walk().PosX;
        int y = session.walk().PosY;
        int fromX = x;
        int fromY = -y; // the entrance lies outside the grid
        // The trace ends when its row reaches Dims.MaxY, that is, when it has stepped out through
        // the exit. The key count is also capped at the page size.
        while (y < maze.Dims.MaxY && keys.size() < maze.Page.size()) {
            for (std::size_t d = 0; d < steps.DX.size(); ++d) {
                const int dx = steps.DX[d];
                const int dy = steps.DY[d];
                if (maze.Page(y + dy, x + dx) != cell::Route || (x + 2 * dx == fromX && y + 2 * dy == fromY))
                    continue;
                keys.push_back(keyFor(static_cast<int>(d)));
                fromX = x;
                fromY = y;
                x += 2 * dx;
                y += 2 * dy;
                break;
            }
        }
        return keys;
    }

    testing_support::SteppingClock clock;
    RecordingSounds sounds;
    RecordingDisplay display;
    FakeTime time;
    MazeSession session{clock, sounds, display, time};
};

TEST_P(MazeSessionTest, ANewMazeIsDrawnThenItsWalkStartsAndTheCommandsComeBackOnce)
{
    newMazeDrawn();
    // After one new maze, exactly one drawing run has finished. The run is walkable but no longer
    // active, and the walk already has a trail.
    EXPECT_EQ(display.finishedRuns, 1);
    EXPECT_GE(display.clears, 1);
    EXPECT_FALSE(session.state().Maze.Page.empty());
    EXPECT_FALSE(session.walk().Trail.empty());
    EXPECT_TRUE(session.run().walkable());
    EXPECT_FALSE(session.run().active());
}

TEST_P(MazeSessionTest, WalkingTheRouteReachesTheExitOnceAndThenTakesNoStep)
{
    newMazeDrawn();
    const std::vector<int> keys = routeKeys();
    ASSERT_FALSE(keys.empty());
    for (const int key : keys)
        ASSERT_EQ(session.key(key), KeyOutcome::Consumed);
    EXPECT_EQ(display.exits, 1);
    EXPECT_EQ(sounds.played.back(), "bravo");
    EXPECT_TRUE(session.run().exitReached());
    EXPECT_EQ(session.key(keys.front()), KeyOutcome::Ignored);
    EXPECT_EQ(display.exits, 1);
}

TEST_P(MazeSessionTest, ARedrawEndsAsTheGameDoesWithTheWalkAgainAndTheCongratulationAfterTheExit)
{
    newMazeDrawn();
    for (const int key : routeKeys())
        session.key(key);
    sounds.played.clear();
    // A restart after the exit draws the same maze again. Over that redraw the only sound is
    // "bravo", so the walk comes back already out, and the congratulation follows the run's end.
    ASSERT_TRUE(session.restart());
    session.drawToEnd();
    EXPECT_EQ(sounds.played, std::vector<std::string>{"bravo"});
    EXPECT_EQ(display.finishedRuns, 2);
}

TEST_P(MazeSessionTest, ErasingTakesTheWalkerBackAndDrawsAgain)
{
    newMazeDrawn();
    const WalkState start = session.walk();
    session.key(routeKeys().front());
    // The position is packed into one number, PosY * 1000 + PosX, to compare both coordinates at
    // once; this holds while PosX stays under 1000.
    ASSERT_NE(session.walk().PosY * 1000 + session.walk().PosX, start.PosY * 1000 + start.PosX);
    ASSERT_TRUE(session.eraseWalk());
    session.drawToEnd();
    EXPECT_EQ(session.walk().PosX, start.PosX);
    EXPECT_EQ(session.walk().PosY, start.PosY);
    EXPECT_TRUE(session.run().walkable());
}

TEST_P(MazeSessionTest, TheSolutionStopsTheWalkAndIsDrawnOnlyOnAFinishedPicture)
{
    ASSERT_TRUE(session.newMaze("seed"));
    const std::size_t before = display.canvas_.lines.size();
    // Asked for before the drawing run, the solution draws nothing. Once the run finishes, the
    // walk is stopped. Hidden and shown again on the finished picture, the route is drawn at once.
    session.showSolution();
    EXPECT_EQ(display.canvas_.lines.size(), before) << "nothing is drawn before the run";
    session.drawToEnd();
    EXPECT_FALSE(session.run().walkable());
    const std::size_t drawn = display.canvas_.lines.size();
    session.hideSolution();
    session.showSolution();
    EXPECT_GT(display.canvas_.lines.size(), drawn) << "a finished picture gets the route at once";
}

TEST_P(MazeSessionTest, AClosedSessionStartsNothingAndHoldsNoGrid)
{
    newMazeDrawn();
    // After close, newMaze and restart both return false, and the page and trail are emptied.
    session.close();
    EXPECT_FALSE(session.newMaze("again"));
    EXPECT_FALSE(session.restart());
    EXPECT_TRUE(session.state().Maze.Page.empty());
    EXPECT_TRUE(session.walk().Trail.empty());
}

TEST_P(MazeSessionTest, TheShortestRouteHasTheStepsOfTheSolution)
{
    newMazeDrawn();
    // One route key is one cell-to-cell step, so the key count is the route's length in steps.
    EXPECT_EQ(ShortestRouteSteps(session.state().Maze, session.kit()), static_cast<int>(routeKeys().size()));
}

TEST_P(MazeSessionTest, TheHintPointsAlongTheRouteAndBackOutOfABranch)
{
    newMazeDrawn();
    const std::vector<int> route = routeKeys();
    int branches = 0;
    // At each route cell the hint must map to the route key. Then the other directions are tried,
    // and the first one that moves the walker is a branch. From there the hint must lead back in
    // one step. The break tries at most one branch per cell before the route key is pressed.
    for (const int routeKey : route) {
        const auto hint = NextStepTowardsExit(session.state().Maze, session.walk(), session.kit());
        ASSERT_TRUE(hint.has_value());
        ASSERT_EQ(keyFor(*hint), routeKey) << "on the route, the hint follows it";
        // Off the route by one step where the maze allows it, the hint leads back.
        const WalkState onRoute = session.walk();
        for (std::size_t d = 0; d < session.kit().steps().DX.size(); ++d) {
            const int key = keyFor(static_cast<int>(d));
            // A key that is not consumed is skipped. A consumed key that leaves the position
            // unchanged is a bump into a hedge.
            if (key == routeKey || session.key(key) != KeyOutcome::Consumed)
                continue;
            if (session.walk().PosX == onRoute.PosX && session.walk().PosY == onRoute.PosY)
                continue; // a bump
            ++branches;
            const auto back = NextStepTowardsExit(session.state().Maze, session.walk(), session.kit());
            ASSERT_TRUE(back.has_value());
            session.key(keyFor(*back));
            ASSERT_EQ(session.walk().PosX, onRoute.PosX);
            ASSERT_EQ(session.walk().PosY, onRoute.PosY);
            break;
        }
        session.key(routeKey);
    }
    EXPECT_GT(branches, 0) << "the maze has side branches along its route";
    EXPECT_TRUE(session.run().exitReached());
    EXPECT_FALSE(NextStepTowardsExit(session.state().Maze, session.walk(), session.kit())) << "out: no hint";
}

TEST_P(MazeSessionTest, StepsCountMovesFromCellToCellAStepBackIncludedButNoBump)
{
    newMazeDrawn();
    const StepTable table = session.kit().steps();
    const auto directionOf = [&](int key) { return session.kit().walkKey(key).direction; };
    // Finds the direction whose offsets are the negation of the given one and returns its key, or
    // 0 when the table has none.
    const auto reverseOf = [&](int direction) {
        for (std::size_t d = 0; d < table.DX.size(); ++d)
            if (table.DX[d] == -table.DX[static_cast<std::size_t>(direction)] &&
                table.DY[d] == -table.DY[static_cast<std::size_t>(direction)])
                return keyFor(static_cast<int>(d));
        return 0;
    };
    const int first = routeKeys().front();
    session.key(first);
    EXPECT_EQ(session.counts().steps, 1);
    // Going forward and then back returns the walker to the start, so the loop below begins there
    // with a step count of 2.
    session.key(reverseOf(directionOf(first)));
    EXPECT_EQ(session.counts().steps, 2) << "a step back is a step";
    // Every direction from the start: a bump stays, a step goes and comes back.
    int bumps = 0;
    int moves = 0;
    for (std::size_t d = 0; d < table.DX.size(); ++d) {
        const WalkState before = session.walk();
        // Every direction key is consumed. A bump leaves the position as it was and is not
        // counted. A move is undone with its reverse key, so each move adds 2 steps and the next
        // direction starts from the same cell.
        ASSERT_EQ(session.key(keyFor(static_cast<int>(d))), KeyOutcome::Consumed);
        if (session.walk().PosX == before.PosX && session.walk().PosY == before.PosY) {
            ++bumps;
            continue;
        }
        session.key(reverseOf(static_cast<int>(d)));
        moves += 2;
    }
    EXPECT_GE(bumps, 1) << "the start is closed towards the entrance at least";
    EXPECT_EQ(session.counts().steps, 2 + moves) << "a bump is no step";
}

TEST_P(MazeSessionTest, HintsAndTheSolutionAreCountedUntilTheWalkStartsAgain)
{
    newMazeDrawn();
    ASSERT_TRUE(session.hint().has_value());
    // Each call to hint() is counted, so two calls give 2. Erasing the walk resets both hints and
    // solutionShown. A new maze resets the step count.
    ASSERT_TRUE(session.hint().has_value());
    EXPECT_EQ(session.counts().hints, 2);
    session.showSolution();
    EXPECT_TRUE(session.counts().solutionShown);
    EXPECT_FALSE(session.hint()) << "no hint while the solution stops the walk";
    ASSERT_TRUE(session.eraseWalk());
    session.drawToEnd();
    EXPECT_EQ(session.counts().hints, 0);
    EXPECT_FALSE(session.counts().solutionShown);
    session.key(routeKeys().front());
    ASSERT_TRUE(session.newMaze("another"));
    session.drawToEnd();
    EXPECT_EQ(session.counts().steps, 0) << "a new maze, a new walk";
}

TEST_P(MazeSessionTest, TheWalkIsTimedFromItsFirstStepToTheExitLessThePauses)
{
    newMazeDrawn();
    // Trace of the clock: the first 5000 ms fall before any step and are not counted. The 1000 ms
    // after the first step are counted. The 60000 ms paused and the 30000 ms inactive are not
    // counted. Then 100 ms passes before each remaining key. With 30 route keys the walk takes
    // 1000 + 100 * 29 = 3900 ms.
    const std::vector<int> route = routeKeys();
    time.now += 5000;
    EXPECT_EQ(session.walkClock().elapsedMs(), 0) << "no step yet";
    session.key(route[0]);
    time.now += 1000;
    session.setPaused(true);
    const WalkState held = session.walk();
    // The remainder keeps the index inside a one-key route. The key is consumed but moves nothing
    // and adds no step, which is why steps equal the route's length below.
    EXPECT_EQ(session.key(route[1 % route.size()]), KeyOutcome::Consumed);
    EXPECT_EQ(session.walk().PosX, held.PosX) << "a paused game takes no step";
    EXPECT_FALSE(session.hint());
    time.now += 60000;
    session.setPaused(false);
    session.setActive(false);
    time.now += 30000;
    session.setActive(true);
    for (std::size_t i = 1; i < route.size(); ++i) {
        time.now += 100;
        session.key(route[i]);
    }
    const auto walk = session.finishedWalk();
    ASSERT_TRUE(walk.has_value());
    EXPECT_EQ(walk->ms, 1000 + 100 * static_cast<std::int64_t>(route.size() - 1));
    EXPECT_EQ(walk->steps, static_cast<int>(route.size()));
    EXPECT_EQ(walk->steps, session.shortestRouteSteps());
    EXPECT_FALSE(walk->aided);
    time.now += 5000;
    EXPECT_EQ(session.finishedWalk()->ms, walk->ms) << "the time stops at the exit";
}

TEST_P(MazeSessionTest, AHintMakesTheWalkAidedAndNoRecord)
{
    newMazeDrawn();
    // A single hint taken before the walk starts is enough to mark the finished walk as aided.
    ASSERT_TRUE(session.hint());
    for (const int key : routeKeys())
        session.key(key);
    ASSERT_TRUE(session.finishedWalk());
    EXPECT_TRUE(session.finishedWalk()->aided);
}

// Each test runs once per style, named by the style.
INSTANTIATE_TEST_SUITE_P(Styles, MazeSessionTest, testing_support::BothStyles(), testing_support::StyleCaseName());

} // namespace
} // namespace orbivane
