#pragma once

#include "maze/GridDims.h"
#include "maze/Maze.h"
#include "game/SoundCues.h"
#include "game/WalkState.h"
#include "render/Canvas.h"
#include "render/DrawingRun.h"
#include "render/StyleKit.h"
#include "render/View.h"
#include "render/VirtualKeys.h"

namespace orbivane {

enum class KeyOutcome {
    Ignored,  // not a key of the walk now: it goes on to the rest of the window
    Consumed, // taken by the walk (a step, or a refused step)
    Beep,     // taken, with the system beep: no such direction in this style
};

// Where a walk's steps go and how they are drawn and heard.
struct WalkScene {
    const GridDims& dims;
    const View& view;
    const StyleKit& kit;
    Canvas& canvas;
    SoundCues& sounds;
};

// What one step in a direction did to the walk.
struct WalkStep {
    enum class Kind {
        Blocked, // a hedge or the border: the walker stays
        Forward, // onto a cell not on the path
        Back,    // onto the path's cell before: the cell left is abandoned
        Out,     // through the exit
    };
    Kind kind = Kind::Blocked;
    ModelXY from;
    ModelXY to; // where the walker's line ends; for Out, where it stood
};

// Trail = the open positions of the maze's Page, the walker on the style's start cell.
void StartWalk(WalkState& walk, const Maze& maze, const StyleKit& kit, double hedgeThickness);

// One key press of the walk: only a finished drawing with no solution shown and the exit not
// yet reached is walked. A step plays the step sound, marks Trail and draws one path line; a
// step back repaints its line as abandoned; a refused step only bumps.
KeyOutcome HandleWalkKey(WalkState& walk, DrawingRun& run, const WalkScene& scene, int virtualKey);

// One step of the walk in a direction of the kit's step table, on Trail alone: nothing is
// drawn or heard.
WalkStep TakeWalkStep(WalkState& walk, const GridDims& dims, const StyleKit& kit, int direction);

// Back to the start: the maze stays, the walk and the solution go, and a redraw is asked for.
void EraseWalk(WalkState& walk, DrawingRun& run, const Maze& maze, const StyleKit& kit, double hedgeThickness);

} // namespace orbivane
