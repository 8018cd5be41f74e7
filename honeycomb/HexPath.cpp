/*
 * Draws the walked path and the solution route of a honeycomb maze by giving the shared path-line
 * routines the six hex steps and one geometry function each. halfStep gives the model offset of
 * half a link for a grid step, so each link is drawn as two halves from its ends; nextCentre gives
 * the next cell centre along the solution route. ReplayHexPath visits every cell position of the
 * page and hands the walked ones to ReplayWalkedCell, while DrawHexSolution starts FollowRoute at
 * the first cell.
 */
#include "honeycomb/HexPath.h"

#include "maze/DirectionTables.h"
#include "render/PathLines.h"

#include <numbers>

namespace orbivane {

namespace {

constexpr double s = std::numbers::sqrt3;

// The base order, row 0 of the direction table.
const StepTable Steps{std::span(HexDX).first<6>(), std::span(HexDY).first<6>()};

// Steps of two page rows go straight up or down half a band; the others go 0.75 across and dy*s/4
// in depth, so dx 1, dy 1 gives (0.75, s/4), half of a (1.5, s/2) link.
ModelXY halfStep(int dx, int dy)
{
    const double sign = dx > 0 ? 1.0 : -1.0;
    switch (dy) {
    case -2:
        return {0, -s / 2};
    case 2:
        return {0, s / 2};
    default:
        return {sign * 0.75, dy * s / 4};
    }
}

// A route step of four page rows is one full band straight up or down; any other step is diagonal,
// 1.5 across and s/2 in depth.
ModelXY nextCentre(GridCell c, GridCell next, ModelXY centre)
{
    const int rows = next.y - c.y;
    if (rows == 4 || rows == -4)
        return {centre.x, centre.y + (rows > 0 ? s : -s)};
    return {centre.x + (next.x > c.x ? 1.5 : -1.5), centre.y + (rows > 0 ? s / 2 : -s / 2)};
}

} // namespace

void ReplayHexPath(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims, bool exitReached)
{
    // Cell centres lie on even rows from 2 and every 8 columns, alternating between x = 3 and x =
    // 7: y = 2 (k 0) gives x 3, 11, ...; y = 4 (k 1) gives x 7, 15, ...
    for (int y = 2; y < dims.MaxY; y += 2) {
        const int k = (y - 2) / 2;
        for (int x = k % 2 == 0 ? 3 : 7; x < dims.MaxX; x += 8) {
            if (!Walked(trail(y, x)))
                continue;
            // x = 3, k = 0 gives (1.0, s/2); x = 7, k = 1 gives (2.5, s), one diagonal step of 1.5
            // and s/2 further.
            const ModelXY centre{(3.0 * x - 1) / 8, s / 2 * (k + 1)};
            // The last value, half a band below the centre, is the cell's lower edge, where an
            // exit line stops.
            const WalkedCell walked{{x, y}, centre, {1.0, 0.0}, centre.y + s / 2};
            ReplayWalkedCell(canvas, view, trail, dims, Steps, walked, exitReached, halfStep);
        }
    }
}

void DrawHexSolution(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims)
{
    // The route's first cell (3, 2) has centre (1.0, s/2), the same that ReplayHexPath gives it.
    FollowRoute(canvas, view, page, dims, Steps, {{3, 2}, {3, -2}, {1.0, s / 2}, {1.0, 0.0}}, nextCentre);
}

} // namespace orbivane
