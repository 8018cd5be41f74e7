/*
 * Draws the walker's trail and the solution route in the classic style by giving each cell's
 * geometry to the shared routines in PathLines. Both use the base step table and turn a page
 * position into a model centre as (t + 1) / 2 plus half the page offset from the first cell.
 */
#include "classic/ClassicPath.h"

#include "maze/DirectionTables.h"
#include "render/PathLines.h"

namespace orbivane {

namespace {

// The base order, row 0 of the direction table.
const StepTable Steps{std::span(SquareDX).first<4>(), std::span(SquareDY).first<4>()};

ModelXY halfStep(int dx, int dy)
{
    // Half a page step in model units, which reaches the hedge between two cells.
    return {dx / 2.0, dy / 2.0};
}

ModelXY nextCentre(GridCell c, GridCell next, ModelXY centre)
{
    return {centre.x + (next.x - c.x) / 2.0, centre.y + (next.y - c.y) / 2.0};
}

} // namespace

void ReplaySquarePath(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims, double t,
                      bool exitReached)
{
    for (int y = 1; y < dims.MaxY; y += 2)
        for (int x = 1; x < dims.MaxX; x += 2) {
            if (!Walked(trail(y, x)))
                continue;
            // x is odd, so (x - 1) / 2 is exact: x = 5 at t = 0.25 gives 0.625 + 2 = 2.625, the
            // third column's centre.
            const ModelXY centre{(t + 1) / 2 + (x - 1) / 2, (t + 1) / 2 + (y - 1) / 2};
            const WalkedCell walked{{x, y}, centre, {centre.x, t / 2}, view.ModelDepth};
            ReplayWalkedCell(canvas, view, trail, dims, Steps, walked, exitReached, halfStep);
        }
}

void DrawSquareSolution(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims, double t)
{
    const double first = (t + 1) / 2;
    // The route starts at page cell (1, 1), whose model centre is (first, first).
    FollowRoute(canvas, view, page, dims, Steps, {{1, 1}, {1, -1}, {first, first}, {first, t / 2}}, nextCentre);
}

} // namespace orbivane
