#pragma once

#include "game/SavedWalk.h"
#include "game/WalkState.h"
#include "maze/Maze.h"
#include "render/StyleKit.h"

#include <string>
#include <string_view>

namespace orbivane {

// A walk as the moves that rebuild it from the start, one digit per step: the index of its
// direction in the kit's step table. Along the path from the start to the walker, every
// abandoned branch is gone into and come back from, so the moves are at most two per cell
// whatever way the walk wandered.
std::string WalkMoves(const WalkState& walk, const Maze& maze, const StyleKit& kit);

// Why moves are not a walk of the maze, or empty when they are: each must be a direction of
// the kit, open, inside the maze and short of the exit, and there are at most two per cell.
std::string CheckMoves(const Maze& maze, const StyleKit& kit, double hedgeThickness, std::string_view moves);

// Why a kept walk cannot be taken up, or empty when it can: its maze is made from its code
// and its moves are checked on it.
std::string CheckSavedWalk(const SavedWalk& walk);

// A fresh walk of the maze with the moves taken; the moves must have passed CheckMoves.
void ReplayMoves(WalkState& walk, const Maze& maze, const StyleKit& kit, double hedgeThickness, std::string_view moves);

} // namespace orbivane
