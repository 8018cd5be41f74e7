#pragma once

#include "maze/ByteGrid.h"
#include "maze/DigitGenerator.h"
#include "maze/DirectionTables.h"
#include "maze/GridDims.h"
#include "maze/GridSizing.h"
#include "maze/MazeStyle.h"

#include <cstring>

namespace orbivane {

struct Position {
    int x = 0;
    int y = 0;
};

// What sets the two styles apart for the grid, its sizing, the carver, the solver and the
// chooser. Everything else in maze generation is written once, and reaches the rules of a
// style through WithStyleRules.
struct SquareRules {
    static constexpr MazeStyle Style = MazeStyle::Classic;
    static constexpr int MinCols = 2;
    static constexpr int MinRows = 2;
    static constexpr int K = 4;           // directions per cell
    static constexpr int R = 24;          // permutation rows
    static constexpr int M = 29;          // modulus of the additive series
    static constexpr int ScoreFactor = 2; // the chooser's sentinel score is F * CellCount + 1
    static constexpr const SquareDirectionTable& Table = SquareDirections;

    // The grid of cols x rows cells: positions 0..MaxX by 0..MaxY and the number of cells.
    static bool acceptsCols(long long) { return true; }
    static constexpr const char* ColsRule = "at least the minimum of columns";
    static long long maxX(long long cols) { return 2 * cols; }
    static long long maxY(long long rows) { return 2 * rows; }
    static long long cellCount(long long cols, long long rows) { return cols * rows; }
    // How many cells of pitch p twips fit w x h twips with hedges of thickness t.
    static CellCounts sizeGrid(double w, double h, double p, double t);
    // What sizeGrid gives for either window layout and every passage width and thickness
    // the parameters allow: the grids a maze code may name.
    static constexpr GridRange PlayableGrid{14, 47, 10, 36};

    static Position solverStart(const GridDims&) { return {1, 1}; }
    static Position routeEnd(const GridDims& d) { return {d.MaxX - 1, d.MaxY - 1}; }
    static Position entrance(const GridDims&) { return {1, 0}; }
    static Position exit(const GridDims& d) { return {d.MaxX - 1, d.MaxY}; }

    // Rows 0..MaxY of positions 0..MaxX, each stride bytes after the one before.
    static void fillInitialGrid(std::uint8_t* cells, int stride, const GridDims& d)
    {
        for (int y = 0; y <= d.MaxY; ++y)
            std::memset(cells + static_cast<std::ptrdiff_t>(y) * stride, cell::Hedge, static_cast<std::size_t>(d.MaxX) + 1);
    }

    // Two numbers of three series outputs each pick the column and the row.
    static Position carverStart(Series& series, const GridDims& d)
    {
        const int x = 2 * (threeOutputs(series) % d.Cols) + 1;
        const int y = 2 * (threeOutputs(series) % d.Rows) + 1;
        return {x, y};
    }

private:
    static int threeOutputs(Series& series)
    {
        int s = 0;
        for (int i = 0; i < 3; ++i)
            s = s * M + AdvanceSeries(series, M);
        return s;
    }
};

struct HexRules {
    static constexpr MazeStyle Style = MazeStyle::Honeycomb;
    static constexpr int MinCols = 3;
    static constexpr int MinRows = 2;
    static constexpr int K = 6;
    static constexpr int R = 720;
    static constexpr int M = 727;
    static constexpr int ScoreFactor = 4;
    static constexpr const HexDirectionTable& Table = HexDirections;

    // Columns alternate between full and short ones and the grid ends on a full one.
    static bool acceptsCols(long long cols) { return cols % 2 == 1; }
    static constexpr const char* ColsRule = "an odd number of columns";
    static long long maxX(long long cols) { return 8 * (cols / 2) + 6; }
    static long long maxY(long long rows) { return 4 * rows; }
    static long long cellCount(long long cols, long long rows) { return cols * rows - cols / 2; }
    static CellCounts sizeGrid(double w, double h, double p, double t);
    static constexpr GridRange PlayableGrid{9, 31, 6, 20};

    static Position solverStart(const GridDims&) { return {3, 2}; }
    static Position routeEnd(const GridDims& d) { return {d.MaxX - 3, d.MaxY - 2}; }
    static Position entrance(const GridDims&) { return {3, 0}; }
    static Position exit(const GridDims& d) { return {d.MaxX - 3, d.MaxY}; }

    // Cells, links and the hedge pieces beside the links start as 0; positions that belong
    // to no cell are open filler, which the carver never takes for an unvisited cell.
    static void fillInitialGrid(std::uint8_t* cells, int stride, const GridDims& d);

    static Position carverStart(Series& series, const GridDims& d)
    {
        const int c = AdvanceSeries(series, M) % d.Cols;
        const int v = AdvanceSeries(series, M);
        const int x = 4 * c + 3;
        const int y = (c % 2 == 1) ? 4 * (v % (d.Rows - 1)) + 4 : 4 * (v % d.Rows) + 2;
        return {x, y};
    }
};

// Runs f with the rules of the style: the one place where maze generation looks at the style.
template <class F>
decltype(auto) WithStyleRules(MazeStyle style, F&& f)
{
    if (style == MazeStyle::Honeycomb)
        return f(HexRules{});
    return f(SquareRules{});
}

} // namespace orbivane
