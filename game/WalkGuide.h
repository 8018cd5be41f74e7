#pragma once

#include "game/WalkState.h"
#include "maze/Maze.h"
#include "render/StyleKit.h"

#include <optional>

namespace orbivane {

// The steps of the shortest way out of a maze: from the start cell through the exit, the step
// out included.
int ShortestRouteSteps(const Maze& maze, const StyleKit& kit);

// The direction (an index of the kit's step table) of the next step on the way from the
// walker to the exit, on the route or off it; none when there is no way out from there.
std::optional<int> NextStepTowardsExit(const Maze& maze, const WalkState& walk, const StyleKit& kit);

} // namespace orbivane
