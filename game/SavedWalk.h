#pragma once

#include "maze/MazeCode.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace orbivane {

// A walk kept for the next start: its maze, its moves (see WalkMoves), its time and what the
// records judge it by.
struct SavedWalk {
    MazeCode code;
    std::string moves;
    std::int64_t elapsedMs = 0;
    int steps = 0;
    int hints = 0;
    bool solutionShown = false;

    friend bool operator==(const SavedWalk&, const SavedWalk&) = default;
};

// The longest time a kept walk may hold: a walk of days; a longer one is kept at this.
inline constexpr std::int64_t MaxKeptWalkMs = 100LL * 3600 * 1000;

// The most a kept walk's text may hold: a code, the figures and two moves a cell of the
// largest grid.
inline constexpr std::size_t MaxSavedWalkChars = 8192;

// "C24x18-22872397 4200 12 0 0 0120...": the code, the time in milliseconds, the steps, the
// hints, 1 when the solution was shown, and the moves.
std::string SavedWalkText(const SavedWalk& walk);

// The walk a text holds, or why it holds none. The moves are only read here; whether they
// walk the maze is for ReplayMoves to say.
std::variant<SavedWalk, std::string> ReadSavedWalk(std::string_view text);

} // namespace orbivane
