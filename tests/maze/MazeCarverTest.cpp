/*
 * Checks the maze carver and the route solver for both styles. Each parameterised size is carved
 * from 40 seeds and must give a perfect maze: every cell reached, exactly CellCount - 1 open
 * links, and all cells joined to the first. Solving must then leave the hedges alone and mark a
 * single unbranched route from the entrance to the exit. Small hand-made cases pin the honeycomb
 * border positions, show that carving depends only on its digits, and give exact route lengths and
 * scores for two hand-carved 3 x 2 classic mazes.
 */
#include "maze/MazeCarver.h"
#include "tests/maze/MazeFixtures.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

namespace orbivane {
namespace {

using testing_support::CarvedMaze;
using testing_support::cellPositions;
using testing_support::forEachNeighbour;

// Turns a seed number into its text, then into the digits the chooser would try first for that
// text.
Digits mixedDigits(int n)
{
    return testing_support::mixedDigits(std::to_string(n));
}

// One grid to carve: its style and its size in cells.
struct InvariantCase {
    MazeStyle style;
    int cols;
    int rows;

    // Gives gtest a readable parameter, for example "classic 7 x 3".
    friend std::ostream& operator<<(std::ostream& os, const InvariantCase& c)
    {
        return os << (c.style == MazeStyle::Classic ? "classic " : "honeycomb ") << c.cols << " x " << c.rows;
    }
};

class CarvedMazeTest : public testing::TestWithParam<InvariantCase> {};

// The links between cells that are open, each counted once.
int openLinks(MazeStyle style, const GridDims& d, const ByteGrid& page)
{
    // Each link lies between two cells and is visited from both of them, so keying the set by the
    // link's position counts it only once.
    std::set<std::pair<int, int>> links;
    for (auto [x, y] : cellPositions(style, d))
        forEachNeighbour(style, d, x, y, [&](int lx, int ly, int, int) {
            // The grid is indexed row first, so y comes before x.
            if (page(ly, lx) != cell::Hedge)
                links.emplace(lx, ly);
        });
    return static_cast<int>(links.size());
}

// Counts the cells a breadth-first walk through open links reaches from the first cell, (1, 1) or
// (3, 2), which is the first position cellPositions gives for each style.
int cellsReachedFromStart(MazeStyle style, const GridDims& d, const ByteGrid& page)
{
    const std::pair<int, int> start = style == MazeStyle::Classic ? std::pair{1, 1} : std::pair{3, 2};
    std::set<std::pair<int, int>> seen{start};
    std::queue<std::pair<int, int>> todo;
    todo.push(start);
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop();
        forEachNeighbour(style, d, x, y, [&](int lx, int ly, int nx, int ny) {
            // emplace reports true only on a first visit, so no cell is queued twice.
            if (page(ly, lx) != cell::Hedge && seen.emplace(nx, ny).second)
                todo.emplace(nx, ny);
        });
    }
    return static_cast<int>(seen.size());
}

// A grid of n cells that has n - 1 open links and is fully connected has no loops, which makes it
// a perfect maze; a 2 x 2 classic grid, for example, must have exactly 3 open links.
TEST_P(CarvedMazeTest, IsAPerfectMazeWithItsRouteFromEntranceToExit)
{
    const auto [style, cols, rows] = GetParam();
    CarvedMaze g(style, cols, rows);
    const bool classic = style == MazeStyle::Classic;
    const std::pair<int, int> entrance{classic ? 1 : 3, 0};
    // The exit sits in the bottom border, 1 position in from the right edge for classic grids and
    // 3 for honeycomb grids.
    const std::pair<int, int> exit{g.dims.MaxX - (classic ? 1 : 3), g.dims.MaxY};
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        g.carve(mixedDigits(seed));

        for (auto [x, y] : cellPositions(style, g.dims))
            ASSERT_NE(g.page(y, x), cell::Hedge) << "cell (" << x << ", " << y << ") never reached";
        // Only classic grids have posts, at positions where x and y are both even; the classic
        // term in the condition skips this loop for honeycomb grids.
        for (int y = 0; classic && y <= g.dims.MaxY; y += 2)
            for (int x = 0; x <= g.dims.MaxX; x += 2)
                ASSERT_EQ(g.page(y, x), cell::Hedge) << "post (" << x << ", " << y << ")";
        ASSERT_EQ(openLinks(style, g.dims, g.page), g.dims.CellCount - 1);
        ASSERT_EQ(cellsReachedFromStart(style, g.dims, g.page), g.dims.CellCount);
        // Carving already marks the entrance as route, but it leaves the exit open until solving
        // marks it.
        ASSERT_EQ(g.page(entrance.second, entrance.first), cell::Route);
        ASSERT_EQ(g.page(exit.second, exit.first), cell::Open);

        // Kept as a copy so it can be compared with the grid after solving.
        const ByteGrid carved = g.page;
        const SolveResult route = g.solve();
        // Solving only marks: hedges stay hedges and open positions stay open.
        for (int y = 0; y <= g.dims.MaxY; ++y)
            for (int x = 0; x <= g.dims.MaxX; ++x)
                ASSERT_EQ(g.page(y, x) == cell::Hedge, carved(y, x) == cell::Hedge);
        ASSERT_EQ(g.page(exit.second, exit.first), cell::Route);

        // Follow the 1s from the entrance: one route cell after another, ending at the exit.
        std::pair<int, int> at = classic ? std::pair{1, 1} : std::pair{3, 2};
        // Starts at the entrance, so the first step cannot treat the link it came through as a way
        // forward.
        std::pair<int, int> cameThrough = entrance;
        int length = 1;
        for (;;) {
            std::vector<std::pair<int, int>> onward;
            forEachNeighbour(style, g.dims, at.first, at.second, [&](int lx, int ly, int nx, int ny) {
                // Any route link other than the one just crossed is a way onward, and the cell
                // beyond it must be route too; the link and then the cell are pushed, so each way
                // onward adds 2 entries.
                if (g.page(ly, lx) == cell::Route && std::pair{lx, ly} != cameThrough) {
                    ASSERT_EQ(g.page(ny, nx), cell::Route);
                    onward.emplace_back(lx, ly);
                    onward.emplace_back(nx, ny);
                }
            });
            // The position just below the current cell: 1 down in a classic grid, 2 down in a
            // honeycomb grid, where cells are 4 rows apart.
            const std::pair<int, int> exitLink{at.first, at.second + (classic ? 1 : 2)};
            if (onward.empty()) {
                ASSERT_EQ(exitLink, exit) << "the route stops short of the exit";
                break;
            }
            // Exactly 2 entries means exactly one way onward; more would be a fork in the route.
            ASSERT_EQ(onward.size(), 2u) << "the route branches at (" << at.first << ", " << at.second << ")";
            cameThrough = onward[0];
            at = onward[1];
            ++length;
        }
        EXPECT_EQ(route.length, length);
        int marked = 0;
        for (auto [x, y] : cellPositions(style, g.dims))
            marked += g.page(y, x) == cell::Route;
        // Cells on dead ends the solver walked into must have been reopened, so only the walked
        // cells can still be marked.
        EXPECT_EQ(marked, length) << "a cell off the route is still marked";
    }
}

// The smallest sizes have one row of links to choose from; the largest grids reach well into each
// style's range.
INSTANTIATE_TEST_SUITE_P(Sizes, CarvedMazeTest,
                         testing::Values(InvariantCase{MazeStyle::Classic, 2, 2}, InvariantCase{MazeStyle::Classic, 7, 3},
                                         InvariantCase{MazeStyle::Classic, 26, 19}, InvariantCase{MazeStyle::Honeycomb, 3, 2},
                                         InvariantCase{MazeStyle::Honeycomb, 5, 3}, InvariantCase{MazeStyle::Honeycomb, 25, 19}),
                         testing_support::PrintedCaseName());

TEST(CarveHex, FiveByThreeHasItsEntranceAndExitLinks)
{
    CarvedMaze g(MazeStyle::Honeycomb, 5, 3);
    // Calls the honeycomb carver directly rather than going through Carve.
    CarveHex(g.dims, mixedDigits(1), g.page, g.stack);
    EXPECT_EQ(g.page(0, 3), cell::Route);
    // The exit is below (19, 10), the bottom cell of the last column: column 4 is even, so its
    // cells run down to MaxY - 2.
    EXPECT_EQ(g.page(12, 19), cell::Open);
    // Filler positions, which belong to no cell, are open from the start.
    EXPECT_EQ(g.page(0, 0), cell::Open);
    EXPECT_EQ(g.page(0, 7), cell::Open);  // no piece at x = 7 on the far border
    EXPECT_EQ(g.page(12, 15), cell::Open); // nor on the near border
}

class CarveEachStyle : public testing::TestWithParam<MazeStyle> {};

// Carving b with other digits first shows that nothing from an earlier carve carries over, because
// the same digits must give a byte-for-byte equal grid.
TEST_P(CarveEachStyle, SameDigitsSameMaze)
{
    CarvedMaze a(GetParam(), 9, 7);
    CarvedMaze b(GetParam(), 9, 7);
    a.carve(mixedDigits(5));
    b.carve(mixedDigits(9)); // something else first
    b.carve(mixedDigits(5));
    EXPECT_EQ(a.page, b.page);
}

INSTANTIATE_TEST_SUITE_P(Styles, CarveEachStyle, testing_support::BothStyles(), testing_support::StyleCaseName());

// Hand-carved 3 x 2 classic mazes; the score counts the hedges beside route cells that face
// the outside or another route cell.
struct SolveCase {
    const char* name;
    std::vector<std::pair<int, int>> openLinks;
    int length;
    int score;
    std::vector<std::pair<int, int>> branch; // open positions that must end up 2

    friend void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }
};

class SolveSquareTest : public testing::TestWithParam<SolveCase> {};

// Builds the 3 x 2 classic maze by hand: cells at x = 1, 3, 5 and y = 1, 3, the listed links
// opened, the entrance at (1, 0) marked and the exit at (5, 4) opened.
TEST_P(SolveSquareTest, MarksTheRouteAndScoresIt)
{
    const auto& c = GetParam();
    CarvedMaze g(MazeStyle::Classic, 3, 2);
    for (auto [x, y] : cellPositions(MazeStyle::Classic, g.dims))
        g.page(y, x) = cell::Open;
    for (auto [x, y] : c.openLinks)
        g.page(y, x) = cell::Open;
    g.page(0, 1) = cell::Route;
    g.page(4, 5) = cell::Open;

    const SolveResult result = SolveSquare(g.dims, g.page, g.stack);
    EXPECT_EQ(result.length, c.length);
    EXPECT_EQ(result.score, c.score);
    for (auto [x, y] : c.branch)
        EXPECT_EQ(g.page(y, x), cell::Open) << "(" << x << ", " << y << ")";
    // The solver marks the exit itself once the route reaches it.
    EXPECT_EQ(g.page(4, 5), cell::Route);
}

INSTANTIATE_TEST_SUITE_P(
    Mazes, SolveSquareTest,
    testing::Values(
        // Along the far row and down; a dead-end branch below the start is walked and reopened.
        SolveCase{"DeadEndBranch", {{2, 1}, {4, 1}, {5, 2}, {1, 2}, {2, 3}}, 4, 5, {{1, 2}, {1, 3}, {2, 3}, {3, 3}}},
        // A snake through all six cells: hedges between route cells count.
        SolveCase{"Snake", {{1, 2}, {2, 3}, {3, 2}, {4, 1}, {5, 2}}, 6, 12, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orbivane
