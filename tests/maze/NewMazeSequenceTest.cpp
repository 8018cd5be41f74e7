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

    friend void PrintTo(const FitCase& c, std::ostream* os) { PrintTo(c.style, os); }
};

class NewMazeSequenceFit : public testing::TestWithParam<FitCase> {};

TEST_P(NewMazeSequenceFit, FitsTheArea)
{
    MazeState state;
    state.Seed = " 1234.5";
    state.PerspectiveValue = 45;
    CandidateCountClock clock(3);
    ASSERT_TRUE(RunNewMazeSequence(state, GetParam().style, {8 * 1440, 6 * 1440}, clock, CandidateCountClock::Budget));

    EXPECT_EQ(state.Dims.Cols, GetParam().cols);
    EXPECT_EQ(state.Dims.Rows, GetParam().rows);
    EXPECT_EQ(state.DepthAngleDeg, 47.0);
    EXPECT_EQ(state.Stack.size(), static_cast<std::size_t>(state.Dims.CellCount) + 1);
    EXPECT_EQ(state.Trail.maxX(), state.Dims.MaxX) << "sized for the walk";
    EXPECT_EQ(state.Trail.maxY(), state.Dims.MaxY);
}

INSTANTIATE_TEST_SUITE_P(Styles, NewMazeSequenceFit,
                         testing::Values(FitCase{MazeStyle::Classic, 26, 19}, FitCase{MazeStyle::Honeycomb, 17, 11}),
                         testing_support::PrintedCaseName());

TEST(NewMazeSequence, RefusesAnAreaTooLargeFor16BitGrids)
{
    MazeState state;
    CandidateCountClock clock(1);
    EXPECT_FALSE(RunNewMazeSequence(state, MazeStyle::Classic, {1e9, 1e9}, clock, CandidateCountClock::Budget));
    EXPECT_TRUE(state.Page.empty());
}

} // namespace
} // namespace orbivane
