#pragma once

#include "maze/GridDims.h"
#include "render/PathLines.h"
#include "render/StyleKit.h"

namespace orbivane {

// Where the exit lies from the walker, counted in the grid's columns and rows: columns to the
// right are positive, rows toward the viewer (the exit's side) are positive. A honeycomb's
// columns sit half a row apart; such a half counts as a whole row, so a row of zero means the
// exit's own row.
struct ExitBearing {
    int columns = 0;
    int rows = 0;
    friend bool operator==(const ExitBearing&, const ExitBearing&) = default;
};

ExitBearing BearingToExit(const StyleKit& kit, const GridDims& dims, GridCell walker);

} // namespace orbivane
