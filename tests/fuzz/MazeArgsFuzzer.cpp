// The maze tool's command line, split at NUL bytes into arguments: parsed only, the chooser
// is not run. A refusal must be one printable line; an acceptance must keep every bound, and a
// code's or a day's line only what goes with it.
#include "maze/GridSizing.h"
#include "tools/orbivane-maze/MazeToolOptions.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using orbivane::fuzz::Require;

std::vector<std::string_view> splitAtNul(std::string_view input)
{
    std::vector<std::string_view> args;
    if (input.empty())
        return args;
    std::size_t start = 0;
    for (std::size_t nul = input.find('\0'); nul != std::string_view::npos; nul = input.find('\0', start)) {
        args.push_back(input.substr(start, nul - start));
        start = nul + 1;
    }
    args.push_back(input.substr(start));
    return args;
}

// Echoed arguments are quoted with their control characters escaped, so the message stays
// one line on a terminal.
void checkRefusal(const std::string& message)
{
    Require(!message.empty(), "a refused command line says why");
    const bool printable = std::none_of(message.begin(), message.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    Require(printable, "a refusal holds no control character");
}

void checkSize(const orbivane::MazeToolOptions& options)
{
    Require(!std::holds_alternative<std::monostate>(options.size), "an accepted command line has a size");
    if (const auto* grid = std::get_if<orbivane::GridRequest>(&options.size))
        Require(grid->Cols.has_value() && grid->Rows.has_value(), "a grid size has both sides");
    if (const auto* area = std::get_if<orbivane::AreaTwips>(&options.size))
        Require(area->Width > 0 && area->Height > 0, "an area is positive");
    if (options.png)
        Require(std::holds_alternative<orbivane::WindowLayout>(options.size), "a picture has a window layout");
}

// A day's line prints only the day's code: nothing sizes, chooses or draws.
void checkDay(const orbivane::MazeToolOptions& options)
{
    const std::string& day = *options.day;
    bool written = day.size() == 10;
    for (std::size_t i = 0; written && i < day.size(); ++i)
        written = i == 4 || i == 7 ? day[i] == '-' : day[i] >= '0' && day[i] <= '9';
    Require(written, "a day is written YYYY-MM-DD, digits around two dashes");
    Require(!options.code && std::holds_alternative<std::monostate>(options.size) && !options.png && !options.candidates,
            "a day's line takes nothing but the style");
}

// A code's line draws the code's maze: its own style and grid, no candidate tried.
void checkCode(const orbivane::MazeToolOptions& options)
{
    const orbivane::MazeCode& code = *options.code;
    Require(orbivane::IsPlayableGrid(code.Style, code.Cols, code.Rows), "a code names a grid the game draws");
    Require(options.style == code.Style, "a code is drawn in its own style");
    Require(!options.day && !options.candidates && options.seed.empty(), "a code's line chooses nothing");
    Require(std::holds_alternative<orbivane::WindowLayout>(options.size), "a code is drawn in a window layout");
}

void checkAccepted(const orbivane::MazeToolOptions& options)
{
    if (options.day)
        return checkDay(options);
    if (options.code)
        checkCode(options);
    checkSize(options);
    if (options.candidates)
        Require(*options.candidates >= 1 && *options.candidates <= orbivane::MaxCandidates, "candidates are bounded");
    Require(options.budget >= 0 && options.budget <= orbivane::MaxBudgetSeconds, "the budget is bounded");
    Require(options.cellSize > 0 && options.thickness > 0, "cell and thickness are positive");
    const orbivane::PictureOptions& picture = options.picture;
    Require(picture.perspective >= 30 && picture.perspective <= 60, "the perspective is from 30 to 60");
    Require(picture.height > 0, "the hedge height is positive");
    Require(picture.divisors.R > 0 && picture.divisors.G > 0 && picture.divisors.B > 0, "the divisors are positive");
    Require(!options.png || !options.png->empty(), "a picture has a file name");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> args = splitAtNul({reinterpret_cast<const char*>(data), size});
    const auto parsed = orbivane::ParseMazeToolOptions(args);
    if (const auto* refusal = std::get_if<std::string>(&parsed))
        checkRefusal(*refusal);
    else
        checkAccepted(std::get<orbivane::MazeToolOptions>(parsed));
    return 0;
}
