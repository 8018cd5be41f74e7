#include "game/ExitBearing.h"
#include "game/StyleKits.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

// Where the exit lies from a walker's cell, in columns and rows of the grid. A honeycomb's odd
// columns sit half a row off the even ones; a part of a row counts as a whole one, so zero
// means the exit's own row.
TEST(ExitBearing, CountsColumnsAndRowsFromTheWalkerToTheExitCell)
{
    const struct {
        const char* name;
        MazeStyle style;
        int cols;
        int rows;
        GridCell walker;
        ExitBearing expected;
    } cases[] = {
        {"classic start", MazeStyle::Classic, 24, 18, {1, 1}, {23, 17}},
        {"classic on the exit cell", MazeStyle::Classic, 24, 18, {47, 35}, {0, 0}},
        {"classic one column left, one row back", MazeStyle::Classic, 24, 18, {45, 33}, {1, 1}},
        {"honeycomb start", MazeStyle::Honeycomb, 15, 10, {3, 2}, {14, 9}},
        {"honeycomb odd column, half a row off", MazeStyle::Honeycomb, 15, 10, {55, 40 - 4}, {1, 1}},
        {"honeycomb odd column, a row and a half off", MazeStyle::Honeycomb, 15, 10, {55, 40 - 8}, {1, 2}},
        {"honeycomb on the exit cell", MazeStyle::Honeycomb, 15, 10, {59, 38}, {0, 0}},
    };
    for (const auto& c : cases) {
        const GridDims dims = *GridDims::fromCells(c.style, c.cols, c.rows);
        EXPECT_EQ(BearingToExit(KitFor(c.style), dims, c.walker), c.expected) << c.name;
    }
}

} // namespace
} // namespace orbivane
