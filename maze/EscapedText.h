#pragma once

#include <string>
#include <string_view>

namespace orbivane {

// The text with the backslash and every control character written as a C escape (\n, \t,
// \x1b...), so an error message that shows it stays on one line and reads back unambiguously.
std::string EscapedText(std::string_view text);

// A command-line word as an error message echoes it: escaped, in single quotes.
std::string QuotedArgument(std::string_view word);

} // namespace orbivane
