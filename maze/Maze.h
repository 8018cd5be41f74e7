#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "maze/StackRecord.h"

#include <string>
#include <vector>

namespace orbivane {

// One maze: its grid (0 hedge, 2 open, 1 solution route), the stack its carver and solver
// share, and the seed text of the next new maze.
struct Maze {
    GridDims Dims;
    ByteGrid Page;
    std::vector<StackRecord> Stack;
    std::string Seed;
};

} // namespace orbivane
