/*
 * Makes a new maze either from a wanted code or by sizing a grid to the drawing area and choosing
 * one from the seed. Both paths fit the page and stack to the grid before carving, and both record
 * the resulting code in the maze.
 */
#include "maze/NewMazeSequence.h"

#include "maze/MazeChooser.h"

#include <utility>

namespace orbivane {

namespace {

void fitMaze(Maze& maze, const GridDims& dims)
{
    maze.Dims = dims;
    maze.Page.resize(dims.MaxY, dims.MaxX);
    // assign resets every record as well as sizing the stack to CellCount + 1.
    maze.Stack.assign(static_cast<std::size_t>(dims.CellCount) + 1, StackRecord{});
}

} // namespace

bool MakeMazeFromCode(Maze& maze, const MazeCode& code)
{
    const auto dims = GridDims::fromCells(code.Style, code.Cols, code.Rows);
    if (!dims)
        return false;
    fitMaze(maze, *dims);
    MakeChosenMaze(code.Style, *dims, code.Chosen, maze.Page, maze.Stack);
    maze.Code = code;
    return true;
}

bool RunNewMazeSequence(Maze& maze, HedgeSettings& settings, MazeStyle style, AreaTwips area, SecondsClock& clock,
                        double budgetSeconds, int workers)
{
    // exchange clears Wanted even when its style differs, so a code of another style is dropped
    // rather than kept for later.
    if (const auto wanted = std::exchange(maze.Wanted, std::nullopt); wanted && wanted->Style == style) {
        if (!MakeMazeFromCode(maze, *wanted))
            return false;
        settings.DepthAngleDeg = 92 - settings.PerspectiveValue;
        return true;
    }
    const CellCounts counts = SizeGrid(style, area, settings.CellSize, settings.HedgeThickness);
    const auto dims = GridDims::fromCells(style, counts.Cols, counts.Rows);
    if (!dims)
        return false;

    // This is set only after the dimensions are accepted, so a failed call leaves the settings
    // alone. For example, a perspective of 30 gives 62 degrees.
    settings.DepthAngleDeg = 92 - settings.PerspectiveValue;
    fitMaze(maze, *dims);
    const MazeChoice choice =
        ChooseMaze(style, maze.Seed, *dims, maze.Page, maze.Stack, ChooserRun{workers, std::nullopt, budgetSeconds, &clock});
    maze.Code = {style, dims->Cols, dims->Rows, choice.digits};
    return true;
}

} // namespace orbivane
