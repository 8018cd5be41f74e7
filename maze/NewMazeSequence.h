#pragma once

#include "maze/GridSizing.h"
#include "maze/HedgeSettings.h"
#include "maze/Maze.h"
#include "maze/SecondsClock.h"

namespace orbivane {

// The chooser's time budget for one new maze.
inline constexpr double ChooserBudgetSeconds = 0.25;

// Makes a new maze of the style fitted to the drawing area: sizes the grid with the settings'
// cell pitch and thickness and chooses the maze from Seed; the depth angle follows the stored
// perspective. A wanted code of the style is made instead, at its own grid, and is used up.
// Returns false, with everything untouched, when the area asks for a grid too large for
// 16-bit dimensions.
// The chooser shares its candidates out among `workers` threads.
bool RunNewMazeSequence(Maze& maze, HedgeSettings& settings, MazeStyle style, AreaTwips area, SecondsClock& clock,
                        double budgetSeconds = ChooserBudgetSeconds, int workers = 1);

// Makes the maze a code names, at its own grid; false, with the maze untouched, for a grid
// that does not fit 16-bit dimensions.
bool MakeMazeFromCode(Maze& maze, const MazeCode& code);

} // namespace orbivane
