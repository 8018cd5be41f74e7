#pragma once

#include "maze/ByteGrid.h"

#include <cstdint>

namespace orbivane {

// The walk through a maze: the grid Trail (0 hedge, 2 open, 1 current path, 3 abandoned) and
// the walker, as a grid position and as the model point it stands on.
struct WalkState {
    ByteGrid Trail;
    std::int16_t PosX = 0;
    std::int16_t PosY = 0;
    double PosXf = 0;
    double PosYf = 0;
};

} // namespace orbivane
