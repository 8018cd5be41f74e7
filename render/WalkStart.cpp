/*
 * Resets a walk: every non-hedge cell of the page becomes Open in the trail, which wipes earlier
 * route marks, and the walker goes to the style's start cell.
 */
#include "render/WalkStart.h"

namespace orbivane {

void ResetWalk(MazeState& state, const StyleKit& kit)
{
    const auto* page = state.Page.data();
    auto* trail = state.Trail.data();
    for (std::size_t i = 0; i < state.Page.size(); ++i)
        trail[i] = page[i] != cell::Hedge ? cell::Open : cell::Hedge;

    const GridCell start = kit.startCell();
    const ModelXY centre = kit.startCentre(state.HedgeThickness);
    state.PosX = static_cast<std::int16_t>(start.x);
    state.PosY = static_cast<std::int16_t>(start.y);
    state.PosXf = centre.x;
    state.PosYf = centre.y;
    // The start cell is the route's first cell, indexed row y then column x.
    state.Trail(state.PosY, state.PosX) = cell::Route;
}

} // namespace orbivane
