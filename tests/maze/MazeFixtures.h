#pragma once

#include "maze/ByteGrid.h"
#include "maze/DigitGenerator.h"
#include "maze/DirectionTables.h"
#include "maze/GridDims.h"
#include "maze/MazeCarver.h"
#include "maze/MazeStyle.h"
#include "maze/StackRecord.h"
#include "tests/support/StyleNames.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbivane::testing_support {

// A grid of either style sized for the carver and the solver: Page and a stack of
// CellCount + 1 records.
struct CarvedMaze {
    MazeStyle style;
    GridDims dims;
    ByteGrid page;
    std::vector<StackRecord> stack;

    CarvedMaze(MazeStyle mazeStyle, int cols, int rows)
        : style(mazeStyle), dims(*GridDims::fromCells(mazeStyle, cols, rows)), page(dims.MaxY, dims.MaxX),
          stack(static_cast<std::size_t>(dims.CellCount) + 1)
    {
    }

    void carve(const Digits& digits) { Carve(style, dims, digits, page, stack); }
    SolveResult solve() { return Solve(style, dims, page, stack); }
};

// Test names: "Honeycomb26x19".
// The digits of counter value n, d0 lowest.
inline Digits counterDigits(int n)
{
    Digits d{};
    for (auto& digit : d) {
        digit = static_cast<std::uint8_t>(n % 10);
        n /= 10;
    }
    return d;
}

inline std::string gridName(MazeStyle style, int cols, int rows)
{
    return styleName(style) + std::to_string(cols) + "x" + std::to_string(rows);
}

// The digits a seed text gives the chooser's first candidate.
inline Digits mixedDigits(std::string_view seed)
{
    Digits d = SeedDigits(seed);
    MixDigits(d);
    return d;
}

// The cell positions of a grid of either style.
inline std::vector<std::pair<int, int>> cellPositions(MazeStyle style, const GridDims& d)
{
    std::vector<std::pair<int, int>> cells; // (x, y)
    if (style == MazeStyle::Classic) {
        for (int y = 1; y < d.MaxY; y += 2)
            for (int x = 1; x < d.MaxX; x += 2)
                cells.emplace_back(x, y);
        return cells;
    }
    for (int c = 0; c < d.Cols; ++c) {
        const int x = 4 * c + 3;
        for (int y = (c % 2 == 0) ? 2 : 4; y <= (c % 2 == 0 ? d.MaxY - 2 : d.MaxY - 4); y += 4)
            cells.emplace_back(x, y);
    }
    return cells;
}

// Calls visit(link x, link y, neighbour x, neighbour y) for each neighbour cell of (x, y)
// inside the grid.
template <class Visit>
void forEachNeighbour(MazeStyle style, const GridDims& d, int x, int y, Visit visit)
{
    const bool classic = style == MazeStyle::Classic;
    const int k = classic ? 4 : 6;
    for (int p = 0; p < k; ++p) {
        const int dx = classic ? SquareDX[p] : HexDX[p];
        const int dy = classic ? SquareDY[p] : HexDY[p];
        const int x2 = x + 2 * dx;
        const int y2 = y + 2 * dy;
        if (x2 > 0 && x2 <= d.MaxX && y2 > 0 && y2 <= d.MaxY && (classic || (y2 >= 2 && y2 <= d.MaxY - 2)))
            visit(x + dx, y + dy, x2, y2);
    }
}

} // namespace orbivane::testing_support
