#include "maze/NewMazeSequence.h"

#include "maze/MazeChooser.h"

namespace orbivane {

bool RunNewMazeSequence(Maze& maze, HedgeSettings& settings, MazeStyle style, AreaTwips area, SecondsClock& clock,
                        double budgetSeconds)
{
    const CellCounts counts = SizeGrid(style, area, settings.CellSize, settings.HedgeThickness);
    const auto dims = GridDims::fromCells(style, counts.Cols, counts.Rows);
    if (!dims)
        return false;

    settings.DepthAngleDeg = 92 - settings.PerspectiveValue;
    maze.Dims = *dims;
    maze.Page.resize(dims->MaxY, dims->MaxX);
    maze.Stack.assign(static_cast<std::size_t>(dims->CellCount) + 1, StackRecord{});
    ChooseMaze(style, maze.Seed, *dims, maze.Page, maze.Stack, budgetSeconds, clock);
    return true;
}

} // namespace orbivane
