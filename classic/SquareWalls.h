#pragma once

#include "maze/ByteGrid.h"
#include "render/Canvas.h"
#include "render/Footprint.h"
#include "maze/GridDims.h"
#include "render/View.h"

namespace orbivane {

// The classic piece footprints at the origin for a hedge thickness.
struct SquareShapes {
    Footprint Post;     // x even, y even
    Footprint XSegment; // x odd, y even
    Footprint YSegment; // x even, y odd

    static SquareShapes forThickness(double t);
};

// Draws page rows rowCursor (even) and rowCursor + 1 at model y rowY: the hedge row's post
// sides, then its fronts and tops, then the cell row's y-segment sides, fronts and tops.
// Returns the next row to draw. Reads Page only within 0..MaxY.
int DrawSquareRowPair(Canvas& canvas, const View& view, const SquareShapes& shapes, const ByteGrid& page,
                      const GridDims& dims, int rowCursor, double rowY);

} // namespace orbivane
