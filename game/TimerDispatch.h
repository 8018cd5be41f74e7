#pragma once

#include "render/DriverHost.h"
#include "render/MazeWindowState.h"

namespace orbivane {

// One tick of the drawing timer: one slice of the driver of the style the host shows (a new
// driver when the style changed). True when the run wants another tick.
bool TimerTick(MazeWindowState& state, DriverHost& host);

// Starts a drawing run as a repaint does and runs its slices one after the other until the
// driver wants no more ticks. Returns the number of slices.
int RunDrawingToEnd(MazeWindowState& state, DriverHost& host);

} // namespace orbivane
