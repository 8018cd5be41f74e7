#pragma once

#include "maze/SecondsClock.h"
#include "tools/orbivane-maze/MazeToolOptions.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace orbivane {

// Exit status of the maze tool for a command line it refuses.
inline constexpr int BadUsage = 2;

// Runs orbivane-maze with its arguments (without the program name): prints the chosen maze
// on out, or one line naming the problem on err with exit status 2, a failed write to out
// included. The clock measures the chooser's budget.
int RunMazeTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, SecondsClock& clock);

// Why --candidates asks for more work than the tool takes on this grid (empty when it does not):
// candidates x cols x rows is bounded by MaxCandidateCells.
std::string CandidateWorkProblem(const MazeToolOptions& options, const GridDims& dims);

// The line for output that did not reach its file, with the system's reason when errorNumber
// gives one.
std::string CannotWriteOutput(int errorNumber);

} // namespace orbivane
