/*
 * Draws the path lines above the hedges: a single segment, the solution route traced link by link
 * through Page, and the replay of one walked cell of Trail. Grid positions alternate cells and
 * links, so a link lies one step from a cell and the next cell two steps from it. The style
 * supplies the step table and, through function pointers, the model geometry of centres and half
 * lines.
 */
#include "render/PathLines.h"

#include "maze/MazeStyle.h"
#include "render/MazePalette.h"
#include "render/Projection.h"

namespace orbivane {

void DrawPathSegment(Canvas& canvas, const View& view, ModelXY from, ModelXY to, int penIndex)
{
    // When the view dropped the hedges, HedgeHeight is 0 and the lines lie on the floor.
    const double z = view.HedgeHeight;
    canvas.drawLine(ProjectPoint({from.x, from.y, z}, view), ProjectPoint({to.x, to.y, z}, view), penIndex);
}

void FollowRoute(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims, const StepTable& steps,
                 const RouteStart& start, NextCentre nextCentre)
{
    GridCell c = start.cell;
    GridCell previous = start.before;
    ModelXY centre = start.centre;
    DrawPathSegment(canvas, view, start.entranceFrom, centre, shade::Solution);
    // A route visits each cell once; the bound only guards a grid that is not a carved maze.
    for (int visited = 0; visited <= dims.CellCount; ++visited) {
        GridCell next{};
        bool found = false;
        // Directions are tried in table order; the first Route link not leading back to the
        // previous cell wins.
        for (std::size_t p = 0; p < steps.DX.size() && !found; ++p) {
            next = {c.x + 2 * steps.DX[p], c.y + 2 * steps.DY[p]};
            found = page(c.y + steps.DY[p], c.x + steps.DX[p]) == cell::Route && next != previous;
        }
        // A dead end on the route ends the drawing without an exit line.
        if (!found)
            return;
        // A next cell at or past MaxY is outside the exit: the last line runs straight to model y
        // ModelDepth.
        if (next.y >= dims.MaxY) {
            DrawPathSegment(canvas, view, centre, {centre.x, view.ModelDepth}, shade::Solution);
            return;
        }
        const ModelXY following = nextCentre(c, next, centre);
        DrawPathSegment(canvas, view, centre, following, shade::Solution);
        previous = c;
        c = next;
        centre = following;
    }
}

bool Walked(std::uint8_t value)
{
    return value == cell::Route || value == cell::Abandoned;
}

void ReplayWalkedCell(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims,
                      const StepTable& steps, const WalkedCell& walked, bool exitReached, HalfStep halfStep)
{
    const auto [x, y] = walked.cell;
    const ModelXY centre = walked.centre;
    // Each direction's link sits one step away; its far cell, two steps away.
    for (std::size_t p = 0; p < steps.DX.size(); ++p) {
        const int wx = x + steps.DX[p];
        const int wy = y + steps.DY[p];
        // A hedge link has no line in any colour.
        if (trail(wy, wx) == cell::Hedge)
            continue;
        // A link in row 0 is the entrance: the line comes in from the style's entrance point.
        if (wy == 0) {
            DrawPathSegment(canvas, view, walked.entranceFrom, centre, shade::Path);
            continue;
        }
        // A link in row MaxY is the exit, drawn only after the walk reached it.
        if (wy == dims.MaxY) {
            if (exitReached)
                DrawPathSegment(canvas, view, centre, {centre.x, walked.exitTo}, shade::Path);
            continue;
        }
        const int nx = wx + steps.DX[p];
        const int ny = wy + steps.DY[p];
        // Only neighbours strictly inside the border and already walked get a half line.
        if (nx <= 0 || nx >= dims.MaxX || ny <= 0 || ny >= dims.MaxY || !Walked(trail(ny, nx)))
            continue;
        // The path colour needs both this cell and the neighbour on the current path; any
        // abandoned end turns the line abandoned.
        const bool bothOnPath = trail(y, x) == cell::Route && trail(ny, nx) == cell::Route;
        const ModelXY half = halfStep(steps.DX[p], steps.DY[p]);
        DrawPathSegment(canvas, view, centre, {centre.x + half.x, centre.y + half.y},
                        bothOnPath ? shade::Path : shade::Abandoned);
    }
}

} // namespace orbivane
