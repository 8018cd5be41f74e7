/*
 * Tests walking a finished maze with keys. A hand-built 3 x 2 classic maze checks which keys move
 * the walker and which bump, how Trail marks cells as on the path or abandoned, and the lines and
 * sounds each step makes. It also checks that a replay of Trail gives the colours of the live
 * walk. Parameterised cases check each style's key table and each style's start cell on a
 * generated maze. A honeycomb test carves seeded mazes until both kinds of downward step are open.
 * Every press goes through HandleWalkKey with the WalkState, the DrawingRun and a scene of dims,
 * view, kit, canvas and sounds.
 */
#include "maze/MazeCarver.h"
#include "maze/NewMazeSequence.h"
#include "classic/ClassicPath.h"
#include "honeycomb/HexPath.h"
#include "render/PathLines.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RecordingCanvas.h"
#include "tests/support/RecordingCues.h"
#include "tests/support/TopDownView.h"
#include "game/StyleKits.h"
#include "game/Walk.h"
#include "tests/support/StyleNames.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

namespace orbivane {
namespace {

using testing_support::RecordingCanvas;
using testing_support::TopDownView;

using RecordingSounds = testing_support::RecordingCues;

// A 3 x 2 classic maze, thickness 0: the route runs along the far row and down the right
// column; a dead-end branch hangs below the start.
//   (1,1)-(3,1)-(5,1)      route
//     |          |
//   (1,3)-(3,3) (5,3)-exit
struct SmallMaze : testing::Test {
    Maze maze;
    WalkState walk;
    // SetUp moves this to Phase::Finished, the only phase in which the tests below see keys acted
    // on.
    DrawingRun run;
    // The expected points give one model unit as 100 pixels: the centre of cell (1,1) is at
    // (50,50) and the near edge at y 200.
    View view = TopDownView(3, 2);
    RecordingCanvas canvas;
    RecordingSounds sounds;

    void SetUp() override
    {
        maze.Dims = *GridDims::fromCells(MazeStyle::Classic, 3, 2);
        maze.Page.resize(4, 6);
        // One more than the six cells, as the honeycomb test sizes it CellCount + 1.
        maze.Stack.resize(7);
        // Cells sit at odd (x, y). Each link listed lies between two cells: (2,1) and (4,1) along
        // the far row, (5,2) down the right column, and (1,2) and (2,3) forming the dead-end
        // branch.
        for (auto [x, y] : {std::pair{1, 1}, {3, 1}, {5, 1}, {1, 3}, {3, 3}, {5, 3}, {2, 1}, {4, 1}, {5, 2}, {1, 2}, {2, 3}})
            maze.Page(y, x) = cell::Open;
        // The entrance above (1,1) at the far edge; (4,5) below is the exit under (5,3).
        maze.Page(0, 1) = cell::Route;
        maze.Page(4, 5) = cell::Open;
        SolveSquare(maze.Dims, maze.Page, maze.Stack);
        StartWalk(walk, maze, KitFor(MazeStyle::Classic), Thickness);
        run.moveTo(Phase::Finished);
    }

    KeyOutcome press(int key)
    {
        return HandleWalkKey(walk, run, {maze.Dims, view, KitFor(MazeStyle::Classic), canvas, sounds}, key);
    }

    // With no hedge thickness, cell centres fall on half units: (1,3) is at model (0.5, 1.5).
    static constexpr double Thickness = 0;

    // The colour each drawn line leaves on the link it crosses, keyed by the link's pixel.
    static std::map<std::pair<int, int>, int> linkColours(const RecordingCanvas& c, bool halves)
    {
        std::map<std::pair<int, int>, int> colours;
        for (const auto& line : c.lines) {
            // Lines touching y 0 or ending at y 200 are the entrance and exit, which the replay
            // and the live walk need not draw alike.
            if (line.from.y == 0 || line.to.y == 0 || line.to.y == 200)
                continue; // the entrance and exit lines
            // A live step draws from centre to centre, so its midpoint is the link: (50,50) to
            // (50,150) gives (50,100). The replay's halves end on the link instead. A later line
            // on the same link overwrites the colour, so the last one drawn wins.
            const auto key = halves ? std::pair{line.to.x, line.to.y}
                                    : std::pair{(line.from.x + line.to.x) / 2, (line.from.y + line.to.y) / 2};
            colours[key] = line.colour;
        }
        return colours;
    }
};

struct KeyCase {
    MazeStyle style;
    int key;
    int direction; // -1: not a walk key; -2: a walk key of the other style, refused with a beep

    friend void PrintTo(const KeyCase& c, std::ostream* os)
    {
        *os << (c.style == MazeStyle::Classic ? "classic" : "honeycomb") << " key " << c.key << ' ';
        if (c.direction >= 0)
            *os << "direction " << c.direction;
        else
            *os << (c.direction == -1 ? "not a walk key" : "beeps");
    }
};

class WalkDirectionTest : public testing::TestWithParam<KeyCase> {};

TEST_P(WalkDirectionTest, KeysOfEachStyle)
{
    // The style kit alone decides what a key means; no maze is needed here.
    const WalkKeyMeaning meaning = KitFor(GetParam().style).walkKey(GetParam().key);
    switch (GetParam().direction) {
    case -1:
        EXPECT_EQ(meaning.kind, WalkKeyMeaning::Kind::None);
        break;
    case -2:
        EXPECT_EQ(meaning.kind, WalkKeyMeaning::Kind::Beep);
        break;
    default:
        EXPECT_EQ(meaning.kind, WalkKeyMeaning::Kind::Step);
        EXPECT_EQ(meaning.direction, GetParam().direction);
    }
}

constexpr auto C = MazeStyle::Classic;
constexpr auto N = MazeStyle::Honeycomb;

// Classic walks in four directions and honeycomb in six. Each named key pairs with a numeric code
// of the same meaning. Left and right are honeycomb keys that beep, and 101 means nothing to
// either style.
INSTANTIATE_TEST_SUITE_P(
    Tables, WalkDirectionTest,
    testing::Values(KeyCase{C, vk::Left, 0}, KeyCase{C, 100, 0}, KeyCase{C, vk::Down, 1}, KeyCase{C, 98, 1},
                    KeyCase{C, vk::Right, 2}, KeyCase{C, 102, 2}, KeyCase{C, vk::Up, 3}, KeyCase{C, 104, 3},
                    KeyCase{C, vk::Home, -1}, KeyCase{C, vk::PageDown, -1}, KeyCase{C, 103, -1}, KeyCase{C, 65, -1},
                    KeyCase{N, vk::Home, 0}, KeyCase{N, 103, 0}, KeyCase{N, vk::End, 1}, KeyCase{N, 97, 1},
                    KeyCase{N, vk::Up, 2}, KeyCase{N, 104, 2}, KeyCase{N, vk::Down, 3}, KeyCase{N, 98, 3},
                    KeyCase{N, vk::PageUp, 4}, KeyCase{N, 105, 4}, KeyCase{N, vk::PageDown, 5}, KeyCase{N, 99, 5},
                    KeyCase{N, vk::Left, -2}, KeyCase{N, 100, -2}, KeyCase{N, vk::Right, -2}, KeyCase{N, 102, -2},
                    KeyCase{N, 101, -1}),
    testing_support::PrintedCaseName());

TEST_F(SmallMaze, KeysAreIgnoredUnlessTheFinishedMazeIsBeingWalked)
{
    const ByteGrid trail = walk.Trail;
    // The unary + turns each captureless lambda into a plain function pointer, so all three share
    // one type in the list.
    for (auto setUp : {+[](DrawingRun& r) { r.moveTo(Phase::Rows); }, +[](DrawingRun& r) { r.showSolution(); },
                       +[](DrawingRun& r) { r.reachExit(); }}) {
        const DrawingRun saved = run;
        setUp(run);
        EXPECT_EQ(press(vk::Down), KeyOutcome::Ignored);
        EXPECT_EQ(walk.Trail, trail);
        // The Finished state comes back before the next setup, so each setup is tried on its own.
        run = saved;
    }
    // Home is not a classic walk key, so it is ignored even while walking. Across the whole test
    // no sound plays and the canvas is never touched.
    EXPECT_EQ(press(vk::Home), KeyOutcome::Ignored);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(canvas.calls, 0);
}

TEST_F(SmallMaze, WallsBordersAndTheEntranceRefuseWithABump)
{
    const ByteGrid trail = walk.Trail;
    for (int key : {vk::Up /* the entrance */, vk::Left /* the side border */}) {
        EXPECT_EQ(press(key), KeyOutcome::Consumed);
        EXPECT_EQ(walk.PosX, 1);
        EXPECT_EQ(walk.PosY, 1);
    }
    // The first Down takes the open link (1,2) to (1,3) with a step and one drawn line. The second
    // meets the hedge below (1,3).
    press(vk::Down);
    EXPECT_EQ(press(vk::Down), KeyOutcome::Consumed); // the near border under (1,3)
    EXPECT_EQ(walk.PosY, 3);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"bump", "bump", "step", "bump"}));
    EXPECT_EQ(canvas.lines.size(), 1u) << "refused steps draw nothing";
}

// Trail(3,1) is cell (1,3), read as (y, x). Stepping back marks the cell left Abandoned and draws
// the same link again in 13. Stepping forward again turns it back to Route in 14.
TEST_F(SmallMaze, BackAndForthRepaintsTheLineAbandonedThenWalked)
{
    press(vk::Down);
    EXPECT_EQ(walk.Trail(3, 1), cell::Route);
    press(vk::Up);
    EXPECT_EQ(walk.Trail(3, 1), cell::Abandoned);
    EXPECT_EQ(walk.Trail(1, 1), cell::Route);
    press(vk::Down);
    EXPECT_EQ(walk.Trail(3, 1), cell::Route);
    ASSERT_EQ(canvas.lines.size(), 3u);
    EXPECT_EQ(canvas.lines[0].colour, 14);
    EXPECT_EQ(canvas.lines[1].colour, 13);
    EXPECT_EQ(canvas.lines[2].colour, 14);
    EXPECT_EQ(canvas.lines[0].from, (Point{50, 50}));
    EXPECT_EQ(canvas.lines[0].to, (Point{50, 150}));
    EXPECT_EQ(canvas.lines[1].from, (Point{50, 150}));
    EXPECT_DOUBLE_EQ(walk.PosXf, 0.5);
    EXPECT_DOUBLE_EQ(walk.PosYf, 1.5);
}

TEST_F(SmallMaze, TheExitStepEndsTheWalk)
{
    // Right, Right, Down reaches (5,3), the last cell before the exit. The recorders are cleared
    // so only the exit step is checked.
    for (int key : {vk::Right, vk::Right, vk::Down})
        press(key);
    canvas.reset();
    sounds.played.clear();
    EXPECT_EQ(press(vk::Down), KeyOutcome::Consumed);
    ASSERT_EQ(canvas.lines.size(), 1u);
    EXPECT_EQ(canvas.lines[0].from, (Point{250, 150}));
    EXPECT_EQ(canvas.lines[0].to, (Point{250, 200})) << "to the near edge of the maze";
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"step", "bravo"}));
    EXPECT_TRUE(run.exitReached());
    // Once the exit is reached, keys are ignored silently.
    EXPECT_EQ(press(vk::Up), KeyOutcome::Ignored);
    EXPECT_EQ(sounds.played.size(), 2u);
}

TEST_F(SmallMaze, TheReplayGivesTheColoursOfTheLiveWalk)
{
    // Into the dead end and back, then along the route and out.
    for (int key : {vk::Down, vk::Right, vk::Left, vk::Up, vk::Right, vk::Right, vk::Down, vk::Down})
        press(key);
    const auto live = linkColours(canvas, false);
    RecordingCanvas replay;
    ReplaySquarePath(replay, view, walk.Trail, maze.Dims, 0, run.exitReached());
    const auto replayed = linkColours(replay, true);
    EXPECT_EQ(replayed, live);
    EXPECT_EQ(live.at({50, 100}), 13);  // the branch stays abandoned
    EXPECT_EQ(live.at({100, 150}), 13);
    EXPECT_EQ(live.at({100, 50}), 14);  // the route walked
    // Five links walked, (1,2), (2,3), (2,1), (4,1) and (5,2), give 10 halves plus the entrance
    // and the exit, 12 lines.
    EXPECT_EQ(replay.lines.size(), 2u * 5 + 2) << "two halves per link, the entrance and the exit";
}

TEST_F(SmallMaze, TheSolutionFollowsTheRouteOfPage)
{
    RecordingCanvas solution;
    // Every solution line is in colour 15 and starts where the previous one ended. The chain runs
    // from the far edge at (50,0) through the route centres to the near edge at (250,200).
    DrawSquareSolution(solution, view, maze.Page, maze.Dims, 0);
    std::vector<Point> points;
    for (const auto& line : solution.lines) {
        EXPECT_EQ(line.colour, 15);
        if (points.empty())
            points.push_back(line.from);
        EXPECT_EQ(line.from, points.back());
        points.push_back(line.to);
    }
    EXPECT_EQ(points, (std::vector<Point>{{50, 0}, {50, 50}, {150, 50}, {250, 50}, {250, 150}, {250, 200}}));
}

TEST_F(SmallMaze, EraseKeepsTheMazeAndStartsTheWalkAgain)
{
    for (int key : {vk::Right, vk::Right, vk::Down, vk::Down})
        press(key);
    const ByteGrid page = maze.Page;
    // The walk ends at the exit before the erase, so the erase must clear both Trail and the exit
    // flag while leaving Page alone.
    EraseWalk(walk, run, maze, KitFor(MazeStyle::Classic), Thickness);
    EXPECT_EQ(maze.Page, page);
    EXPECT_FALSE(run.exitReached());
    EXPECT_EQ(run.phase(), Phase::Start);
    EXPECT_TRUE(run.viewDirty());
    EXPECT_EQ(walk.PosX, 1);
    EXPECT_DOUBLE_EQ(walk.PosYf, 0.5);
    RecordingCanvas replay;
    ReplaySquarePath(replay, view, walk.Trail, maze.Dims, 0, run.exitReached());
    ASSERT_EQ(replay.lines.size(), 1u) << "only the entrance link";
    EXPECT_EQ(replay.lines[0].colour, 14);
}

// Where each style's walk starts: the cell and its model centre (hedge thickness 0.3).
struct StartCase {
    MazeStyle style;
    int x;
    int y;
    double xf;
    double yf;

    friend void PrintTo(const StartCase& c, std::ostream* os) { PrintTo(c.style, os); }
};

class WalkStart : public testing::TestWithParam<StartCase> {};

// Builds a real maze from a fixed seed, then checks that Trail copies Page's hedges, turns every
// other position into Open and marks only the start cell Route. The classic start is 0.65 here
// against 0.5 in the thickness-0 maze: 0.15 more, half the 0.3 hedge.
TEST_P(WalkStart, TheTrailIsThePagesOpenPositionsAndTheWalkerStandsOnTheStartCell)
{
    const StartCase& start = GetParam();
    Maze maze;
    maze.Seed = " 1234.5";
    HedgeSettings settings;
    CandidateCountClock clock(3);
    ASSERT_TRUE(RunNewMazeSequence(maze, settings, start.style, {8 * 1440, 6 * 1440}, clock, CandidateCountClock::Budget));
    WalkState walk;
    StartWalk(walk, maze, KitFor(start.style), 0.3);

    EXPECT_EQ(walk.PosX, start.x);
    EXPECT_EQ(walk.PosY, start.y);
    EXPECT_DOUBLE_EQ(walk.PosXf, start.xf);
    EXPECT_DOUBLE_EQ(walk.PosYf, start.yf);
    // The sizes are checked first because the loop indexes Trail with Page's bounds.
    ASSERT_EQ(walk.Trail.maxX(), maze.Dims.MaxX);
    ASSERT_EQ(walk.Trail.maxY(), maze.Dims.MaxY);
    for (int y = 0; y <= maze.Dims.MaxY; ++y)
        for (int x = 0; x <= maze.Dims.MaxX; ++x) {
            const bool onStart = x == walk.PosX && y == walk.PosY;
            const int expected = onStart ? cell::Route : (maze.Page(y, x) == cell::Hedge ? cell::Hedge : cell::Open);
            ASSERT_EQ(walk.Trail(y, x), expected) << "(" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Styles, WalkStart,
                         testing::Values(StartCase{MazeStyle::Classic, 1, 1, 0.65, 0.65},
                                         StartCase{MazeStyle::Honeycomb, 3, 2, 1.0, std::numbers::sqrt3 / 2}),
                         testing_support::PrintedCaseName());

TEST_F(SmallMaze, AWalkOfAnotherGridIsNeverSteppedThrough)
{
    WalkState stale;
    // Trail is 2 x 2 while the maze's MaxX is 6 and MaxY is 4, so the walker's cell is out of step
    // with the grid and the key is ignored.
    stale.Trail.resize(2, 2); // left from a smaller maze
    stale.PosX = 1;
    stale.PosY = 1;
    EXPECT_EQ(HandleWalkKey(stale, run, {maze.Dims, view, KitFor(MazeStyle::Classic), canvas, sounds}, vk::Down),
              KeyOutcome::Ignored);
    EXPECT_EQ(canvas.calls, 0);
}

TEST(HoneycombWalk, StepsMoveTheCentreAlongTheHexagons)
{
    Maze maze;
    WalkState walk;
    maze.Dims = *GridDims::fromCells(MazeStyle::Honeycomb, 5, 3);
    maze.Page.resize(maze.Dims.MaxY, maze.Dims.MaxX);
    maze.Stack.resize(static_cast<std::size_t>(maze.Dims.CellCount) + 1);
    RecordingCanvas canvas;
    RecordingSounds sounds;
    const View view = TopDownView(8.3, 5.5);
    constexpr double s = std::numbers::sqrt3;
    // Carve mazes until the start cell opens downwards and down-right: both kinds of step.
    for (int seed = 0;; ++seed) {
        // The test fails rather than looping forever if 200 seeds give no suitable start.
        ASSERT_LT(seed, 200);
        Digits d = SeedDigits(std::to_string(seed));
        CarveHex(maze.Dims, d, maze.Page, maze.Stack);
        // Page is indexed (y, x). (3,4) is the link straight below the start (3,2), and (5,3) is
        // its link down-right.
        if (maze.Page(4, 3) != cell::Hedge && maze.Page(3, 5) != cell::Hedge)
            break;
    }
    const StyleKit& kit = KitFor(MazeStyle::Honeycomb);
    StartWalk(walk, maze, kit, 0.3);
    DrawingRun run;
    const WalkScene scene{maze.Dims, view, kit, canvas, sounds};
    run.moveTo(Phase::Finished);
    // Left beeps because the honeycomb kit refuses it.
    EXPECT_EQ(HandleWalkKey(walk, run, scene, vk::Left), KeyOutcome::Beep);
    // PageDown is direction 5 and steps down-right. Home, direction 0, comes back to the start,
    // and keypad 2, direction 3, goes straight down to (3,6), whose centre is at s/2 + s.
    EXPECT_EQ(HandleWalkKey(walk, run, scene, vk::PageDown), KeyOutcome::Consumed);
    EXPECT_EQ(walk.PosX, 7);
    EXPECT_EQ(walk.PosY, 4);
    EXPECT_DOUBLE_EQ(walk.PosXf, 2.5);
    EXPECT_DOUBLE_EQ(walk.PosYf, s);
    EXPECT_EQ(HandleWalkKey(walk, run, scene, vk::Home), KeyOutcome::Consumed);
    EXPECT_EQ(walk.Trail(4, 7), cell::Abandoned) << "back to the start: the cell left is abandoned";
    EXPECT_EQ(HandleWalkKey(walk, run, scene, 98 /* keypad 2 */), KeyOutcome::Consumed);
    EXPECT_EQ(walk.PosY, 6);
    EXPECT_DOUBLE_EQ(walk.PosYf, s / 2 + s);
    EXPECT_EQ(canvas.colours().size(), 0u);
    ASSERT_EQ(canvas.lines.size(), 3u);
    // The middle of the three lines is the step back, drawn in the abandoned colour.
    EXPECT_EQ(canvas.lines[1].colour, 13);
}

} // namespace
} // namespace orbivane
