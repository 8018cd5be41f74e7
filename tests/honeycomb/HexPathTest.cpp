#include "honeycomb/HexPath.h"
#include "tests/honeycomb/HandCarvedHoneycomb.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LinePicture.h"
#include "tests/support/TopDownView.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbivane {
namespace {

using testing_support::HandCarvedHoneycomb;
using testing_support::LinePicture;
using testing_support::ModelLine;

constexpr double s = HandCarvedHoneycomb::s;
constexpr int Abandoned = 13;
constexpr int Path = 14;
constexpr int Solution = 15;

// Cell centres, worked out from the picture of the hand-carved mazes.
constexpr ModelXY EntranceEdge{1, 0};
constexpr ModelXY Start{1, s / 2};      // (3,2)
constexpr ModelXY Middle{2.5, s};       // (7,4)
constexpr ModelXY FarRight{4, s / 2};   // (11,2)
constexpr ModelXY Right{4, 3 * s / 2};  // (11,6)
constexpr ModelXY Left{1, 3 * s / 2};   // (3,6)
constexpr ModelXY Lower{2.5, 2 * s};    // (7,8)
constexpr ModelXY NearLeft{1, 5 * s / 2};  // (3,10)
constexpr ModelXY NearRight{4, 5 * s / 2}; // (11,10)

std::vector<ModelLine> linesThrough(const std::vector<ModelXY>& points)
{
    std::vector<ModelLine> lines;
    for (std::size_t i = 1; i < points.size(); ++i)
        lines.emplace_back(points[i - 1], points[i]);
    return lines;
}

// A hand-carved maze and the centres its solution must pass through, entrance to exit.
struct SolutionCase {
    const char* name;
    int rows;
    HandCarvedHoneycomb::Positions route;
    HandCarvedHoneycomb::Positions open;
    std::vector<ModelXY> centres;
    std::vector<ModelXY> offRoute;

    friend void PrintTo(const SolutionCase& c, std::ostream* os) { *os << c.name; }
};

class HexSolutionTest : public testing::TestWithParam<SolutionCase> {};

TEST_P(HexSolutionTest, RunsThroughTheRouteCentresFromTheFarEdgeToTheNearEdge)
{
    const SolutionCase& c = GetParam();
    const HandCarvedHoneycomb maze(c.rows, c.route, c.open);
    const View view = testing_support::TopDownView(maze.modelWidth(), maze.modelDepth());
    LinePicture picture(view);
    DrawHexSolution(picture.canvas(), view, maze.page, maze.dims);

    std::vector<ModelXY> points{EntranceEdge};
    points.insert(points.end(), c.centres.begin(), c.centres.end());
    points.push_back({c.centres.back().x, view.ModelDepth});
    const std::vector<ModelLine> route = linesThrough(points);
    for (const ModelLine& line : route)
        EXPECT_TRUE(picture.showsAlong(line, Solution))
            << "(" << line.first.x << ", " << line.first.y << ") to (" << line.second.x << ", " << line.second.y << ")";
    EXPECT_TRUE(picture.showsNear({1, 0.01}, Solution)) << "the entrance line comes from the far edge";
    EXPECT_EQ(picture.strayPixels(Solution, route), 0) << "solution colour off the route";
    for (const ModelXY& p : c.offRoute)
        EXPECT_FALSE(picture.showsNear(p, Solution)) << "(" << p.x << ", " << p.y << ")";
    EXPECT_EQ(picture.strayPixels(Path, {}), 0);
    EXPECT_EQ(picture.strayPixels(Abandoned, {}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, HexSolutionTest,
    testing::Values(
        // Down-right, up-right, straight down; the open dead end below the start is passed by.
        SolutionCase{"PastADeadEnd",
                     2,
                     {{3, 0}, {3, 2}, {5, 3}, {7, 4}, {9, 3}, {11, 2}, {11, 4}, {11, 6}, {11, 8}},
                     {{3, 4}, {3, 6}},
                     {Start, Middle, FarRight, Right},
                     {{1, s}, Left}},
        // Down-right twice, then back down-left and down-right again.
        SolutionCase{"BackToTheMiddleColumn",
                     3,
                     {{3, 0}, {3, 2}, {5, 3}, {7, 4}, {9, 5}, {11, 6}, {9, 7}, {7, 8}, {9, 9}, {11, 10}, {11, 12}},
                     {},
                     {Start, Middle, Right, Lower, NearRight},
                     {}},
        // Down the left column, up-right, straight up, up-right, then down the right column.
        SolutionCase{"UpThroughTheMiddleColumn",
                     3,
                     {{3, 0}, {3, 2}, {3, 4}, {3, 6}, {3, 8}, {3, 10}, {5, 9}, {7, 8}, {7, 6}, {7, 4}, {9, 3}, {11, 2},
                      {11, 4}, {11, 6}, {11, 8}, {11, 10}, {11, 12}},
                     {},
                     {Start, Left, NearLeft, Lower, Middle, FarRight, Right, NearRight},
                     {}}),
    testing_support::PrintedCaseName());

// The tiny maze seen from straight above, and a picture to draw its lines into.
struct LinesOfTheTinyMaze {
    HandCarvedHoneycomb maze = HandCarvedHoneycomb::tiny();
    View view = testing_support::TopDownView(maze.modelWidth(), maze.modelDepth());
    LinePicture picture{view};
};

class HexPictures : public testing::Test, protected LinesOfTheTinyMaze {};

TEST_F(HexPictures, DrawingTheSolutionTwiceGivesTheSamePicture)
{
    DrawHexSolution(picture.canvas(), view, maze.page, maze.dims);
    const QImage once = picture.image().copy();
    DrawHexSolution(picture.canvas(), view, maze.page, maze.dims);
    EXPECT_EQ(picture.image(), once);
}

TEST_F(HexPictures, TheReplayedExitLineStopsAtTheLowerEdgeOfTheLastCell)
{
    ReplayHexPath(picture.canvas(), view, maze.trail({{3, 2}, {7, 4}, {11, 2}, {11, 6}}), maze.dims, true);
    EXPECT_TRUE(picture.showsNear({4, 2 * s - 0.05}, Path));
    EXPECT_FALSE(picture.showsNear({4, 2 * s + 0.1}, Path)) << "the live exit line goes on to the near edge, not the replay";
    EXPECT_FALSE(picture.showsNear({4, view.ModelDepth}, Path));
}

// A walk of the tiny maze as Trail holds it, and the lines its replay must show in each colour.
struct ReplayCase {
    const char* name;
    HandCarvedHoneycomb::Positions onPath;
    HandCarvedHoneycomb::Positions abandoned;
    bool exitReached;
    std::vector<ModelLine> pathLines;
    std::vector<ModelLine> abandonedLines;

    friend void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }
};

class HexReplayTest : public testing::TestWithParam<ReplayCase>, protected LinesOfTheTinyMaze {};

TEST_P(HexReplayTest, DrawsEachWalkedLinkInItsColourAndNothingElse)
{
    const ReplayCase& c = GetParam();
    ReplayHexPath(picture.canvas(), view, maze.trail(c.onPath, c.abandoned), maze.dims, c.exitReached);

    for (const ModelLine& line : c.pathLines)
        EXPECT_TRUE(picture.showsAlong(line, Path)) << "path line from (" << line.first.x << ", " << line.first.y << ")";
    for (const ModelLine& line : c.abandonedLines)
        EXPECT_TRUE(picture.showsAlong(line, Abandoned))
            << "abandoned line from (" << line.first.x << ", " << line.first.y << ")";
    EXPECT_TRUE(picture.showsNear({1, 0.01}, Path)) << "the entrance line comes from the far edge";
    EXPECT_EQ(picture.strayPixels(Path, c.pathLines), 0) << "path colour off the walked path";
    EXPECT_EQ(picture.strayPixels(Abandoned, c.abandonedLines), 0) << "abandoned colour off the branch";
    EXPECT_EQ(picture.strayPixels(Solution, {}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, HexReplayTest,
    testing::Values(
        // Right after a new maze or an erase: the entrance link alone.
        ReplayCase{"JustStarted", {{3, 2}}, {}, false, {{EntranceEdge, Start}}, {}},
        // Into the dead end and back, then one step along the route: the branch stays abandoned.
        ReplayCase{"DeadEndLeftBehind",
                   {{3, 2}, {7, 4}},
                   {{3, 6}},
                   false,
                   {{EntranceEdge, Start}, {Start, Middle}},
                   {{Start, Left}}},
        // On the last cell, the exit not yet taken: no exit line.
        ReplayCase{"OnTheLastCell",
                   {{3, 2}, {7, 4}, {11, 2}, {11, 6}},
                   {},
                   false,
                   linesThrough({EntranceEdge, Start, Middle, FarRight, Right}),
                   {}},
        // Out through the exit: the replayed exit line stops at the lower edge of the last cell.
        ReplayCase{"OutThroughTheExit",
                   {{3, 2}, {7, 4}, {11, 2}, {11, 6}},
                   {{3, 6}},
                   true,
                   linesThrough({EntranceEdge, Start, Middle, FarRight, Right, {4, 2 * s}}),
                   {{Start, Left}}}),
    testing_support::PrintedCaseName());

} // namespace
} // namespace orbivane
