/*
 * Derives the maze of a day: the date without its dashes seeds the maze chooser on the grid that
 * the small window's drawing area gives, and the code is made from the style, that grid and the
 * chosen digits.
 */
#include "game/DailyMaze.h"

#include "maze/Maze.h"
#include "maze/MazeChooser.h"
#include "render/DriverSlices.h"
#include "render/WindowSizes.h"

namespace orbivane {

std::string DailySeed(std::string_view isoDate)
{
    std::string seed;
    // Only dashes are dropped; any other character is kept as given.
    for (const char c : isoDate)
        if (c != '-')
            seed += c;
    return seed;
}

MazeCode DailyMazeCode(MazeStyle style, std::string_view isoDate, double cellSizeInches, double hedgeThickness,
                       int workers)
{
    const CellCounts counts = SizeGrid(style, DrawingAreaTwips(SmallWindow), cellSizeInches, hedgeThickness);
    const auto dims = GridDims::fromCells(style, counts.Cols, counts.Rows);
    if (!dims)
        return {}; // the small window's grid always fits; nothing else reaches here
    // A scratch maze whose page and stack the chooser fills; only the chosen digits are kept.
    Maze maze;
    const MazeChoice choice =
        ChooseMaze(style, DailySeed(isoDate), *dims, maze.Page, maze.Stack, ChooserRun{workers, DailyCandidates});
    return {style, dims->Cols, dims->Rows, choice.digits};
}

} // namespace orbivane
