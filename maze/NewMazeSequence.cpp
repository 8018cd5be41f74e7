#include "maze/NewMazeSequence.h"

#include "maze/MazeChooser.h"

namespace orbivane {

bool RunNewMazeSequence(MazeState& state, MazeStyle style, AreaTwips area, SecondsClock& clock, double budgetSeconds)
{
    const CellCounts counts = SizeGrid(style, area, state.CellSize, state.HedgeThickness);
    const auto dims = GridDims::fromCells(style, counts.Cols, counts.Rows);
    if (!dims)
        return false;

    state.DepthAngleDeg = 92 - state.PerspectiveValue;
    state.Dims = *dims;
    state.Page.resize(dims->MaxY, dims->MaxX);
    state.Trail.resize(dims->MaxY, dims->MaxX);
    state.Stack.assign(static_cast<std::size_t>(dims->CellCount) + 1, StackRecord{});
    ChooseMaze(style, state.Seed, *dims, state.Page, state.Stack, budgetSeconds, clock);
    return true;
}

} // namespace orbivane
