#pragma once

#include "render/StyleKit.h"

namespace orbivane {

// The kit of a style; kits live as long as the program.
const StyleKit& KitFor(MazeStyle style);

} // namespace orbivane
