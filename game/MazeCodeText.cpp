/*
 * Writes a maze code as players share it, reads one back, and words a refusal. ReadMazeCode checks
 * the length, trims the blanks, then reads the style letter, the columns, an x, the rows, a dash
 * and the digits, and stops at the first problem with its kind and an English reason. The grid is
 * checked only after the whole form has been read. MazeCodeRefusal quotes the text, cut without
 * splitting a character.
 */
#include "game/MazeCodeText.h"

#include "game/StyleKits.h"
#include "maze/EscapedText.h"
#include "maze/GridSizing.h"

#include <algorithm>
#include <charconv>

namespace orbivane {

namespace {

bool isBlank(char c)
{
    // Only these four characters count as blanks.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first character of a UTF-8 text, whole.
std::string_view firstChar(std::string_view text)
{
    std::size_t n = 1;
    // UTF-8 continuation bytes have the form 10xxxxxx; at most four bytes are taken, so a
    // malformed run gives no more than one character's worth.
    while (n < text.size() && n < 4 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return text.substr(0, n);
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

MazeCodeReading refused(MazeCodeProblem problem, std::string reason)
{
    return {std::nullopt, problem, std::move(reason)};
}

// The styles' letters in alphabetical order, as "C or N".
std::string styleLetters()
{
    std::string letters;
    for (const StyleKit* kit : AllKits())
        letters += kit->storedLetter();
    // Sorted so that the message is the same whatever order AllKits lists the kits in.
    std::ranges::sort(letters);
    std::string text;
    for (const char letter : letters)
        text += (text.empty() ? "" : " or ") + std::string(1, letter);
    return text;
}

// Reads a run of up to four digits at the front of text into value; false when there is none.
bool readNumber(std::string_view& text, int& value)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    if (n == 0)
        return false;
    // A longer digit run is consumed anyway, and its value is put out of range so the grid check
    // refuses it; leading zeros count, so "00024" gives 99999.
    if (n > 4)
        value = 99999; // beyond any grid, and refused as one
    else
        std::from_chars(text.data(), text.data() + n, value);
    text.remove_prefix(n);
    return true;
}

bool readChar(std::string_view& text, char lower)
{
    // lower - 'a' + 'A' is the upper-case form, so both 'x' and 'X' are taken.
    if (text.empty() || (text.front() != lower && text.front() != lower - 'a' + 'A'))
        return false;
    text.remove_prefix(1);
    return true;
}

std::string gridRule(MazeStyle style, int cols, int rows)
{
    const GridRange range = PlayableGrid(style);
    const std::string name(KitFor(style).toolName());
    const std::string asked = std::to_string(cols) + " x " + std::to_string(rows);
    // Counts inside both ranges that are still not playable: the refusal gives the style's column
    // rule instead of the ranges.
    if (cols >= range.MinCols && cols <= range.MaxCols && rows >= range.MinRows && rows <= range.MaxRows)
        return "a " + name + " grid has " + std::string(GridDims::colsRule(style)) + ", not " + asked;
    return "a " + name + " grid has " + std::to_string(range.MinCols) + " to " + std::to_string(range.MaxCols) +
           " columns and " + std::to_string(range.MinRows) + " to " + std::to_string(range.MaxRows) + " rows, not " +
           asked;
}

} // namespace

std::string MazeCodeText(const MazeCode& code)
{
    std::string text(1, KitFor(code.Style).storedLetter());
    text += std::to_string(code.Cols) + 'x' + std::to_string(code.Rows) + '-';
    for (const auto digit : code.Chosen)
        text += static_cast<char>('0' + digit);
    return text;
}

MazeCodeReading ReadMazeCode(std::string_view text)
{
    // The length is checked before trimming, so surrounding blanks count toward the limit.
    if (text.size() > MaxMazeCodeChars)
        return refused(MazeCodeProblem::TooLong, "a maze code has at most " + std::to_string(MaxMazeCodeChars) + " characters");
    text = trimmed(text);
    if (text.empty())
        return refused(MazeCodeProblem::Empty, "no maze code");
    const char letter = text.front();
    // A lower-case style letter is upper-cased before the lookup.
    const StyleKit* kit = KitByStoredLetter(letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter);
    // A leading digit reads as a missing letter and is refused as a form problem; any other
    // unknown first character is a style problem.
    if (!kit && !isDigit(letter))
        return refused(MazeCodeProblem::Style, "unknown style '" + EscapedText(firstChar(text)) + "' (" + styleLetters() + ")");
    if (!kit)
        return refused(MazeCodeProblem::Form, "a maze code reads like C24x18-22872397");
    text.remove_prefix(1);
    MazeCode code;
    code.Style = kit->style();
    // The rows must be followed by a dash; a text that ends after them is refused too.
    if (!readNumber(text, code.Cols) || !readChar(text, 'x') || !readNumber(text, code.Rows) || text.empty() ||
        text.front() != '-')
        return refused(MazeCodeProblem::Form, "a maze code reads like C24x18-22872397");
    text.remove_prefix(1);
    // Exactly as many digits as the code holds, and nothing after them.
    if (text.size() != code.Chosen.size() || !std::all_of(text.begin(), text.end(), isDigit))
        return refused(MazeCodeProblem::Digits, "a maze code ends with eight digits");
    if (!IsPlayableGrid(code.Style, code.Cols, code.Rows)) {
        // The style is kept on the refusal so that the caller knows which style asked for the
        // grid.
        MazeCodeReading reading = refused(MazeCodeProblem::Grid, gridRule(code.Style, code.Cols, code.Rows));
        reading.style = code.Style;
        return reading;
    }
    for (std::size_t i = 0; i < code.Chosen.size(); ++i)
        code.Chosen[i] = static_cast<std::uint8_t>(text[i] - '0');
    return {code, MazeCodeProblem::None, {}, code.Style};
}

std::string MazeCodeRefusal(std::string_view text, const MazeCodeReading& reading)
{
    // A 70-byte text whose two-byte character sits at bytes 63 and 64 cuts at 64, lands on the
    // continuation byte and backs off to 63.
    std::size_t kept = std::min(text.size(), MaxMazeCodeChars);
    while (kept < text.size() && kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80)
        --kept; // never half a character
    // The dots are added only when the text was cut.
    const std::string shown = EscapedText(text.substr(0, kept)) + (kept < text.size() ? "..." : "");
    return "'" + shown + "' is not a maze code: " + reading.reason;
}

} // namespace orbivane
