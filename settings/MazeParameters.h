#pragma once

#include <optional>

namespace orbivane {

// The three sizes the parameters dialog sets: the cell pitch in inches, and the hedge
// thickness and height in model units.
struct MazeParameters {
    double CellSize = 0.3;
    double HedgeThickness = 0.3;
    double HedgeHeight = 4.0;
};

// The sizes the parameters dialog changes; an empty one stays as it is. A size set again to
// its own value still counts as changed.
struct MazeParameterChange {
    std::optional<double> CellSize;
    std::optional<double> HedgeThickness;
    std::optional<double> HedgeHeight;
};

} // namespace orbivane
