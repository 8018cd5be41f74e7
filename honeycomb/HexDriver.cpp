/*
 * Draws a honeycomb maze one slice per call: HexDriver::slice reads the run's phase, does one
 * bounded piece of work, then hands control back through EndSlice or RowsSlice. The footprint
 * tables are rebuilt at the Floor phase and kept in shapes_ for every later phase. Floor bands
 * advance RowCursor by 4 per slice, far/near edges advance ColCursor by 8, and rows advance
 * RowCursor by 1. Each phase zeroes the cursors the next one reads before moving on, so the phases
 * must run in the order Floor, FloorBands, FloorEdges, Rows.
 */
#include "honeycomb/HexDriver.h"

#include "render/DriverSlices.h"
#include "honeycomb/HexWalls.h"
#include "render/MazePalette.h"
#include "render/Primitives.h"

#include <numbers>

namespace orbivane {

namespace {

// The depth of one hexagon row band; a band spans four page rows.
constexpr double s = std::numbers::sqrt3;

// Lays a footprint flat at height zero in the floor shade, corners in footprint order.
void drawFloorPiece(DriverHost& host, const View& view, const Footprint& piece)
{
    DrawQuad(host.canvas(), view, {piece[0].x, piece[0].y, 0}, {piece[1].x, piece[1].y, 0}, {piece[2].x, piece[2].y, 0},
             {piece[3].x, piece[3].y, 0}, shade::Floor);
}

// Rebuilds the tables from the current thickness and model width, so a change to either between
// runs is picked up, and zeroes RowCursor before the band phase reads it.
void tablesSlice(MazeWindowState& state, DriverHost& host, HexShapes& shapes)
{
    shapes = HexShapes::forThickness(state.Settings.HedgeThickness, state.ViewParams.ModelWidth);
    state.Cursors.RowCursor = 0;
    state.Run.moveTo(Phase::FloorBands);
    EndSlice(state, host, false);
}

// The floor between the cell rows, one band of s in depth; the far and near edges are left to
// the next phase.
void floorBandSlice(MazeWindowState& state, DriverHost& host, const HexShapes& shapes)
{
    DrawingCursors& cursors = state.Cursors;
    const int maxY = state.Maze.Dims.MaxY;
    // paletteOn and paletteOff bracket every slice, including the one that only changes phase.
    host.paletteOn();
    // With maxY 16, bands are drawn at RowCursor 0, 4, 8 and 12; at 16 the phase moves on, after
    // zeroing ColCursor for the edge phase.
    if (cursors.RowCursor > maxY - 1) {
        cursors.ColCursor = 0;
        state.Run.moveTo(Phase::FloorEdges);
    } else {
        // Integer division turns the page row into a band index: RowCursor 8 gives bandY = 2s.
        const double bandY = s * (cursors.RowCursor / 4);
        const auto& band = shapes.FloorBand;
        // Pieces 0 and 1 sit at the top of a band and are skipped for the first band, whose far
        // edge the edge phase covers.
        if (cursors.RowCursor > 0) {
            drawFloorPiece(host, state.ViewParams, shifted(band[0], 0, bandY));
            drawFloorPiece(host, state.ViewParams, shifted(band[1], 0, bandY));
        }
        drawFloorPiece(host, state.ViewParams, shifted(band[2], 0, bandY));
        // Piece 3 is skipped for the last band: with maxY 16, RowCursor 12 is not below 12.
        if (cursors.RowCursor < maxY - 4)
            drawFloorPiece(host, state.ViewParams, shifted(band[3], 0, bandY));
        cursors.RowCursor = static_cast<std::int16_t>(cursors.RowCursor + 4);
    }
    host.paletteOff();
    EndSlice(state, host, false);
}

// The floor along the far edge of one column group, and its mirror along the near edge.
void floorEdgeSlice(MazeWindowState& state, DriverHost& host, const HexShapes& shapes)
{
    DrawingCursors& cursors = state.Cursors;
    const View& view = state.ViewParams;
    host.paletteOn();
    // Once every column group is done, the row cursors and the band depth RowY are zeroed for the
    // row phase.
    if (cursors.ColCursor > state.Maze.Dims.MaxX) {
        cursors.HexRowPhase = 0;
        cursors.RowY = 0.0;
        cursors.RowCursor = 0;
        state.Run.moveTo(Phase::Rows);
    } else {
        // A column group is 8 page columns wide and HexGroupWidth model units across: ColCursor 16
        // gives groupX = 6.
        const double groupX = HexGroupWidth * (cursors.ColCursor / 8);
        for (const auto& edge : shapes.FloorEdge) {
            const Footprint piece = shifted(edge, groupX, 0);
            drawFloorPiece(host, view, piece);
            // The near edge reuses the far-edge pieces, mirrored across the model depth.
            drawFloorPiece(host, view, mirroredInDepth(piece, view.ModelDepth));
        }
        cursors.ColCursor = static_cast<std::int16_t>(cursors.ColCursor + 8);
    }
    host.paletteOff();
    EndSlice(state, host, false);
}

// The page row is drawn only when hedges are drawable, but the cursors advance either way; every
// fourth row RowY moves down one band of s, so it keeps pace with RowCursor / 4.
void rowSlice(MazeWindowState& state, DriverHost& host, const HexShapes& shapes)
{
    RowsSlice(state, host, [&] {
        DrawingCursors& cursors = state.Cursors;
        if (state.ViewParams.HedgesDrawable)
            DrawHexRow(host.canvas(), state.ViewParams, shapes, state.Maze.Page, state.Maze.Dims, cursors.RowCursor);
        if (++cursors.HexRowPhase == 4) {
            cursors.HexRowPhase = 0;
            cursors.RowY += s;
        }
        cursors.RowCursor = static_cast<std::int16_t>(cursors.RowCursor + 1);
    });
}

} // namespace

void HexDriver::slice(MazeWindowState& state, DriverHost& host)
{
    // Start goes to the shared set-up; any phase not listed yields to the host without drawing.
    switch (state.Run.phase()) {
    case Phase::Start:
        SetUpSlice(state, host);
        return;
    case Phase::Floor:
        tablesSlice(state, host, shapes_);
        return;
    case Phase::FloorBands:
        floorBandSlice(state, host, shapes_);
        return;
    case Phase::FloorEdges:
        floorEdgeSlice(state, host, shapes_);
        return;
    case Phase::Rows:
        rowSlice(state, host, shapes_);
        return;
    default:
        host.yield();
        return;
    }
}

} // namespace orbivane
