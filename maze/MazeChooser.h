#pragma once

#include "maze/ByteGrid.h"
#include "maze/DigitGenerator.h"
#include "maze/GridDims.h"
#include "maze/MazeCarver.h"
#include "maze/SecondsClock.h"
#include "maze/StackRecord.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orbivane {

struct MazeChoice {
    Digits digits{};          // the chosen candidate's digits
    SolveResult route;        // its route, from the final solve
    long long candidates = 0; // how many candidates were tried
};

// Tries candidates from the seed's mixed digits onward until budgetSeconds have passed on the
// clock (or the clock passed midnight) and leaves the best one, solved, in Page. At least one
// candidate is tried. Page and Stack are resized to the grid if they do not fit it.
MazeChoice ChooseSquareMaze(std::string_view seed, const GridDims& dims, ByteGrid& Page, std::vector<StackRecord>& Stack,
                            double budgetSeconds, SecondsClock& clock);
MazeChoice ChooseHexMaze(std::string_view seed, const GridDims& dims, ByteGrid& Page, std::vector<StackRecord>& Stack,
                         double budgetSeconds, SecondsClock& clock);
// How a choice runs: how many workers share the candidates out, and when they stop.
struct ChooserRun {
    int workers = 1;
    // Exactly this many candidates when set; otherwise until budgetSeconds have passed on the
    // clock (or it passed midnight), as ChooseMaze above.
    std::optional<long long> candidates;
    double budgetSeconds = 0.25;
    SecondsClock* clock = nullptr;
};

// The workers a choice uses unless told otherwise: the machine's hardware threads, 1 to 8.
int DefaultChooserWorkers();

// The choice of ChooseMaze shared out among run.workers threads, the caller's one of them.
// The candidates tried are always the counter steps 0..N-1 and the choice among them is the
// same rule, so the same N gives the same maze whatever the number of workers. Each worker
// finishes the candidate it holds and no worker outlives the call. With one worker and a
// budget, it is ChooseMaze itself. Threads the system refuses are done without.
MazeChoice ChooseMaze(MazeStyle style, std::string_view seed, const GridDims& dims, ByteGrid& Page,
                      std::vector<StackRecord>& Stack, const ChooserRun& run);

// Page and Stack resized to the grid where they do not fit it.
void FitChooserGrids(const GridDims& dims, ByteGrid& Page, std::vector<StackRecord>& Stack);

// Carves and solves one candidate, the chosen one, into Page; the grids are fitted as above.
SolveResult MakeChosenMaze(MazeStyle style, const GridDims& dims, const Digits& digits, ByteGrid& Page,
                           std::vector<StackRecord>& Stack);

MazeChoice ChooseMaze(MazeStyle style, std::string_view seed, const GridDims& dims, ByteGrid& Page,
                      std::vector<StackRecord>& Stack, double budgetSeconds, SecondsClock& clock);

} // namespace orbivane
