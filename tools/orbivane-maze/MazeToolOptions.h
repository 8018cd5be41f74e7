#pragma once

#include "maze/GridDims.h"
#include "maze/GridSizing.h"
#include "maze/MazeChooser.h"
#include "maze/MazeCode.h"
#include "render/MazePalette.h"
#include "maze/MazeStyle.h"
#include "render/View.h"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orbivane {

// Bounds on the chooser's work, so that no command line runs for hours.
inline constexpr int MaxBudgetSeconds = 60;
inline constexpr long long MaxCandidates = 10'000'000;
// Threads beyond the machine's own only take turns.
inline constexpr int MaxWorkers = 64;
// A candidate costs up to about 65 ns a cell on a 2-core machine, so this keeps --candidates
// (candidates x cols x rows) within half a minute, leaving room for a machine that is busy.
inline constexpr long long MaxCandidateCells = 500'000'000;
// The grid's 16-bit sizes keep one candidate, always carved under --budget, near 2 ms and
// its grids under a megabyte.
inline constexpr long long MaxGridCells = std::numeric_limits<decltype(GridDims::CellCount)>::max();

struct GridRequest {
    std::optional<long long> Cols;
    std::optional<long long> Rows;
};

// The main window's client area of one of its two layouts.
struct WindowLayout {
    WindowGeometry geometry;
};

struct PictureOptions {
    int perspective = 30; // depth scroll bar position, 30..60
    double height = 4.0;  // hedge height
    RampDivisors divisors;
    bool solution = false;
};

struct MazeToolOptions {
    MazeStyle style = MazeStyle::Classic;
    std::variant<std::monostate, GridRequest, AreaTwips, WindowLayout> size;
    std::optional<std::string> png; // where to write the picture; "-" for stdout
    PictureOptions picture;
    std::string seed;
    std::optional<long long> candidates;
    double budget = 0.25;
    int workers = DefaultChooserWorkers(); // as the game
    double cellSize = 0.3;
    double thickness = 0.3;
    std::optional<MazeCode> code;   // draw exactly this maze rather than choose one
    std::optional<std::string> day; // print the code of this day's maze, "YYYY-MM-DD"

    // The picture goes to stdout, which then carries nothing else.
    bool pictureOnStdout() const { return png && *png == "-"; }
};

// The options of a command line, or an error message naming the first problem.
std::variant<MazeToolOptions, std::string> ParseMazeToolOptions(std::span<const std::string_view> args);

} // namespace orbivane
