/*
 * Builds the classic hedge footprints for a thickness and draws one pair of page rows with them.
 * Each piece is a box at the origin, moved to x / 2 columns and to rowY; within each row the sides
 * are drawn first and the fronts and tops after them, so those are painted over the sides.
 */
#include "classic/SquareWalls.h"

#include "render/MazePalette.h"
#include "maze/MazeStyle.h"
#include "render/Pieces.h"

namespace orbivane {

SquareShapes SquareShapes::forThickness(double t)
{
    auto box = [](double x0, double x1, double y0, double y1) {
        return Footprint{ModelXY{x0, y0}, ModelXY{x1, y0}, ModelXY{x1, y1}, ModelXY{x0, y1}};
    };
    // At t = 0.25: a post of 0..0.25 on both axes, an x-segment from 0.25 to 1 along x, and a
    // y-segment from 0.25 to 1 along y.
    return {box(0, t, 0, t), box(t, 1, 0, t), box(0, t, t, 1)};
}

int DrawSquareRowPair(Canvas& canvas, const View& view, const SquareShapes& shapes, const ByteGrid& page,
                      const GridDims& dims, int rowCursor, double rowY)
{
    const int y = rowCursor;
    auto isHedge = [&](int row, int x) { return page(row, x) == cell::Hedge; };

    // Only posts, at even x, get sides in the hedge row.
    for (int x = 0; x <= dims.MaxX; x += 2)
        if (isHedge(y, x))
            DrawSquareSides(canvas, view, shifted(shapes.Post, x / 2, rowY));
    for (int x = 0; x <= dims.MaxX; ++x)
        if (isHedge(y, x))
            DrawPieceFrontTop(canvas, view, shifted(x % 2 == 0 ? shapes.Post : shapes.XSegment, x / 2, rowY), shade::Front);

    if (y + 1 > dims.MaxY)
        return y + 1; // the near border row has no cell row after it
    // A cell row can hold hedges only at even x, so odd positions are skipped.
    for (int x = 0; x <= dims.MaxX; x += 2)
        if (isHedge(y + 1, x))
            DrawSquareSides(canvas, view, shifted(shapes.YSegment, x / 2, rowY));
    for (int x = 0; x <= dims.MaxX; x += 2)
        if (isHedge(y + 1, x))
            DrawPieceFrontTop(canvas, view, shifted(shapes.YSegment, x / 2, rowY), shade::Front);
    return y + 2;
}

} // namespace orbivane
