// A maze code as a player types, pastes or keeps it. A code read names a grid the game draws
// and is written back to a text that reads to the same code; a refusal says why, and the line
// that shows it stays one bounded line whatever was pasted.
#include "game/MazeCodeText.h"
#include "maze/GridSizing.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using orbivane::fuzz::Require;

// The text is shown cut to MaxMazeCodeChars, each byte escaped to at most four characters, and
// the reasons are short sentences.
constexpr std::size_t MaxReasonChars = 120;
constexpr std::size_t MaxRefusalChars = 4 * orbivane::MaxMazeCodeChars + MaxReasonChars + 40;

bool printable(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

void checkCode(const orbivane::MazeCodeReading& reading)
{
    const orbivane::MazeCode& code = *reading.code;
    Require(reading.problem == orbivane::MazeCodeProblem::None && reading.reason.empty(), "a code read has no problem");
    Require(orbivane::IsPlayableGrid(code.Style, code.Cols, code.Rows), "a code read names a grid the game draws");
    Require(std::ranges::all_of(code.Chosen, [](auto digit) { return digit <= 9; }), "a code's digits are digits");
    const std::string written = orbivane::MazeCodeText(code);
    Require(written.size() <= orbivane::MaxMazeCodeChars, "a code written is within the length read");
    const orbivane::MazeCodeReading again = orbivane::ReadMazeCode(written);
    Require(again.code == reading.code, "a code read is written back to a text that reads to it");
}

void checkRefusal(std::string_view text, const orbivane::MazeCodeReading& reading)
{
    Require(reading.problem != orbivane::MazeCodeProblem::None, "a refusal names its problem");
    Require(!reading.reason.empty(), "a refusal says why");
    Require(reading.reason.size() <= MaxReasonChars, "a refusal's reason is short");
    const std::string refusal = orbivane::MazeCodeRefusal(text, reading);
    Require(printable(refusal), "a refusal holds no control character");
    Require(refusal.size() <= MaxRefusalChars, "a refusal is bounded whatever the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const orbivane::MazeCodeReading reading = orbivane::ReadMazeCode(text);
    if (reading.code)
        checkCode(reading);
    else
        checkRefusal(text, reading);
    return 0;
}
