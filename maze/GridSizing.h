#pragma once

#include "maze/MazeStyle.h"

namespace orbivane {

// The drawing area available for the maze, in twips (1440 per inch).
struct AreaTwips {
    double Width = 0;
    double Height = 0;
};

struct CellCounts {
    long long Cols = 0;
    long long Rows = 0;
};

// The grids a style's sizing can give in the game, bounds included.
struct GridRange {
    int MinCols = 0;
    int MaxCols = 0;
    int MinRows = 0;
    int MaxRows = 0;
};

// How many cells fit the drawing area with a cell pitch of cellSizeInches and the given
// hedge thickness. Never below the style's minimum; an even honeycomb count drops by one.
// The counts are wide so the caller can refuse a grid too large for 16-bit dimensions.
CellCounts SizeGrid(MazeStyle style, AreaTwips area, double cellSizeInches, double hedgeThickness);

// The grids the game draws in a style, from the smallest to the largest its sizing gives.
GridRange PlayableGrid(MazeStyle style);
// A grid the game draws: inside the style's range, with a column count the style takes.
bool IsPlayableGrid(MazeStyle style, long long cols, long long rows);

} // namespace orbivane
