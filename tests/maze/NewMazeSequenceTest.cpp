#include "maze/NewMazeSequence.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

TEST(NewMazeSequence, FitsTheArea)
{
    for (auto style : {MazeStyle::Classic, MazeStyle::Honeycomb}) {
        MazeState state;
        state.Seed = " 1234.5";
        state.PerspectiveValue = 45;
        CandidateCountClock clock(3);
        ASSERT_TRUE(RunNewMazeSequence(state, style, {8 * 1440, 6 * 1440}, clock, CandidateCountClock::Budget));

        const bool classic = style == MazeStyle::Classic;
        EXPECT_EQ(state.Dims.Cols, classic ? 26 : 17);
        EXPECT_EQ(state.Dims.Rows, classic ? 19 : 11);
        EXPECT_EQ(state.DepthAngleDeg, 47.0);
        EXPECT_EQ(state.Stack.size(), static_cast<std::size_t>(state.Dims.CellCount) + 1);
        EXPECT_EQ(state.Trail.maxX(), state.Dims.MaxX) << "sized for the walk";
        EXPECT_EQ(state.Trail.maxY(), state.Dims.MaxY);
    }
}

TEST(NewMazeSequence, RefusesAnAreaTooLargeFor16BitGrids)
{
    MazeState state;
    CandidateCountClock clock(1);
    EXPECT_FALSE(RunNewMazeSequence(state, MazeStyle::Classic, {1e9, 1e9}, clock, CandidateCountClock::Budget));
    EXPECT_TRUE(state.Page.empty());
}

} // namespace
} // namespace orbivane
