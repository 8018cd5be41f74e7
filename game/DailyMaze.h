#pragma once

#include "maze/MazeCode.h"

#include <string>
#include <string_view>

namespace orbivane {

// How many candidates the day's maze is chosen from: a count, not a time, so every machine
// gets the same maze.
inline constexpr long long DailyCandidates = 20'000;

// The maze of a day ("2026-12-13") in a style: chosen from the date among exactly
// DailyCandidates candidates, on the grid the small window gives with the cell pitch and
// hedge thickness given (the game's defaults). The seed text is the date without its dashes,
// "20261213": only the first eight characters of a seed count, and "2026-12-" would give
// every day of a month the same maze.
std::string DailySeed(std::string_view isoDate);
MazeCode DailyMazeCode(MazeStyle style, std::string_view isoDate, double cellSizeInches, double hedgeThickness,
                       int workers = 1);

} // namespace orbivane
