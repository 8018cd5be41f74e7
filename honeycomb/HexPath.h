#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "render/Canvas.h"
#include "render/View.h"

namespace orbivane {

// The walked path of Trail again, each link as two halves, one from each end; the exit line,
// once the walk reached it, stops at the lower edge of the last cell.
void ReplayHexPath(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims, bool exitReached);

// The solution route marked 1 in Page, from the entrance link to the near edge, in colour 15.
void DrawHexSolution(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims);

} // namespace orbivane
