#pragma once

#include "maze/GridSizing.h"
#include "maze/MazeState.h"
#include "maze/SecondsClock.h"

namespace orbivane {

// The chooser's time budget for one new maze.
inline constexpr double ChooserBudgetSeconds = 0.25;

// Makes a new maze of the style fitted to the drawing area: sizes the grid and chooses the
// maze from Seed; Trail gets the grid's size, for the walk to start on. Returns false, with
// the state untouched, when the area asks for a grid too large for 16-bit dimensions.
bool RunNewMazeSequence(MazeState& state, MazeStyle style, AreaTwips area, SecondsClock& clock,
                        double budgetSeconds = ChooserBudgetSeconds);

} // namespace orbivane
