#pragma once

#include "render/Canvas.h"
#include "render/DrawingRun.h"
#include "render/VirtualKeys.h"
#include "maze/MazeState.h"
#include "play/SoundCues.h"
#include "render/StyleKit.h"
#include "render/View.h"

namespace orbivane {

enum class KeyOutcome {
    Ignored,  // not a key of the walk now: it goes on to the rest of the window
    Consumed, // taken by the walk (a step, or a refused step)
    Beep,     // taken, with the system beep: no such direction in this style
};

// One key press of the walk: only a finished drawing with no solution shown and the exit not
// yet reached is walked. A step plays the step sound, marks Trail and draws one path line; a
// step back repaints its line as abandoned; a refused step only bumps.
KeyOutcome HandleWalkKey(MazeState& maze, DrawingRun& run, const View& view, const StyleKit& kit, int virtualKey,
                         Canvas& canvas, SoundCues& sounds);

// Back to the start: the maze stays, the walk and the solution go, and a redraw is asked for.
void EraseWalk(MazeState& maze, DrawingRun& run, const StyleKit& kit);

} // namespace orbivane
