/*
 * Runs a style's drawing in slices, and makes a new driver when there is none or the style shown
 * has changed.
 */
#include "game/TimerDispatch.h"

namespace orbivane {

bool TimerTick(MazeWindowState& state, DriverHost& host)
{
    const StyleKit& kit = host.kit();
    if (!state.Driver || state.Driver->style() != kit.style())
        state.Driver = kit.makeDriver();
    // Cleared before every slice, so the run goes on only when the slice asks for another tick.
    state.TickWanted = false;
    state.Driver->slice(state, host);
    return state.TickWanted;
}

int RunDrawingToEnd(MazeWindowState& state, DriverHost& host)
{
    state.Run.restart();
    int slices = 1;
    while (TimerTick(state, host))
        ++slices;
    return slices;
}

} // namespace orbivane
