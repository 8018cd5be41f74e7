#pragma once

#include <cstdint>

namespace orbivane {

// The stored choices a maze is sized and seen with.
struct HedgeSettings {
    double CellSize = 0.3;       // cell pitch on screen, inches
    double HedgeHeight = 4.0;    // model units
    double HedgeThickness = 0.3; // model units
    std::int16_t PerspectiveValue = 30;
    double DepthAngleDeg = 62.0; // always 92 - PerspectiveValue once a maze is made
};

} // namespace orbivane
