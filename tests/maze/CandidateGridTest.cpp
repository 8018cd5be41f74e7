#include "maze/CandidateGrid.h"
#include "maze/MazeCarver.h"
#include "tests/maze/MazeFixtures.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

// Positions of the margin that hold something else than route: the carver and the solver
// rely on it reading as outside, and a write past the grid's edge would land there unseen.
int damagedMargin(const CandidateGrid& grid, const GridDims& d)
{
    const int margin = CandidateGrid::Margin + 1;
    int damaged = 0;
    for (int y = -margin; y <= d.MaxY + margin; ++y) {
        const bool inside = y >= 0 && y <= d.MaxY;
        const std::uint8_t* row = grid.origin() + static_cast<std::ptrdiff_t>(y) * grid.stride();
        for (int x = inside ? d.MaxX + 1 : 0; x < grid.stride(); ++x)
            damaged += row[x] != cell::Route;
    }
    return damaged;
}

// One grid reused across sizes and styles, as a chooser's worker reuses its own: the mazes are
// those of a fresh page, and the margin survives every candidate.
TEST(CandidateGrid, ReusedAcrossSizesGivesThePagesMazeAndKeepsItsMargin)
{
    const struct {
        MazeStyle style;
        int cols;
        int rows;
    } cases[] = {{MazeStyle::Classic, 26, 19}, {MazeStyle::Classic, 2, 2},  {MazeStyle::Honeycomb, 3, 2},
                 {MazeStyle::Honeycomb, 31, 20}, {MazeStyle::Classic, 47, 36}, {MazeStyle::Honeycomb, 9, 6}};
    CandidateGrid grid;
    for (const auto& c : cases) {
        testing_support::CarvedMaze page(c.style, c.cols, c.rows);
        ByteGrid copied;
        for (int n = 0; n < 40; ++n) {
            const Digits digits = testing_support::mixedDigits(std::to_string(n));
            CarveCandidate(c.style, page.dims, digits, grid, page.stack);
            const SolveResult fromGrid = SolveCandidate(c.style, page.dims, grid, page.stack);
            page.carve(digits);
            const SolveResult fromPage = page.solve();
            grid.copyTo(copied);
            ASSERT_EQ(copied, page.page) << c.cols << "x" << c.rows << " candidate " << n;
            ASSERT_EQ(fromGrid.length, fromPage.length);
            ASSERT_EQ(fromGrid.score, fromPage.score);
        }
        EXPECT_EQ(damagedMargin(grid, page.dims), 0) << c.cols << "x" << c.rows;
    }
}

} // namespace
} // namespace orbivane
