#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbivane {

// The text the program prints instead of starting when its arguments ask for the usage
// (--help) or the version (--version); nothing for any other argument, which is ignored.
std::optional<std::string> CommandLineReply(const std::vector<std::string_view>& arguments,
                                            std::string_view version);

} // namespace orbivane
