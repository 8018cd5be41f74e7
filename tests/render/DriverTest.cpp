/*
 * Tests for the drawing drivers, which paint a prepared maze in slices. A RecordingCanvas records
 * the polygons drawn, and TestDriverHost counts yields, palette switches, clears, mazes made and
 * final actions. stateWithMaze builds a carved and solved maze from a fixed seed. The value
 * RunDrawingToEnd returns is compared as the number of slices a run took. Hooks in host.onYield
 * change the run's phase part-way through, to check restarting and closing. Colour 6 is treated as
 * the floor colour throughout, so the order of floor and hedges is checked through the sequence of
 * colours.
 */
#include "maze/MazeCarver.h"
#include "maze/NewMazeSequence.h"
#include "tests/support/CaseNames.h"
#include "tests/support/StyleNames.h"
#include "tests/support/TestDriverHost.h"
#include "game/StyleKits.h"
#include "game/TimerDispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace orbivane {
namespace {

using testing_support::RecordingCanvas;
using testing_support::TestDriverHost;

// A window state holding a made maze of the style and size, ready for a run.
MazeWindowState stateWithMaze(MazeStyle style, int cols, int rows)
{
    MazeWindowState state;
    Maze& maze = state.Maze;
    // The result of fromCells is dereferenced without a check, so callers pass only sizes the
    // style accepts.
    maze.Dims = *GridDims::fromCells(style, cols, rows);
    maze.Page.resize(maze.Dims.MaxY, maze.Dims.MaxX);
    // The stack gets one slot per cell plus one.
    maze.Stack.resize(static_cast<std::size_t>(maze.Dims.CellCount) + 1);
    // A fixed seed text makes each maze here the same for a given style and size.
    Digits d = SeedDigits("driver");
    MixDigits(d);
    // Carve runs before Solve, because Solve works on the carved page and reuses the same stack.
    Carve(style, maze.Dims, d, maze.Page, maze.Stack);
    Solve(style, maze.Dims, maze.Page, maze.Stack);
    return state;
}

TEST(Drivers, AClassicRunTakesRowsPlusFourSlices)
{
    for (int rows : {2, 5, 19}) {
        MazeWindowState state = stateWithMaze(MazeStyle::Classic, 26, rows);
        RecordingCanvas canvas;
        TestDriverHost host(canvas);
        // The count is the number of rows plus four: 5 rows give 9 slices. This is checked at
        // width 26 for 2, 5 and 19 rows.
        EXPECT_EQ(RunDrawingToEnd(state, host), rows + 4);
        EXPECT_EQ(state.Run.phase(), Phase::Finished);
        EXPECT_FALSE(state.Run.active());
        // Each time the palette is switched on it is switched off again, and the screen is cleared
        // exactly once per run.
        EXPECT_EQ(host.paletteOns, host.paletteOffs);
        EXPECT_EQ(host.clears, 1);
        ASSERT_FALSE(canvas.polygons.empty());
        EXPECT_EQ(canvas.polygons.front().colour, 6); // the floor comes first
    }
}

TEST(Drivers, AThreeByTwoHoneycombRunTakesEighteenSlices)
{
    MazeWindowState state = stateWithMaze(MazeStyle::Honeycomb, 3, 2);
    RecordingCanvas canvas;
    TestDriverHost host(canvas, MazeStyle::Honeycomb);
    // For 3 by 2 the terms add up to 18 slices, as the test name states.
    EXPECT_EQ(RunDrawingToEnd(state, host), 1 + 1 + 3 + 3 + 10);
    // Every floor piece is painted before any hedge.
    const auto colours = canvas.colours();
    // The first colour other than 6 marks where the hedges begin. From there to the end, no floor
    // colour may appear.
    const auto firstHedge = std::find_if(colours.begin(), colours.end(), [](int c) { return c != 6; });
    EXPECT_EQ(std::count(firstHedge, colours.end(), 6), 0);
    // For 3 columns by 2 rows, this is 2 + 3 + 12 = 17 floor polygons before the first hedge.
    EXPECT_EQ(std::count(colours.begin(), firstHedge, 6), 2 + 3 + 2 * 3 * 2); // two bands, then edges and mirrors
}

// What the drivers of both styles do alike.
class DriverOfEachStyle : public testing::TestWithParam<MazeStyle> {};

// Each parameterised case in this suite runs once per maze style and is named after that style.
INSTANTIATE_TEST_SUITE_P(Styles, DriverOfEachStyle, testing_support::BothStyles(), testing_support::StyleCaseName());

TEST_P(DriverOfEachStyle, APhaseZeroRunMakesTheWantedMazeFirst)
{
    MazeWindowState state;
    // No maze is carved beforehand. The run asks for one, and the seed text set below feeds the
    // maze that is made at the start of the run.
    state.Run.requestNewMaze();
    state.Maze.Seed = " 100";
    RecordingCanvas canvas;
    TestDriverHost host(canvas, GetParam());
    RunDrawingToEnd(state, host);
    EXPECT_FALSE(state.Run.newMazeWanted());
    EXPECT_FALSE(state.Maze.Page.empty());
    EXPECT_EQ(state.Run.phase(), Phase::Finished);
}

// The flags set before the run, and the names of the final actions the host must record, in order.
struct FinalCase {
    bool solutionShown;
    bool exitReached;
    std::vector<const char*> actions;

    friend void PrintTo(const FinalCase& c, std::ostream* os)
    {
        *os << (c.solutionShown ? "solution shown, " : "no solution, ") << (c.exitReached ? "exit reached" : "exit not reached");
    }
};

class FinalActionsTest : public testing::TestWithParam<std::tuple<MazeStyle, FinalCase>> {};

TEST_P(FinalActionsTest, CloseEveryRun)
{
    const auto& [style, flags] = GetParam();
    MazeWindowState state = stateWithMaze(style, 5, 3);
    if (flags.solutionShown)
        state.Run.showSolution();
    if (flags.exitReached)
        state.Run.reachExit();
    RecordingCanvas canvas;
    TestDriverHost host(canvas, style);
    RunDrawingToEnd(state, host);
    std::vector<std::string> got(host.finalActions.begin(), host.finalActions.end());
    std::vector<std::string> expected(flags.actions.begin(), flags.actions.end());
    EXPECT_EQ(got, expected);
}

// Combined with both styles, this gives eight cases. Replay and enable appear in every case. When
// both flags are set, the solution action takes the place of the congratulation.
INSTANTIATE_TEST_SUITE_P(Flags, FinalActionsTest,
                         testing::Combine(testing_support::BothStyles(),
                                          testing::Values(FinalCase{false, false, {"replay", "enable"}},
                                                          FinalCase{true, false, {"replay", "solution", "enable"}},
                                                          FinalCase{false, true, {"replay", "congratulate", "enable"}},
                                                          FinalCase{true, true, {"replay", "solution", "enable"}})),
                         testing_support::PrintedCaseName());

TEST_P(DriverOfEachStyle, PhaseZeroDuringAYieldRestartsTheRunFromTheFloor)
{
    MazeWindowState state = stateWithMaze(GetParam(), 7, 5);
    RecordingCanvas canvas;
    TestDriverHost host(canvas, GetParam());
    const int fullRun = RunDrawingToEnd(state, host);

    canvas.reset();
    host.finalActions.clear();
    host.yields = 0;
    std::size_t drawnBeforeRestart = 0;
    // The hook receives each yield's count. At the sixth yield it restarts the run and notes how
    // many polygons were already drawn, so the next polygon must be floor.
    host.onYield = [&](int n) {
        if (n == 6) { // a paint in the middle of the run
            state.Run.restart();
            drawnBeforeRestart = canvas.polygons.size();
        }
    };
    // The count is six slices before the restart plus one full run: if a full run takes 20, this
    // one takes 26.
    EXPECT_EQ(RunDrawingToEnd(state, host), 6 + fullRun);
    ASSERT_GT(canvas.polygons.size(), drawnBeforeRestart);
    EXPECT_EQ(canvas.polygons[drawnBeforeRestart].colour, 6);
    // Two actions are recorded, the same as a case with neither flag, so the interrupted first
    // pass adds no final actions.
    EXPECT_EQ(host.finalActions.size(), 2u) << "final actions run once, at the end";
}

TEST_P(DriverOfEachStyle, PhaseSixDuringAYieldStopsTheRun)
{
    MazeWindowState state = stateWithMaze(GetParam(), 7, 5);
    RecordingCanvas canvas;
    TestDriverHost host(canvas, GetParam());
    // Closing at the fourth yield ends the run there. The count is 4, no final actions run, and
    // the phase stays Closing.
    host.onYield = [&](int n) {
        if (n == 4)
            state.Run.close();
    };
    EXPECT_EQ(RunDrawingToEnd(state, host), 4);
    EXPECT_TRUE(host.finalActions.empty());
    EXPECT_EQ(state.Run.phase(), Phase::Closing);
}

TEST(DrawingRun, OnceClosingNoVerbStartsARunAgain)
{
    DrawingRun run;
    run.close();
    // After close, restart returns false, meaning no timer is started.
    EXPECT_FALSE(run.restart()) << "no timer to start";
    run.requestNewMaze();
    run.changeView();
    run.eraseWalk();
    run.stop();
    EXPECT_EQ(run.phase(), Phase::Closing);
    EXPECT_FALSE(run.active());
}

class NewMazeRun : public testing::TestWithParam<MazeStyle> {};

TEST_P(NewMazeRun, AsksTheHostToStartTheWalkOfEachNewMazeOnly)
{
    MazeWindowState state;
    state.Run.requestNewMaze();
    state.Maze.Seed = " 1234.5";
    RecordingCanvas canvas;
    TestDriverHost host(canvas, GetParam());
    RunDrawingToEnd(state, host);
    EXPECT_EQ(host.mazesMade, 1);
    EXPECT_FALSE(state.Maze.Page.empty());
    // A second run on the same state repaints without making another maze, so mazesMade stays at
    // 1.
    RunDrawingToEnd(state, host); // a repaint: the same maze, the walk goes on
    EXPECT_EQ(host.mazesMade, 1);
}

INSTANTIATE_TEST_SUITE_P(Styles, NewMazeRun, testing_support::BothStyles(), testing_support::StyleCaseName());

TEST(Drivers, ATickInAFinishedRunOnlyYields)
{
    MazeWindowState state = stateWithMaze(MazeStyle::Classic, 4, 4);
    // The run is forced into Finished without drawing. A tick then yields once, draws nothing, and
    // returns false so that no further tick follows.
    state.Run.moveTo(Phase::Finished);
    RecordingCanvas canvas;
    TestDriverHost host(canvas);
    EXPECT_FALSE(TimerTick(state, host)) << "no further tick";
    EXPECT_EQ(host.yields, 1);
    EXPECT_EQ(canvas.calls, 0);
}

TEST_P(DriverOfEachStyle, TooHighHedgesDrawTheFloorAlone)
{
    MazeWindowState state = stateWithMaze(GetParam(), 3, 2);
    // With hedges 50 high on a 3 by 2 maze, every polygon drawn is floor colour, and the run still
    // reaches Finished.
    state.Settings.HedgeHeight = 50;
    RecordingCanvas canvas;
    TestDriverHost host(canvas, GetParam());
    RunDrawingToEnd(state, host);
    const auto colours = canvas.colours();
    ASSERT_FALSE(colours.empty());
    EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](int c) { return c == 6; }));
    EXPECT_EQ(state.Run.phase(), Phase::Finished);
}

} // namespace
} // namespace orbivane
