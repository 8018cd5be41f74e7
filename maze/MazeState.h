#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "maze/MazeStyle.h"
#include "maze/StackRecord.h"

#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace orbivane {

// The maze, its walk and the settings they are drawn with, owned by the main window and passed
// by reference to the drivers and the play code.
struct MazeState {
    // From the settings.
    double CellSize = 0.3;       // cell pitch on screen, inches
    double HedgeHeight = 4.0;    // model units
    double HedgeThickness = 0.3; // model units
    std::int16_t PerspectiveValue = 30;
    double DepthAngleDeg = 62.0; // always 92 - PerspectiveValue once a maze is made

    // The grid.
    GridDims Dims;
    ByteGrid Page;  // the maze: 0 hedge, 2 open, 1 solution route
    ByteGrid Trail; // the walk: 0 hedge, 2 open, 1 current path, 3 abandoned
    std::vector<StackRecord> Stack;

    // The walker.
    std::int16_t PosX = 0;
    std::int16_t PosY = 0;
    double PosXf = 0;
    double PosYf = 0;

    std::string Seed; // the seed text of the next new maze

    double Sqrt3 = std::numbers::sqrt3;
};

} // namespace orbivane
