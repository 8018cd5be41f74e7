#include "windows/CommandLine.h"

namespace orbivane {

std::optional<std::string> CommandLineReply(const std::vector<std::string_view>& arguments,
                                            std::string_view version)
{
    for (const std::string_view argument : arguments) {
        if (argument == "--version")
            return "orbivane " + std::string(version) + "\n";
        if (argument == "--help")
            return "Usage: orbivane [--help | --version]\n"
                   "Walk random mazes drawn in perspective; any other argument is ignored.\n";
    }
    return std::nullopt;
}

} // namespace orbivane
