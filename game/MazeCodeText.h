#pragma once

#include "maze/MazeCode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orbivane {

// The most of a code's text that is read; a longer text is refused unread.
inline constexpr std::size_t MaxMazeCodeChars = 64;

// Why a text is not a maze code, for a message in the reader's language.
enum class MazeCodeProblem { None, Empty, TooLong, Form, Style, Grid, Digits };

struct MazeCodeReading {
    std::optional<MazeCode> code;
    MazeCodeProblem problem = MazeCodeProblem::None;
    std::string reason; // in English, on one line
    MazeStyle style = MazeStyle::Classic; // the style read, for a grid it does not draw
};

// A code as players share it: the style's stored letter, the grid and the eight digits in
// the order the maze tool prints them, "C24x18-22872397".
std::string MazeCodeText(const MazeCode& code);

// Reads a code typed, pasted or stored: lower case and surrounding blanks are taken, and any
// other text is refused with its reason. A code of a grid the game does not draw is refused.
MazeCodeReading ReadMazeCode(std::string_view text);

// "'text' is not a maze code: reason", the text cut and its control characters escaped.
std::string MazeCodeRefusal(std::string_view text, const MazeCodeReading& reading);

} // namespace orbivane
