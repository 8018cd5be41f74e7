#pragma once

#include "maze/MazeState.h"
#include "render/StyleKit.h"

namespace orbivane {

// Trail = the open positions of Page, the walker on the style's start cell.
void ResetWalk(MazeState& state, const StyleKit& kit);

} // namespace orbivane
