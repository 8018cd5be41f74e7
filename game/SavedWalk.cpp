/*
 * Writes a kept walk as six space-separated fields and reads it back, giving either the walk or a
 * sentence that names the first field that is wrong. Reading checks the total length, splits the
 * text into at most seven fields so that any extra text shows up as a seventh, and then checks the
 * fields in order, from the code to the moves.
 */
#include "game/SavedWalk.h"

#include "game/MazeCodeText.h"

#include <charconv>
#include <vector>

namespace orbivane {

namespace {

// Bounds the steps and the hints.
constexpr int MaxCount = 100'000'000;

std::vector<std::string_view> fields(std::string_view text)
{
    std::vector<std::string_view> out;
    // Six fields are wanted, so splitting stops at a seventh: that is enough to refuse the text
    // without splitting the rest of a long input.
    while (out.size() < 7) {
        const std::size_t space = text.find(' ');
        out.push_back(text.substr(0, space));
        if (space == std::string_view::npos)
            break;
        text.remove_prefix(space + 1);
    }
    return out;
}

// A plain decimal count from 0 to most, with no sign, blank or leading zero.
template <class T>
bool readCount(std::string_view text, T most, T& value)
{
    // from_chars accepts a leading '-' for a signed T, so "-5" parses as -5. The value >= 0 test
    // then refuses it.
    if (text.empty() || text.size() > 12 || (text.size() > 1 && text.front() == '0'))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0 && value <= most;
}

} // namespace

std::string SavedWalkText(const SavedWalk& walk)
{
    return MazeCodeText(walk.code) + ' ' + std::to_string(walk.elapsedMs) + ' ' + std::to_string(walk.steps) + ' ' +
           std::to_string(walk.hints) + ' ' + (walk.solutionShown ? '1' : '0') + ' ' + walk.moves;
}

std::variant<SavedWalk, std::string> ReadSavedWalk(std::string_view text)
{
    if (text.size() > MaxSavedWalkChars)
        return "the kept walk is longer than " + std::to_string(MaxSavedWalkChars) + " characters";
    const std::vector<std::string_view> parts = fields(text);
    if (parts.size() != 6)
        return std::string("the kept walk is not a code, a time, three counts and moves");
    SavedWalk walk;
    const MazeCodeReading code = ReadMazeCode(parts[0]);
    // A code that reads but whose text is not the same length as the game's own writing of it is
    // refused.
    if (!code.code || parts[0].size() != MazeCodeText(*code.code).size())
        return "the kept walk's maze code: " + (code.code ? std::string("not as the game writes it") : code.reason);
    walk.code = *code.code;
    if (!readCount(parts[1], MaxKeptWalkMs, walk.elapsedMs))
        return std::string("the kept walk's time is not a number of milliseconds");
    // A kept walk has at least one step, while its hints may be 0.
    if (!readCount(parts[2], MaxCount, walk.steps) || walk.steps < 1 || !readCount(parts[3], MaxCount, walk.hints))
        return std::string("the kept walk's steps or hints are not counts");
    // Only the exact texts "0" and "1" are accepted.
    if (parts[4] != "0" && parts[4] != "1")
        return std::string("the kept walk's solution mark is not 0 or 1");
    walk.solutionShown = parts[4] == "1";
    walk.moves = std::string(parts[5]);
    // An empty moves field comes from a trailing space.
    if (walk.moves.empty())
        return std::string("the kept walk has no moves");
    return walk;
}

} // namespace orbivane
