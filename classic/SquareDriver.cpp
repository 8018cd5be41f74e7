/*
 * Draws a classic maze a slice at a time: slice picks the work from the run's phase, floorSlice
 * paints the floor and resets the row cursors, and each rowPairSlice draws one hedge row with the
 * cell row after it. shapes_ is rebuilt in floorSlice and read by every later row slice, so the
 * floor slice must come before the rows of a run.
 */
#include "classic/SquareDriver.h"

#include "render/DriverSlices.h"
#include "render/MazePalette.h"
#include "render/Primitives.h"

namespace orbivane {

void SquareDriver::floorSlice(MazeWindowState& state, DriverHost& host)
{
    const View& view = state.ViewParams;
    // Rebuilt once per run, so a thickness changed between runs is used by the next run.
    shapes_ = SquareShapes::forThickness(state.Settings.HedgeThickness);
    host.paletteOn();
    const double w = view.ModelWidth;
    const double d = view.ModelDepth;
    DrawQuad(host.canvas(), view, {0, 0, 0}, {w, 0, 0}, {w, d, 0}, {0, d, 0}, shade::Floor);
    // The cursors are reset before the phase moves to Rows, so every row slice starts from the far
    // border row.
    state.Cursors.RowY = 0.0;
    state.Cursors.RowCursor = 0;
    state.Run.moveTo(Phase::Rows);
    host.paletteOff();
    EndSlice(state, host, false);
}

void SquareDriver::rowPairSlice(MazeWindowState& state, DriverHost& host)
{
    RowsSlice(state, host, [&] {
        DrawingCursors& cursors = state.Cursors;
        const Maze& maze = state.Maze;
        // Without drawable hedges the cursor still moves on by a pair, so the rows are passed over
        // undrawn.
        if (state.ViewParams.HedgesDrawable)
            cursors.RowCursor = static_cast<std::int16_t>(DrawSquareRowPair(
                host.canvas(), state.ViewParams, shapes_, maze.Page, maze.Dims, cursors.RowCursor, cursors.RowY));
        else
            cursors.RowCursor = static_cast<std::int16_t>(cursors.RowCursor + 2);
        // Each pair of page rows is one cell, which is one model unit deep.
        cursors.RowY += 1.0;
    });
}

void SquareDriver::slice(MazeWindowState& state, DriverHost& host)
{
    switch (state.Run.phase()) {
    case Phase::Start:
        SetUpSlice(state, host);
        return;
    case Phase::Floor:
        floorSlice(state, host);
        return;
    case Phase::Rows:
        rowPairSlice(state, host);
        return;
    default:
        // Any other phase draws nothing and only yields to the host.
        host.yield();
        return;
    }
}

} // namespace orbivane
