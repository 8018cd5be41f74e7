#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "maze/MazeStyle.h"

#include <numbers>
#include <utility>
#include <vector>

namespace orbivane::testing_support {

// A honeycomb maze of 3 columns carved by hand, hedge thickness 0.3: the listed positions
// (x, y) of the route (cells, links, entrance and exit) hold 1, the other listed open
// positions 2, and every other position is a hedge (0). Its cells and their model centres:
//
//   (3,2)  at (1, s/2)                      (11,2)  at (4, s/2)
//                       (7,4) at (2.5, s)
//   (3,6)  at (1, 3s/2)                     (11,6)  at (4, 3s/2)
//                       (7,8) at (2.5, 2s)                          (3 rows only)
//   (3,10) at (1, 5s/2)                     (11,10) at (4, 5s/2)    (3 rows only)
struct HandCarvedHoneycomb {
    using Positions = std::vector<std::pair<int, int>>;
    static constexpr double s = std::numbers::sqrt3;
    static constexpr double Thickness = 0.3;

    GridDims dims;
    ByteGrid page;

    HandCarvedHoneycomb(int rows, const Positions& route, const Positions& open = {})
        : dims(*GridDims::fromCells(MazeStyle::Honeycomb, 3, rows)), page(dims.MaxY, dims.MaxX)
    {
        for (auto [x, y] : route)
            page(y, x) = cell::Route;
        for (auto [x, y] : open)
            page(y, x) = cell::Open;
    }

    // Two rows (MaxX 14, MaxY 8). The route runs in at (3,0), then (3,2) -(5,3)- (7,4) -(9,3)-
    // (11,2) -(11,4)- (11,6), and out at (11,8); a dead end hangs below the start:
    // (3,2) -(3,4)- (3,6).
    static HandCarvedHoneycomb tiny()
    {
        return {2, {{3, 0}, {3, 2}, {5, 3}, {7, 4}, {9, 3}, {11, 2}, {11, 4}, {11, 6}, {11, 8}}, {{3, 4}, {3, 6}}};
    }

    double modelWidth() const { return 2 * 1.5 + 2 + Thickness / s; }
    double modelDepth() const { return dims.Rows * s + Thickness; }

    // Trail as the walk leaves it: the open positions of Page, the cells walked on the
    // current path 1 and those left behind 3.
    ByteGrid trail(const Positions& onPath, const Positions& abandoned = {}) const
    {
        ByteGrid t(dims.MaxY, dims.MaxX);
        for (int y = 0; y <= dims.MaxY; ++y)
            for (int x = 0; x <= dims.MaxX; ++x)
                t(y, x) = page(y, x) == cell::Hedge ? cell::Hedge : cell::Open;
        for (auto [x, y] : onPath)
            t(y, x) = cell::Route;
        for (auto [x, y] : abandoned)
            t(y, x) = cell::Abandoned;
        return t;
    }
};

} // namespace orbivane::testing_support
