#pragma once

#include "render/View.h"

namespace orbivane {

// The main window's client area in its two layouts, in logical pixels: the frame's side
// columns are 40 wide and its two bottom bars 21 high each.
inline constexpr WindowGeometry SmallWindow{780, 585, 40, 21, 21};
inline constexpr WindowGeometry LargeWindow{1000, 750, 40, 21, 21};

} // namespace orbivane
