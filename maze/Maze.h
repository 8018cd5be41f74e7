#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "maze/MazeCode.h"
#include "maze/StackRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace orbivane {

// One maze: its grid (0 hedge, 2 open, 1 solution route), the stack its carver and solver
// share, its code, and what the next new maze is made from: the seed text, or a code.
struct Maze {
    GridDims Dims;
    ByteGrid Page;
    std::vector<StackRecord> Stack;
    MazeCode Code; // of the maze in Page, once one is made
    std::string Seed;
    std::optional<MazeCode> Wanted; // the next new maze is this one rather than one from Seed
};

} // namespace orbivane
