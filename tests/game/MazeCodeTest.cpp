// Maze codes as players type, paste and share them, and the day's maze.
#include "game/DailyMaze.h"
#include "game/MazeCodeText.h"
#include "maze/GridSizing.h"
#include "maze/NewMazeSequence.h"
#include "tests/support/SteppingClock.h"

#include <gtest/gtest.h>

#include <string>

namespace orbivane {
namespace {

// Converts the first characters of text, as many as a Digits holds, into digit values by
// subtracting '0'. No length check is made, so every caller passes a literal of at least that many
// digits.
Digits digitsOf(const char* text)
{
    Digits d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = static_cast<std::uint8_t>(text[i] - '0');
    return d;
}

// One accepted text and the MazeCode it must read as. The name becomes the test's name through the
// lambda given to the instantiation.
struct GoodCode {
    const char* name;
    std::string text;
    MazeCode code;
};

class GoodCodeTest : public testing::TestWithParam<GoodCode> {};

// Besides matching the expected code with no problem set, the code is written back with
// MazeCodeText and read again. This shows that the written form reads as the same code, even for
// inputs given in lower case, with an X or padded with blanks.
TEST_P(GoodCodeTest, ReadsTheStyleGridAndDigits)
{
    const MazeCodeReading reading = ReadMazeCode(GetParam().text);
    // ASSERT ends the case here when no code was read, because the lines below dereference it. The
    // reader's reason is printed with the failure.
    ASSERT_TRUE(reading.code) << reading.reason;
    EXPECT_EQ(*reading.code, GetParam().code);
    EXPECT_EQ(reading.problem, MazeCodeProblem::None);
    EXPECT_EQ(ReadMazeCode(MazeCodeText(*reading.code)).code, reading.code) << "written back, it reads the same";
}

// The reader accepts a style letter in either case ('n' reads as Honeycomb), x or X between
// columns and rows, and blanks around the code, including tab and CR LF. It also accepts the edge
// grids 14x10 Classic and 9x6 and 31x20 Honeycomb.
INSTANTIATE_TEST_SUITE_P(
    Codes, GoodCodeTest,
    testing::Values(GoodCode{"AsShown", "C24x18-22872397", {MazeStyle::Classic, 24, 18, digitsOf("22872397")}},
                    GoodCode{"LowerCase", "n15x10-00000000", {MazeStyle::Honeycomb, 15, 10, digitsOf("00000000")}},
                    GoodCode{"UpperCaseX", "C24X18-99999999", {MazeStyle::Classic, 24, 18, digitsOf("99999999")}},
                    GoodCode{"PastedWithBlanks", " \t C47x36-12345678\r\n", {MazeStyle::Classic, 47, 36, digitsOf("12345678")}},
                    GoodCode{"SmallestClassic", "C14x10-11111111", {MazeStyle::Classic, 14, 10, digitsOf("11111111")}},
                    GoodCode{"LargestHoneycomb", "N31x20-31415926", {MazeStyle::Honeycomb, 31, 20, digitsOf("31415926")}},
                    GoodCode{"SmallestHoneycomb", "N9x6-27182818", {MazeStyle::Honeycomb, 9, 6, digitsOf("27182818")}}),
    [](const auto& info) { return std::string(info.param.name); });

// One refused text and the MazeCodeProblem its reading must name.
struct BadCode {
    const char* name;
    std::string text;
    MazeCodeProblem problem;
};

class BadCodeTest : public testing::TestWithParam<BadCode> {};

TEST_P(BadCodeTest, IsRefusedWithItsReasonOnOneLine)
{
    const MazeCodeReading reading = ReadMazeCode(GetParam().text);
    EXPECT_FALSE(reading.code);
    EXPECT_EQ(reading.problem, GetParam().problem) << reading.reason;
    // The refusal is built from the raw text, whatever it holds. It must contain no byte below
    // 0x20 and no DEL, and must be at most 200 bytes, so it always prints as one line.
    const std::string refusal = MazeCodeRefusal(GetParam().text, reading);
    for (const char c : refusal)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << "a control character in: " << refusal;
    EXPECT_LE(refusal.size(), 200u) << refusal;
}

// The order of the checks shows in these cases. Length is judged on the untrimmed text, so 60
// blanks before a valid code is TooLong while blanks alone are Empty. Anything after the digits is
// a Digits problem, not Form. A column count too large to hold is reported as Grid, the same as
// one out of range.
INSTANTIATE_TEST_SUITE_P(
    Codes, BadCodeTest,
    testing::Values(BadCode{"Empty", "", MazeCodeProblem::Empty},
                    BadCode{"OnlyBlanks", " \n\t", MazeCodeProblem::Empty},
                    BadCode{"TooLong", std::string(65, 'C'), MazeCodeProblem::TooLong},
                    BadCode{"PaddedPastTheLimit", std::string(60, ' ') + "C24x18-22872397", MazeCodeProblem::TooLong},
                    BadCode{"UnknownStyle", "Z24x18-22872397", MazeCodeProblem::Style},
                    BadCode{"ControlCharacterStyle", "\x1b[2J24x18-22872397", MazeCodeProblem::Style},
                    BadCode{"NonAsciiStyle", "\xc3\x89" "24x18-22872397", MazeCodeProblem::Style},
                    BadCode{"NoStyle", "24x18-22872397", MazeCodeProblem::Form},
                    BadCode{"NoRows", "C24x-22872397", MazeCodeProblem::Form},
                    BadCode{"NoDash", "C24x1822872397", MazeCodeProblem::Form},
                    BadCode{"InnerSpace", "C24 x18-22872397", MazeCodeProblem::Form},
                    BadCode{"SignedGrid", "C+24x18-22872397", MazeCodeProblem::Form},
                    BadCode{"SevenDigits", "C24x18-2287239", MazeCodeProblem::Digits},
                    BadCode{"NineDigits", "C24x18-228723970", MazeCodeProblem::Digits},
                    BadCode{"LetterInDigits", "C24x18-2287239O", MazeCodeProblem::Digits},
                    BadCode{"TrailingText", "C24x18-22872397 please", MazeCodeProblem::Digits},
                    BadCode{"ClassicTooNarrow", "C13x18-22872397", MazeCodeProblem::Grid},
                    BadCode{"ClassicTooWide", "C48x18-22872397", MazeCodeProblem::Grid},
                    BadCode{"ClassicTooDeep", "C24x37-22872397", MazeCodeProblem::Grid},
                    BadCode{"HugeGrid", "C99999999999x18-22872397", MazeCodeProblem::Grid},
                    BadCode{"ZeroGrid", "C0x0-22872397", MazeCodeProblem::Grid},
                    BadCode{"HoneycombEvenColumns", "N16x10-22872397", MazeCodeProblem::Grid},
                    BadCode{"HoneycombTooDeep", "N15x21-22872397", MazeCodeProblem::Grid}),
    [](const auto& info) { return std::string(info.param.name); });

// Control bytes in the echoed text appear as the escapes \x1b and \x07 instead of themselves, and
// an overlong text ends in "...". The last check fixes the whole wording: the quoted text, "is not
// a maze code:", then the reason.
TEST(MazeCodeRefusal, EchoesTheTextEscapedAndCut)
{
    const std::string text = "Z\x1b]0;owned\x07" + std::string(100, 'x');
    const std::string refusal = MazeCodeRefusal(text, ReadMazeCode(text));
    EXPECT_EQ(refusal.find('\x1b'), std::string::npos);
    EXPECT_NE(refusal.find("\\x1b]0;owned\\x07"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("..."), std::string::npos) << "a long text is cut: " << refusal;
    EXPECT_EQ(MazeCodeRefusal("N16x10-22872397", ReadMazeCode("N16x10-22872397")),
              "'N16x10-22872397' is not a maze code: a honeycomb grid has an odd number of columns, not 16 x 10");
}

TEST(MazeCodeRefusal, CutsALongTextBetweenCharacters)
{
    // With 63 ASCII bytes first, the cut falls inside the first two-byte character. The refusal
    // must drop that character whole rather than keep its lead byte 0xc3.
    const std::string text = std::string(63, 'x') + "\xc3\xa9\xc3\xa9"; // the cut falls inside an é
    const std::string refusal = MazeCodeRefusal(text, ReadMazeCode(text));
    EXPECT_NE(refusal.find(std::string(63, 'x') + "..."), std::string::npos) << refusal;
    EXPECT_EQ(refusal.find('\xc3'), std::string::npos) << "no half character";
}

TEST(MazeCode, MakesTheMazeAtItsOwnGrid)
{
    // The maze's Dims come from the code's own columns and rows. Making it twice gives byte-equal
    // pages, so the code alone fixes the maze.
    const MazeCode code{MazeStyle::Honeycomb, 31, 20, digitsOf("43292719")};
    Maze maze;
    ASSERT_TRUE(MakeMazeFromCode(maze, code));
    EXPECT_EQ(maze.Dims, *GridDims::fromCells(MazeStyle::Honeycomb, 31, 20));
    EXPECT_EQ(maze.Code, code);
    Maze again;
    ASSERT_TRUE(MakeMazeFromCode(again, code));
    EXPECT_TRUE(std::equal(maze.Page.data(), maze.Page.data() + maze.Page.size(), again.Page.data()));
}

// A wanted code is made instead of a maze from the seed, whatever the clock or the area says.
TEST(MazeCode, AWantedCodeIsMadeAtTheNextNewMazeOnce)
{
    Maze maze;
    HedgeSettings settings;
    testing_support::SteppingClock clock;
    const MazeCode code{MazeStyle::Classic, 20, 12, digitsOf("12345678")};
    // Wanted is used up by the next RunNewMazeSequence and then cleared. The sequence after it
    // sizes the grid from the given area again; for Classic here that area gives 24 columns.
    maze.Wanted = code;
    maze.Seed = "x";
    ASSERT_TRUE(RunNewMazeSequence(maze, settings, MazeStyle::Classic, {10500, 8145}, clock));
    EXPECT_EQ(maze.Code, code);
    EXPECT_FALSE(maze.Wanted);
    ASSERT_TRUE(RunNewMazeSequence(maze, settings, MazeStyle::Classic, {10500, 8145}, clock));
    EXPECT_EQ(maze.Dims.Cols, 24) << "the next one is sized from the area again";
    EXPECT_EQ(maze.Code.Cols, 24);
}

TEST(DailyMaze, IsTheSameForTheSameDayAndChangesWithTheDay)
{
    // The code depends only on the style, the date text and the two numbers passed. Equal inputs
    // give equal codes, another date changes the digits, and the grid is playable for the style.
    for (const MazeStyle style : {MazeStyle::Classic, MazeStyle::Honeycomb}) {
        const MazeCode today = DailyMazeCode(style, "2026-12-13", 0.3, 0.3);
        EXPECT_EQ(DailyMazeCode(style, "2026-12-13", 0.3, 0.3), today);
        EXPECT_NE(DailyMazeCode(style, "2026-12-14", 0.3, 0.3).Chosen, today.Chosen);
        EXPECT_EQ(today.Style, style);
        EXPECT_TRUE(IsPlayableGrid(style, today.Cols, today.Rows));
    }
    // Recorded once: a count of candidates, not a time, so no machine gets another maze.
    EXPECT_EQ(MazeCodeText(DailyMazeCode(MazeStyle::Classic, "2026-12-13", 0.3, 0.3)), "C24x18-28254339");
    EXPECT_EQ(MazeCodeText(DailyMazeCode(MazeStyle::Honeycomb, "2026-12-13", 0.3, 0.3)), "N15x10-55426339");
}

} // namespace
} // namespace orbivane
