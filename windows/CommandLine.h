#pragma once

#include "maze/MazeCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbivane {

// What the program's arguments ask for, read before any window exists.
struct CommandLine {
    std::optional<std::string> reply; // the usage or the version: printed, and nothing starts
    std::optional<std::string> error; // one line for stderr: nothing starts, status 2
    std::optional<MazeCode> maze;     // --maze CODE: the first maze
};

// --help and --version win wherever they stand; --maze CODE (or --maze=CODE) names the first
// maze; any other argument is ignored.
CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments, std::string_view version);

} // namespace orbivane
