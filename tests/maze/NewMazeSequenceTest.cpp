/*
 * Runs the new-maze sequence over a given area and checks the grid it fits there and the settings
 * it changes. It also checks that the maze's Page and Stack are sized to the new dims. An area too
 * large for the grids is refused, leaving the maze's Page empty and the settings at their starting
 * values.
 */
#include "maze/NewMazeSequence.h"
#include "tests/support/CaseNames.h"
#include "tests/support/StyleNames.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

// The grid each style fits in an area of 8 x 6 inches.
struct FitCase {
    MazeStyle style;
    int cols;
    int rows;

    // Only the style is printed, which is enough to tell the two cases apart.
    friend void PrintTo(const FitCase& c, std::ostream* os) { PrintTo(c.style, os); }
};

class NewMazeSequenceFit : public testing::TestWithParam<FitCase> {};

TEST_P(NewMazeSequenceFit, FitsTheArea)
{
    Maze maze;
    maze.Seed = " 1234.5";
    HedgeSettings settings;
    settings.PerspectiveValue = 45;
    CandidateCountClock clock(3);
    // The area is in units of 1440 per inch, so 8 x 6 inches becomes 11520 x 8640.
    ASSERT_TRUE(
        RunNewMazeSequence(maze, settings, GetParam().style, {8 * 1440, 6 * 1440}, clock, CandidateCountClock::Budget));

    EXPECT_EQ(maze.Dims.Cols, GetParam().cols);
    EXPECT_EQ(maze.Dims.Rows, GetParam().rows);
    EXPECT_EQ(settings.DepthAngleDeg, 47.0);
    EXPECT_EQ(maze.Stack.size(), static_cast<std::size_t>(maze.Dims.CellCount) + 1);
    EXPECT_EQ(maze.Page.maxX(), maze.Dims.MaxX);
    EXPECT_EQ(maze.Page.maxY(), maze.Dims.MaxY);
}

INSTANTIATE_TEST_SUITE_P(Styles, NewMazeSequenceFit,
                         testing::Values(FitCase{MazeStyle::Classic, 26, 19}, FitCase{MazeStyle::Honeycomb, 17, 11}),
                         testing_support::PrintedCaseName());

TEST(NewMazeSequence, RefusesAnAreaTooLargeFor16BitGrids)
{
    Maze maze;
    HedgeSettings settings;
    CandidateCountClock clock(1);
    EXPECT_FALSE(RunNewMazeSequence(maze, settings, MazeStyle::Classic, {1e9, 1e9}, clock, CandidateCountClock::Budget));
    // After a refusal the maze's Page is still empty.
    EXPECT_TRUE(maze.Page.empty());
    EXPECT_EQ(settings.DepthAngleDeg, 62.0) << "untouched";
}

} // namespace
} // namespace orbivane
