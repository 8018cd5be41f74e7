#pragma once

#include "maze/ByteGrid.h"
#include "maze/CandidateGrid.h"
#include "maze/DigitGenerator.h"
#include "maze/GridDims.h"
#include "maze/StackRecord.h"

#include <span>

namespace orbivane {

struct SolveResult {
    int length = 0; // route cells, start and end included
    int score = 0;  // border and route-facing hedges along the route
};

// The carvers fill Page (sized MaxY x MaxX) with the perfect maze of the digits, the entrance
// link marked 1 and the exit link 2. Stack holds at least CellCount + 1 records.
void CarveSquare(const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack);
void CarveHex(const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack);

// The solvers mark the route from the start cell out through the exit link with 1 and
// return its length and score.
SolveResult SolveSquare(const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack);
SolveResult SolveHex(const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack);

void Carve(MazeStyle style, const GridDims& dims, const Digits& digits, ByteGrid& Page, std::span<StackRecord> Stack);
SolveResult Solve(MazeStyle style, const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack);

// The same in a candidate grid, which the chooser reuses from one candidate to the next
// (the calls on a page copy it in and out of one). The grid is fitted to dims.
void CarveCandidate(MazeStyle style, const GridDims& dims, const Digits& digits, CandidateGrid& Grid,
                    std::span<StackRecord> Stack);
SolveResult SolveCandidate(MazeStyle style, const GridDims& dims, CandidateGrid& Grid, std::span<StackRecord> Stack);

} // namespace orbivane
