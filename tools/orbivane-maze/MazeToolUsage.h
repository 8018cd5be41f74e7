#pragma once

#include <string>

namespace orbivane {

// What orbivane-maze --help prints: the synopsis, then one line per option with its bounds.
std::string MazeToolUsage();

} // namespace orbivane
