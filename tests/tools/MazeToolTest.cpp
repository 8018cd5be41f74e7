/*
 * Tests the maze command-line tool in three ways. Most tests call RunMazeTool with string streams
 * and a scripted clock. Some parse options or check bounds directly, without running. The rest run
 * the built program in a child process with its standard output sent to a file, a full device, or
 * nowhere. The in-process tests check the summary and page rows, one-line refusals, help, daily
 * codes, and PNGs drawn into a per-test temporary folder. The child-process tests cover write
 * failures that only the process's own stdout can show.
 */
#include "tests/maze/FakeClocks.h"
#include "game/DailyMaze.h"
#include "game/MazeCodeText.h"
#include "game/StyleKits.h"
#include "maze/HedgeSettings.h"
#include "maze/MazeChooser.h"
#include "render/MazePalette.h"
#include "render/Projection.h"
#include "tools/orbivane-maze/MazePicture.h"
#include "tools/orbivane-maze/MazeTool.h"
#include "tools/orbivane-maze/MazeToolOptions.h"
#include "tools/orbivane-maze/MazeToolUsage.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace orbivane {
namespace {

// The tool's exit status with everything it wrote to out and to err.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs in process, so no real stdout is involved. The given clock decides how budget runs measure
// time.
ToolRun runTool(std::vector<std::string_view> args, SecondsClock& clock)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunMazeTool(args, out, err, clock);
    return {status, out.str(), err.str()};
}

// Each call gets a fresh scripted clock reading 0.0 then 10.0, so runs never share readings.
ToolRun runTool(std::vector<std::string_view> args)
{
    testing_support::ScriptedClock clock({0.0, 10.0});
    return runTool(std::move(args), clock);
}

// Splits on '\n'. A trailing newline adds no empty line: "a\n" is one line and "" is none, which
// is what the one-line checks rely on.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

// The end of a summary line that names the grid, " cols 24 rows 18".
std::string gridOf(const std::string& summary)
{
    // When " cols " is missing, find gives npos. min clamps it to the size, so the result is empty
    // instead of substr throwing.
    return summary.substr(std::min(summary.find(" cols "), summary.size()));
}

TEST(MazeTool, PrintsTheSummaryThenEveryPageRow)
{
    const ToolRun run = runTool({"--style", "classic", "--cols", "8", "--rows", "5", "--seed", "abc", "--candidates", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    const auto rows = lines(run.out);
    // Five rows give 11 page rows here.
    ASSERT_EQ(rows.size(), 1u + 11u); // summary, then MaxY + 1 rows
    EXPECT_EQ(rows[0], "digits 97772397 length 20 score 23 candidates 1 cols 8 rows 5");

    // The rows are the chooser's Page, row 0 (the far side, with the entrance) first.
    const GridDims dims = *GridDims::fromCells(MazeStyle::Classic, 8, 5);
    // The same maze rebuilt straight from the chooser, with one candidate and the same seed and
    // grid, to compare row by row.
    ByteGrid page;
    std::vector<StackRecord> stack;
    CandidateCountClock clock(1);
    ChooseSquareMaze("abc", dims, page, stack, CandidateCountClock::Budget, clock);
    for (int y = 0; y <= dims.MaxY; ++y) {
        std::string expected;
        for (int x = 0; x <= dims.MaxX; ++x)
            expected += static_cast<char>('0' + page(y, x));
        EXPECT_EQ(rows[static_cast<std::size_t>(y) + 1], expected) << "row " << y;
    }
    // Pins the first three cells of the entrance row.
    EXPECT_EQ(rows[1].substr(0, 3), "010");
}

TEST(MazeTool, AreaFollowsTheSizingRuleOfTheStyle)
{
    // The classic area gives 26 x 19 with the default pitch and thickness. The honeycomb case,
    // with pitch 0.5 and thickness 0.1, gives 9 x 6.
    const ToolRun classic = runTool({"--style", "classic", "--area", "11520", "8640", "--seed", "s", "--candidates", "2"});
    ASSERT_EQ(classic.status, 0) << classic.err;
    EXPECT_NE(lines(classic.out)[0].find("candidates 2 cols 26 rows 19"), std::string::npos);

    const ToolRun wide = runTool({"--style", "honeycomb", "--area", "11520", "8640", "--seed", "s", "--candidates", "1",
                              "--cell", "0.5", "--thickness", "0.1"});
    ASSERT_EQ(wide.status, 0) << wide.err;
    EXPECT_NE(lines(wide.out)[0].find("cols 9 rows 6"), std::string::npos) << lines(wide.out)[0];
}

TEST(MazeTool, BudgetIsMeasuredOnTheClock)
{
    // The readings step by 0.1 against a budget of 0.25. The expected count of 3 ties the budget
    // to these readings, not to real time. One worker keeps the readings in order.
    testing_support::ScriptedClock clock({0.0, 0.1, 0.2, 0.3});
    const ToolRun run = runTool(
        {"--style", "honeycomb", "--cols", "5", "--rows", "3", "--seed", "abc", "--budget", "0.25", "--workers", "1"}, clock);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(lines(run.out)[0].find("candidates 3 "), std::string::npos);
}

// The same candidates make the same maze whatever the threads; the first line says how many.
TEST(MazeTool, TheSameCandidatesGiveTheSameOutputWithAnyNumberOfWorkers)
{
    // The small window's grid with 3001 candidates, enough to share among up to eight workers.
    const std::vector<std::string_view> line{"--style", "honeycomb", "--window", "small", "--seed", "w", "--candidates", "3001"};
    const auto withWorkers = [&line](std::string_view workers) {
        std::vector<std::string_view> args = line;
        args.insert(args.end(), {"--workers", workers});
        return runTool(args);
    };
    const ToolRun one = withWorkers("1");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_NE(one.out.find("candidates 3001 "), std::string::npos);
    // The whole output is compared, summary and every page row.
    for (const std::string_view workers : {"2", "3", "8"})
        EXPECT_EQ(withWorkers(workers).out, one.out) << workers << " workers";
}

// mentions is a substring that err must contain.
struct BadInput {
    const char* name;
    std::vector<std::string_view> args;
    const char* mentions;

    // Names the case in failure messages instead of dumping its fields.
    friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }
};

class MazeToolRefusal : public testing::TestWithParam<BadInput> {};

// A refusal exits with BadUsage, writes nothing to out, and puts exactly one line on err.
TEST_P(MazeToolRefusal, SaysWhyInOneLineAndPrintsNothing)
{
    const ToolRun run = runTool(GetParam().args);
    EXPECT_EQ(run.status, BadUsage);
    EXPECT_TRUE(run.out.empty());
    ASSERT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
}

const std::vector<std::string_view> seedAbc = {"--seed", "abc"};

// Appends the seed last. Cases about the seed itself, or about codes and days, build their
// arguments without it.
std::vector<std::string_view> with(std::vector<std::string_view> args)
{
    args.insert(args.end(), seedAbc.begin(), seedAbc.end());
    return args;
}

// Case names become the test names, so they must be valid identifiers. The window-grid work case
// is 31 x 20 = 620 cells: 806452 x 620 = 500000240 is over the bound, while 806451 x 620 =
// 499999620 would pass.
INSTANTIATE_TEST_SUITE_P(
    Inputs, MazeToolRefusal,
    testing::Values(
        BadInput{"UnknownOption", with({"--style", "classic", "--cols", "4", "--rows", "4", "--colour", "red"}), "--colour"},
        BadInput{"NoWorker", with({"--style", "classic", "--cols", "4", "--rows", "4", "--workers", "0"}), "--workers"},
        BadInput{"TooManyWorkers", with({"--style", "classic", "--cols", "4", "--rows", "4", "--workers", "65"}), "65"},
        BadInput{"UnknownStyle", with({"--style", "square", "--cols", "4", "--rows", "4"}), "square"},
        BadInput{"MissingValue", {"--style", "classic", "--cols", "4", "--rows", "4", "--seed"}, "--seed"},
        BadInput{"NonNumeric", with({"--style", "classic", "--cols", "four", "--rows", "4"}), "four"},
        BadInput{"TrailingJunk", with({"--style", "classic", "--cols", "4x", "--rows", "4"}), "4x"},
        BadInput{"StrayWord", with({"--style", "classic", "oops", "--cols", "4", "--rows", "4"}), "oops"},
        BadInput{"MissingStyle", with({"--cols", "4", "--rows", "4"}), "--style"},
        BadInput{"MissingSize", with({"--style", "classic"}), "--cols"},
        BadInput{"MissingRows", with({"--style", "classic", "--cols", "4"}), "--rows"},
        BadInput{"MissingSeed", {"--style", "classic", "--cols", "4", "--rows", "4"}, "--seed"},
        BadInput{"ClassicTooSmall", with({"--style", "classic", "--cols", "1", "--rows", "4"}), "at least 2 columns"},
        BadInput{"HoneycombTooFewRows", with({"--style", "honeycomb", "--cols", "3", "--rows", "1"}), "at least 3 columns and 2 rows"},
        BadInput{"HoneycombEvenColumns", with({"--style", "honeycomb", "--cols", "6", "--rows", "4"}), "odd"},
        BadInput{"TooLargeFor16Bits", with({"--style", "classic", "--cols", "300", "--rows", "300"}), "too large"},
        BadInput{"AreaTooLarge", with({"--style", "classic", "--area", "1e9", "1e9"}), "too large"},
        BadInput{"AreaNotPositive", with({"--style", "classic", "--area", "0", "100"}), "positive"},
        BadInput{"SizeGivenTwoWays", with({"--style", "classic", "--cols", "4", "--area", "100", "100"}), "give one of"},
        BadInput{"NoCandidates", with({"--style", "classic", "--cols", "4", "--rows", "4", "--candidates", "0"}), "at least 1"},
        BadInput{"NegativeBudget", with({"--style", "classic", "--cols", "4", "--rows", "4", "--budget", "-1"}), "negative"},
        BadInput{"CandidatesAndBudget",
                 with({"--style", "classic", "--cols", "4", "--rows", "4", "--candidates", "2", "--budget", "1"}), "not both"},
        BadInput{"NonPositiveCell", with({"--style", "classic", "--area", "100", "100", "--cell", "0"}), "--cell"},
        BadInput{"NotANumber", with({"--style", "classic", "--area", "nan", "100"}), "nan"},
        // Without --rows, so that a limit wrongly taken is never run.
        BadInput{"BudgetOverAMinute", with({"--style", "classic", "--cols", "4", "--budget", "60.5"}), "at most 60"},
        BadInput{"BudgetUntilMidnight", with({"--style", "classic", "--cols", "4", "--budget", "1e308"}), "at most 60"},
        BadInput{"OverTenMillionCandidates", with({"--style", "classic", "--cols", "4", "--candidates", "10000001"}),
                 "at most 10000000"},
        // The game's largest honeycomb grid (31 x 20) one candidate past the work bound: the check
        // follows the sizing of the window.
        BadInput{"TooMuchWorkForTheWindowGrid",
                 with({"--style", "honeycomb", "--window", "large", "--cell", "0.2", "--thickness", "0.1", "--candidates",
                       "806452"}),
                 "candidates x cols x rows at most 500000000"},
        // Control characters of an echoed argument are escaped, and so is the backslash.
        BadInput{"NewlineInAValue", with({"--style", "clas\nsic", "--cols", "4", "--rows", "4"}), "'clas\\nsic'"},
        BadInput{"NewlineInAStrayWord", with({"--style", "classic", "a\r\nb", "--cols", "4", "--rows", "4"}), "'a\\r\\nb'"},
        BadInput{"EscapeInAnOptionName", with({"--style", "classic", "--cols", "4", "--rows", "4", "--x\x1b[2J\x7f"}),
                 "--x\\x1b[2J\\x7f"},
        BadInput{"BackslashInAValue", with({"--style", "a\\nb", "--cols", "4", "--rows", "4"}), "'a\\\\nb'"},
        // A code is read with its one-line reason, the text echoed with its control characters escaped.
        BadInput{"CodeShortOfADigit", {"--code", "C24x18-2287239"},
                 "--code 'C24x18-2287239' is not a maze code: a maze code ends with eight digits"},
        BadInput{"CodeOfAGridTheGameNeverDraws", {"--code", "C99x18-22872397"}, "not 99 x 18"},
        BadInput{"CodeOfEvenHoneycombColumns", {"--code", "N14x10-43292719"}, "odd"},
        BadInput{"CodeOfAnUnknownStyle", {"--code", "Q24x18-22872397"}, "unknown style 'Q'"},
        BadInput{"CodeStartingWithAControlCharacter", {"--code", "\x01" "24x18-22872397"}, "unknown style '\\x01'"},
        BadInput{"CodeEndingWithAnEscape", {"--code", "C24x18-2287\x1b[2J"}, "'C24x18-2287\\x1b[2J'"},
        BadInput{"CodeTooLong", {"--code", "C24x18-22872397 ....................................................."},
                 "at most 64 characters"},
        BadInput{"CodeMissing", {"--window", "small", "--code"}, "missing value for --code"},
        // A code names the style, the grid and the maze: nothing that would choose another goes with it.
        BadInput{"CodeWithASeed", {"--code", "C24x18-22872397", "--seed", "x"}, "--seed does not go with it"},
        BadInput{"CodeWithAStyle", {"--style", "classic", "--code", "C24x18-22872397"}, "--style does not go with it"},
        BadInput{"CodeWithAGrid", {"--code", "C24x18-22872397", "--cols", "24", "--rows", "18"}, "--cols does not go with it"},
        BadInput{"CodeWithAnArea", {"--code", "C24x18-22872397", "--area", "11520", "8640"}, "--area does not go with it"},
        BadInput{"CodeWithCandidates", {"--code", "C24x18-22872397", "--candidates", "1"}, "--candidates does not go with it"},
        BadInput{"CodeWithABudget", {"--code", "C24x18-22872397", "--budget", "1"}, "--budget does not go with it"},
        BadInput{"CodeWithACellPitch", {"--code", "C24x18-22872397", "--cell", "0.2"}, "--cell does not go with it"},
        BadInput{"CodeWithADay", {"--code", "C24x18-22872397", "--daily", "2026-12-13"}, "--daily does not go with it"},
        // The day's maze is the game's: sized by its defaults, chosen by a fixed count.
        BadInput{"DailyWithASeed", {"--daily", "2026-12-13", "--style", "classic", "--seed", "x"}, "--seed does not go with it"},
        BadInput{"DailyWithAWindow", {"--daily", "2026-12-13", "--style", "classic", "--window", "large"},
                 "--window does not go with it"},
        BadInput{"DailyWithAThickness", {"--daily", "2026-12-13", "--style", "classic", "--thickness", "0.5"},
                 "--thickness does not go with it"},
        BadInput{"DailyWithACode", {"--daily", "2026-12-13", "--code", "C24x18-22872397"}, "does not go with it"},
        BadInput{"DailyWithoutAStyle", {"--daily", "2026-12-13"}, "missing --style classic|honeycomb"},
        BadInput{"DailyOfAStyleThatIsNot", {"--daily", "2026-12-13", "--style", "square"}, "square"},
        BadInput{"DailyOnTheThirtiethOfFebruary", {"--daily", "2026-02-30", "--style", "classic"}, "'2026-02-30'"},
        BadInput{"DailyWithoutLeadingZeros", {"--daily", "2026-1-5", "--style", "classic"}, "YYYY-MM-DD"},
        BadInput{"DailyInMonthThirteen", {"--daily", "2026-13-01", "--style", "classic"}, "YYYY-MM-DD"},
        BadInput{"DailyWithASignedYear", {"--daily", "-001-01-01", "--style", "classic"}, "YYYY-MM-DD"},
        BadInput{"DailyWithASignedMonth", {"--daily", "2026-+1-05", "--style", "classic"}, "YYYY-MM-DD"},
        BadInput{"DailyWithBlanks", {"--daily", "2026-12-1 ", "--style", "classic"}, "YYYY-MM-DD"},
        BadInput{"DailyWithANewline", {"--daily", "2026-12-1\n", "--style", "classic"}, "'2026-12-1\\n'"},
        BadInput{"DailyAsAnUnsplitDate", {"--daily", "20261213", "--style", "classic"}, "YYYY-MM-DD"}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact upper limits pass; the refusal cases above show 60.5 and 10000001 refused.
TEST(MazeTool, TakesABudgetOfAMinuteAndTenMillionCandidates)
{
    // Parses only. The variant holds the options or the refusal text, which is printed if the
    // assertion fails.
    const auto minute = ParseMazeToolOptions(with({"--style", "classic", "--cols", "4", "--rows", "4", "--budget", "60"}));
    ASSERT_TRUE(std::holds_alternative<MazeToolOptions>(minute)) << std::get<std::string>(minute);
    EXPECT_EQ(std::get<MazeToolOptions>(minute).budget, 60.0);

    const auto most =
        ParseMazeToolOptions(with({"--style", "classic", "--cols", "4", "--rows", "4", "--candidates", "10000000"}));
    ASSERT_TRUE(std::holds_alternative<MazeToolOptions>(most)) << std::get<std::string>(most);
    EXPECT_EQ(std::get<MazeToolOptions>(most).candidates, 10'000'000);
}

struct WorkCase {
    const char* name;
    MazeStyle style;
    long long cols;
    long long rows;
    std::optional<long long> candidates; // none: --budget
    bool refused;

    friend void PrintTo(const WorkCase& c, std::ostream* os) { *os << c.name; }
};

class CandidateWork : public testing::TestWithParam<WorkCase> {};

// Checked without running: an accepted case at the bound would take half a minute.
TEST_P(CandidateWork, BoundsCandidatesTimesColsTimesRows)
{
    const WorkCase& c = GetParam();
    // The grid itself must be valid, so that only the work bound is being tested.
    const auto dims = GridDims::fromCells(c.style, c.cols, c.rows);
    ASSERT_TRUE(dims);
    MazeToolOptions options;
    options.style = c.style;
    options.candidates = c.candidates;
    // An empty string means the work is accepted.
    const std::string problem = CandidateWorkProblem(options, *dims);
    if (!c.refused) {
        EXPECT_EQ(problem, "");
        return;
    }
    // The refusal must name MaxCandidateCells as its bound.
    EXPECT_NE(problem.find("at most " + std::to_string(MaxCandidateCells)), std::string::npos) << problem;
}

// Worked at the first case: 47 x 36 = 1692 cells, 295508 x 1692 = 499999536 is under 500000000,
// and 295509 x 1692 = 500001228 is over. The 2 x 2 grid with ten million candidates is only
// 40000000, so the candidate cap bites first. A budget case has no count to multiply.
INSTANTIATE_TEST_SUITE_P(
    Grids, CandidateWork,
    testing::Values(WorkCase{"GameLargestClassicAtTheBound", MazeStyle::Classic, 47, 36, 295'508, false},
                    WorkCase{"GameLargestClassicOnePast", MazeStyle::Classic, 47, 36, 295'509, true},
                    // Columns times rows, not the fewer cells of a honeycomb.
                    WorkCase{"HoneycombAtTheBound", MazeStyle::Honeycomb, 5461, 3, 30'519, false},
                    WorkCase{"HoneycombOnePast", MazeStyle::Honeycomb, 5461, 3, 30'520, true},
                    WorkCase{"LargestSquareGridAtTheBound", MazeStyle::Classic, 181, 181, 15'262, false},
                    WorkCase{"LargestSquareGridOnePast", MazeStyle::Classic, 181, 181, 15'263, true},
                    WorkCase{"SmallestGridTakesTenMillion", MazeStyle::Classic, 2, 2, 10'000'000, false},
                    WorkCase{"BudgetOnTheLongestGrid", MazeStyle::Classic, 16383, 2, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The game sizes its grid from either window with a passage width of 0.20 to 0.50 and a
// hedge thickness of 0.1 to 1.0.
TEST(MazeTool, TakesEveryGridTheGameMakes)
{
    // 2 styles x 2 windows x 31 pitches x 10 thicknesses gives 1240 runs, each with one candidate.
    for (const char* style : {"classic", "honeycomb"}) {
        for (const char* window : {"small", "large"}) {
            for (int cell = 20; cell <= 50; ++cell) {
                for (int thickness = 10; thickness <= 100; thickness += 10) {
                    // to_string writes six decimals, for example "0.200000", so the tool must take
                    // that form too.
                    const std::string cellText = std::to_string(cell / 100.0);
                    const std::string thicknessText = std::to_string(thickness / 100.0);
                    const ToolRun run = runTool({"--style", style, "--window", window, "--cell", cellText, "--thickness",
                                                 thicknessText, "--seed", "g", "--candidates", "1"});
                    ASSERT_EQ(run.status, 0) << style << " " << window << " " << cellText << " " << thicknessText << ": "
                                             << run.err;
                }
            }
        }
    }
}

struct HelpLine {
    const char* name;
    std::vector<std::string_view> args;

    friend void PrintTo(const HelpLine& c, std::ostream* os) { *os << c.name; }
};

class MazeToolHelp : public testing::TestWithParam<HelpLine> {};

// Help wins even where the rest of the line would be refused. It exits 0 with the usage text on
// out and nothing on err.
TEST_P(MazeToolHelp, WinsWhereverItStands)
{
    const ToolRun run = runTool(GetParam().args);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(run.out, MazeToolUsage());
}

// Includes --help in place of the value of --cols, where it still counts as help.
INSTANTIATE_TEST_SUITE_P(
    Lines, MazeToolHelp,
    testing::Values(HelpLine{"Alone", {"--help"}},
                    HelpLine{"AfterACompleteLine", with({"--style", "classic", "--cols", "4", "--rows", "4", "--help"})},
                    HelpLine{"AfterARefusedValue", {"--style", "square", "--help"}},
                    HelpLine{"BeforeAnUnknownOption", {"--help", "--colour", "red"}},
                    HelpLine{"InPlaceOfANumber", with({"--style", "classic", "--cols", "--help", "--rows", "4"})},
                    HelpLine{"WithAGridTooLarge", with({"--style", "classic", "--cols", "300", "--rows", "300", "--help"})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MazeTool, HelpGivesTheSynopsisEveryOptionAndTheBounds)
{
    // Checks the first synopsis line, the other two synopses, each option at the start of an
    // indented line ("\n  --x "), and every bound written as "at most N".
    const std::string usage = MazeToolUsage();
    EXPECT_TRUE(usage.starts_with("usage: orbivane-maze --style classic|honeycomb (--cols C --rows R | --area W H | "
                                  "--window small|large)\n"))
        << usage;
    for (const char* synopsis : {"\n       orbivane-maze --code CODE [--window small|large] [--thickness T] [--png FILE|-",
                                 "\n       orbivane-maze --daily YYYY-MM-DD --style classic|honeycomb\n"})
        EXPECT_NE(usage.find(synopsis), std::string::npos) << synopsis;
    for (const char* option : {"--style", "--cols", "--area", "--window", "--seed", "--candidates", "--budget", "--cell",
                               "--thickness", "--png", "--perspective", "--height", "--divisors", "--solution", "--code",
                               "--daily", "--help"})
        EXPECT_NE(usage.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    // MaxBudgetSeconds is cast because the loop's element type is long long.
    for (const long long bound : {MaxCandidates, MaxCandidateCells, MaxGridCells, static_cast<long long>(MaxBudgetSeconds)})
        EXPECT_NE(usage.find("at most " + std::to_string(bound)), std::string::npos) << bound;
}

// The word may still be a seed or a file name: such a line prints its maze as before.
TEST(MazeTool, HelpAsTheValueOfAnAcceptedLineIsOnlyAValue)
{
    // In contrast to InPlaceOfANumber above, the line here is otherwise accepted, so --help is
    // just the seed.
    const ToolRun run = runTool({"--style", "classic", "--cols", "4", "--rows", "4", "--seed", "--help", "--candidates", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(lines(run.out)[0].starts_with("digits ")) << run.out;
}

TEST(MazeTool, TextThatCannotBeWrittenIsAnError)
{
    // A maze line and help alone, so both ways of writing output are checked.
    const std::vector<std::vector<std::string_view>> commandLines = {
        with({"--style", "classic", "--cols", "5", "--rows", "5", "--candidates", "1"}),
        {"--help"},
    };
    for (const auto& args : commandLines) {
        std::ostream broken(nullptr); // every write fails
        std::ostringstream err;
        testing_support::ScriptedClock clock({0.0});
        // A failed write gives the same status as a refusal, with one line on err.
        EXPECT_EQ(RunMazeTool(args, broken, err, clock), BadUsage) << args[0];
        EXPECT_EQ(lines(err.str()).size(), 1u) << err.str();
        EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
    }
}

// The day's code is the game's, made from the date alone; the tool's defaults are the game's.
TEST(MazeTool, DailyPrintsTheGamesCodeOfTheDay)
{
    // A default HedgeSettings supplies the game's pitch and thickness that the daily code depends
    // on.
    const HedgeSettings game;
    for (const MazeStyle style : {MazeStyle::Classic, MazeStyle::Honeycomb}) {
        // The style word as the tool takes it on its command line.
        const std::string name(KitFor(style).toolName());
        const ToolRun today = runTool({"--daily", "2026-12-13", "--style", name});
        ASSERT_EQ(today.status, 0) << today.err;
        EXPECT_TRUE(today.err.empty()) << today.err;
        // Only the code and one newline: no summary and no page rows.
        EXPECT_EQ(today.out, MazeCodeText(DailyMazeCode(style, "2026-12-13", game.CellSize, game.HedgeThickness)) + "\n");
        EXPECT_EQ(runTool({"--style", name, "--daily", "2026-12-13"}).out, today.out) << "a second run, options swapped";
        // The next day gives a different code, checked for each style.
        EXPECT_NE(runTool({"--daily", "2026-12-14", "--style", name}).out, today.out) << name;

        // The code printed is one the tool draws, on the small window's grid.
        const std::string code = lines(today.out).at(0);
        const ToolRun drawn = runTool({"--code", code});
        ASSERT_EQ(drawn.status, 0) << drawn.err;
        const ToolRun window = runTool({"--style", name, "--window", "small", "--seed", "x", "--candidates", "1"});
        // The code's grid matches the one the small window gives at the default sizing.
        EXPECT_EQ(gridOf(lines(drawn.out).at(0)), gridOf(lines(window.out).at(0)));
    }
}

} // namespace
} // namespace orbivane

namespace orbivane {
namespace {

// Each test gets its own folder under the gtest temporary directory. It is removed first, in case
// an earlier run left it behind, and removed again afterwards.
class MazeToolPicture : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '_'); // a parameterised test's name holds its case after a slash
        dir = std::filesystem::path(testing::TempDir()) / ("orbivane-png-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // SetUp does not create the file, so tests can check whether a run made it.
        file = (dir / "maze.png").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A honeycomb line that draws to the fixture's file. The extra arguments add the window and
    // any picture options.
    std::vector<std::string_view> args(std::vector<std::string_view> extra) const
    {
        std::vector<std::string_view> all{"--style", "honeycomb", "--seed", "x", "--candidates", "1", "--png", file};
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    }

    // Counts only pixels exactly (255, 0, 0); blended pixels do not count.
    static int redPixels(const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(255, 0, 0);
        return count;
    }

    std::filesystem::path dir;
    std::string file;
};

TEST_F(MazeToolPicture, DrawsTheWholeClientAreaOfTheLayout)
{
    const ToolRun small = runTool(args({"--window", "small"}));
    ASSERT_EQ(small.status, 0) << small.err;
    QImage image(QString::fromStdString(file));
    // The small layout draws its whole client area of 780 x 585.
    ASSERT_EQ(image.size(), QSize(780, 585));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0, 128, 128)); // the window colour
    // Without --solution, nothing in the picture is pure red.
    EXPECT_EQ(redPixels(image), 0);
    // The text output is the same as without a picture.
    const ToolRun text = runTool({"--style", "honeycomb", "--seed", "x", "--candidates", "1", "--window", "small"});
    // Adding --png leaves the text output unchanged.
    EXPECT_EQ(small.out, text.out);

    // The large layout is 1000 x 750. --solution, a perspective and divisors are all accepted
    // together.
    const ToolRun large = runTool(args({"--window", "large", "--solution", "--perspective", "60", "--divisors", "1,1,1"}));
    ASSERT_EQ(large.status, 0) << large.err;
    image.load(QString::fromStdString(file));
    ASSERT_EQ(image.size(), QSize(1000, 750));
    EXPECT_GT(redPixels(image), 100); // the route in colour 15
}

TEST_F(MazeToolPicture, RefusesBadValuesAndLeavesNoFile)
{
    const std::vector<std::vector<std::string_view>> refused = {
        {"--window", "small", "--perspective", "29"},
        {"--window", "small", "--perspective", "61"},
        {"--window", "small", "--height", "0"},
        {"--window", "small", "--height", "40"}, // as high as the maze is wide
        {"--window", "small", "--thickness", "-0.1"},
        {"--window", "small", "--cell", "0"},
        {"--window", "small", "--divisors", "2,1"},
        {"--window", "small", "--divisors", "2,1,3,4"},
        {"--window", "small", "--divisors", "a,b,c"},
        {"--window", "small", "--divisors", "2,0,3"},
        {"--window", "medium"},
        {"--cols", "5", "--rows", "3"}, // a picture needs a window layout
        {"--window", "small", "--area", "100", "100"},
    };
    // Each refusal must come before any drawing, since the file must not exist afterwards.
    for (const auto& extra : refused) {
        const ToolRun run = runTool(args(extra));
        // The last argument identifies the failing case.
        EXPECT_EQ(run.status, BadUsage) << extra.back();
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(file)) << extra.back();
    }
}

// The number after a key of the summary line ("... cols 17 rows 11").
long long summaryValue(const std::string& summary, const std::string& key)
{
    // Reads the words as key and number pairs, so the key must be followed by its number. For "...
    // cols 8 rows 5" and the key "cols" this gives 8. A word that is not a number leaves the
    // stream failed, the loop ends, and the result is -1.
    std::istringstream words(summary);
    for (std::string word; words >> word;) {
        long long value = 0;
        if (words >> value && word == key)
            return value;
    }
    return -1;
}

// Right after a new maze the walk is the entrance link alone, and every run ends by replaying it.
TEST_F(MazeToolPicture, ShowsTheEntranceLinkInThePathColour)
{
    struct Link {
        MazeStyle style;
        const char* name;
        ModelPoint middle; // halfway along the entrance link, on top of the hedges
    };
    // With t = 0.3 the classic middle is (0.65, 0.4) and the honeycomb one is (1, about 0.433).
    const double t = 0.3; // the tool's defaults: this thickness, hedges 4 high, perspective 30
    for (const Link& link : {Link{MazeStyle::Classic, "classic", {(t + 1) / 2, (t / 2 + (t + 1) / 2) / 2, 0}},
                             Link{MazeStyle::Honeycomb, "honeycomb", {1.0, std::numbers::sqrt3 / 4, 0}}}) {
        const ToolRun run = runTool({"--style", link.name, "--seed", "x", "--candidates", "1", "--window", "small", "--png", file});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string summary = lines(run.out)[0];
        const auto dims = GridDims::fromCells(link.style, summaryValue(summary, "cols"), summaryValue(summary, "rows"));
        ASSERT_TRUE(dims) << summary;
        const StyleKit& kit = KitFor(link.style);
        // The view the tool builds for the small window with its defaults: height 4 and
        // perspective 30, which enters as 92 - 30. The projected point therefore lands on the
        // picture's own pixel.
        const View view = ComputeView(
            {kit.modelWidth(*dims, t), kit.modelDepth(*dims, t), 4.0, 92 - 30, WindowGeometry{780, 585, 40, 21, 21}});
        ModelPoint middle = link.middle;
        // Lifted to the top of the hedges, where the path is drawn.
        middle.z = view.HedgeHeight;
        const Point at = ProjectPoint(middle, view);

        const Rgb path = BuildSurfacePalette({}).colour(shade::Path);
        const QImage image(QString::fromStdString(file));
        int found = 0;
        // A 3 x 3 neighbourhood allows for rounding in the projection.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                found += image.pixelColor(at.x + dx, at.y + dy) == QColor(path.r, path.g, path.b);
        EXPECT_GT(found, 0) << link.name << " at " << at.x << "," << at.y;
    }
}

// A code as the game shows it, from the summary line of the run that chose the maze.
std::string codeOfSummary(MazeStyle style, const std::string& summary)
{
    // The first two words are "digits" and the digit string. From "digits 97772397 ... cols 8 rows
    // 5" the code is storedLetter() followed by "8x5-97772397".
    std::istringstream words(summary);
    std::string key;
    std::string digits;
    words >> key >> digits;
    return KitFor(style).storedLetter() + std::to_string(summaryValue(summary, "cols")) + "x" +
           std::to_string(summaryValue(summary, "rows")) + "-" + digits;
}

struct CodeCase {
    const char* name;
    MazeStyle style;
    const char* window;
    const char* cell;      // of the run that chose the maze
    const char* thickness; // of both runs: it sizes the grid and shapes the picture

    friend void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }
};

class MazeToolCode : public MazeToolPicture, public testing::WithParamInterface<CodeCase> {
protected:
    // The run that chooses among 5 candidates, drawing into the file.
    ToolRun choose(const std::string& png, bool solution) const
    {
        // Five candidates, so the code has to carry the maze that was chosen, not simply the first
        // candidate.
        const CodeCase& c = GetParam();
        std::vector<std::string_view> all{"--style", KitFor(c.style).toolName(), "--window", c.window, "--cell", c.cell,
                                          "--thickness", c.thickness, "--seed", "x", "--candidates", "5", "--png", png};
        if (solution)
            all.push_back("--solution");
        return runTool(all);
    }

    ToolRun draw(const std::string& code, const std::string& png, bool solution) const
    {
        // Only the code, window, thickness and picture. A seed, style or pitch would be refused
        // alongside a code.
        std::vector<std::string_view> all{"--code", code, "--window", GetParam().window, "--thickness",
                                          GetParam().thickness, "--png", png};
        if (solution)
            all.push_back("--solution");
        return runTool(all);
    }

    // The file's bytes; a missing file reads as an empty string.
    static std::string contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_P(MazeToolCode, PrintsAndDrawsExactlyTheMazeTheCandidatesChose)
{
    const std::string chosenPng = (dir / "chosen.png").string();
    const ToolRun chosen = choose(chosenPng, false);
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    const std::string code = codeOfSummary(GetParam().style, lines(chosen.out).at(0));

    const ToolRun drawn = draw(code, file, false);
    ASSERT_EQ(drawn.status, 0) << code << ": " << drawn.err;
    EXPECT_TRUE(drawn.err.empty()) << drawn.err;
    // Byte for byte, but that no candidate was tried.
    std::string expected = chosen.out;
    // " candidates 5 " and " candidates 0 " are both 14 characters, so the replacement changes
    // nothing else.
    const std::size_t candidates = expected.find(" candidates 5 ");
    ASSERT_NE(candidates, std::string::npos) << chosen.out;
    expected.replace(candidates, 14, " candidates 0 ");
    EXPECT_EQ(drawn.out, expected) << code;
    // The PNG must match byte for byte.
    EXPECT_EQ(contents(file), contents(chosenPng)) << code;

    // The same pair drawn again with the solution, overwriting both files.
    ASSERT_EQ(choose(chosenPng, true).status, 0);
    ASSERT_EQ(draw(code, file, true).status, 0);
    EXPECT_EQ(contents(file), contents(chosenPng)) << code << " with the solution";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MazeToolCode,
    testing::Values(CodeCase{"ClassicSmall", MazeStyle::Classic, "small", "0.3", "0.3"},
                    CodeCase{"ClassicLarge", MazeStyle::Classic, "large", "0.3", "0.3"},
                    CodeCase{"HoneycombSmall", MazeStyle::Honeycomb, "small", "0.3", "0.3"},
                    CodeCase{"HoneycombLarge", MazeStyle::Honeycomb, "large", "0.3", "0.3"},
                    // The pitch only sizes the grid, which the code carries: --cell is not needed to draw it.
                    CodeCase{"ClassicLargeFinePitchThickHedges", MazeStyle::Classic, "large", "0.2", "0.8"},
                    CodeCase{"HoneycombSmallWidePitchThinHedges", MazeStyle::Honeycomb, "small", "0.5", "0.1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A code from the large window is still drawn in the small one unless --window says otherwise.
TEST_F(MazeToolPicture, ACodeIsDrawnInTheSmallWindowByDefault)
{
    // Chosen on the large window, so the code carries the large grid.
    const ToolRun chosen = runTool({"--style", "honeycomb", "--window", "large", "--seed", "x", "--candidates", "1"});
    ASSERT_EQ(chosen.status, 0) << chosen.err;
    const std::string code = codeOfSummary(MazeStyle::Honeycomb, lines(chosen.out).at(0));

    // With no --window, the code is drawn at the small window's size.
    const ToolRun plain = runTool({"--code", code, "--png", file});
    ASSERT_EQ(plain.status, 0) << plain.err;
    QImage image(QString::fromStdString(file));
    EXPECT_EQ(image.size(), QSize(780, 585));
    ASSERT_EQ(runTool({"--code", code, "--window", "small", "--png", file}).status, 0);
    // The default picture equals the one with --window small given explicitly.
    EXPECT_EQ(image, QImage(QString::fromStdString(file)));
    ASSERT_EQ(runTool({"--code", code, "--window", "large", "--png", file}).status, 0);
    EXPECT_EQ(QImage(QString::fromStdString(file)).size(), QSize(1000, 750));

    // The text is the maze's whatever the window: the code's grid, not the small window's.
    EXPECT_EQ(plain.out, runTool({"--code", code, "--window", "large"}).out);
    EXPECT_EQ(gridOf(lines(plain.out).at(0)), gridOf(lines(chosen.out)[0]));
}

// Such a target may be a device or a pipe someone reads: it is never opened nor replaced.
TEST_F(MazeToolPicture, RefusesATargetThatIsNotARegularFileAndLeavesItAlone)
{
    namespace fs = std::filesystem;
    // A FIFO whose name holds a newline, so the refusal must escape it.
    const fs::path fifo = dir / "line\nbreak.png"; // its name needs escaping too
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir / "folder.png";
    fs::create_directory(folder);
    const fs::path link = dir / "link.png";
    // The link points at the FIFO, so it must be refused rather than followed.
    fs::create_symlink(fifo, link);

    for (const fs::path& target : {fifo, folder, link}) {
        const ToolRun run = runTool({"--style", "classic", "--seed", "x", "--candidates", "1", "--window", "small", "--png",
                                     target.string()});
        EXPECT_EQ(run.status, BadUsage) << target;
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
    }
    // After the refusals, the FIFO is still a FIFO, the folder is still empty, and the link is
    // still a link.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder) && fs::is_empty(folder));
    EXPECT_TRUE(fs::is_symlink(link));
}

// A device is only looked at here: handing one to the whole tool would risk it.
TEST_F(MazeToolPicture, ATargetIsCheckedByItsType)
{
    // /dev/null is passed only to the check, never to a full run.
    EXPECT_NE(CheckPngTarget("/dev/null").find("not a regular file"), std::string::npos);
    // A path that does not exist yet is accepted.
    EXPECT_EQ(CheckPngTarget(file), ""); // not there yet
    runTool(args({"--window", "small"}));
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    // An existing regular file is accepted as well.
    EXPECT_EQ(CheckPngTarget(file), ""); // written over by the next picture
}

TEST_F(MazeToolPicture, DashWritesThePngAloneToStdout)
{
    // "-" names stdout, so the PNG bytes end up in out.
    const ToolRun piped = runTool({"--style", "honeycomb", "--seed", "x", "--candidates", "1", "--window", "small", "--png", "-"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(piped.err.empty());
    EXPECT_FALSE(std::filesystem::exists("-"));
    // Removed in case a file named "-" was made in the working directory, so it cannot leak into
    // later runs.
    std::filesystem::remove("-");
    // Nothing follows the PNG's closing chunk: the text summary is left out.
    ASSERT_GT(piped.out.size(), 8u);
    EXPECT_EQ(piped.out.substr(piped.out.size() - 8), std::string("IEND\xAE\x42\x60\x82", 8));

    QImage image;
    // The piped bytes decode as a PNG and equal the picture written to a file, once both are in
    // one format.
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(piped.out.data()), static_cast<int>(piped.out.size()), "PNG"));
    ASSERT_EQ(runTool(args({"--window", "small"})).status, 0);
    EXPECT_EQ(image, QImage(QString::fromStdString(file)).convertToFormat(image.format()));
}

TEST_F(MazeToolPicture, AFailedWriteToStdoutIsAnError)
{
    // With --png -, a failed write to out must say it was stdout that failed.
    std::ostream broken(nullptr); // every write fails
    std::ostringstream err;
    testing_support::ScriptedClock clock({0.0});
    const std::vector<std::string_view> args = {"--style", "classic", "--seed", "x", "--candidates", "1", "--window",
                                                "small", "--png", "-"};
    EXPECT_EQ(RunMazeTool(args, broken, err, clock), BadUsage);
    EXPECT_EQ(lines(err.str()).size(), 1u) << err.str();
    EXPECT_NE(err.str().find("stdout"), std::string::npos) << err.str();
    std::filesystem::remove("-");
}

TEST_F(MazeToolPicture, AnUnwritableFileIsAnErrorWithNothingLeft)
{
    // The folders do not exist, and one name holds a newline that the message must escape.
    const std::string missingDir = (dir / "no" / "such\nfolder" / "maze.png").string();
    const ToolRun run = runTool({"--style", "classic", "--seed", "x", "--candidates", "1", "--window", "small", "--png", missingDir});
    EXPECT_EQ(run.status, BadUsage);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    // The test folder is still empty, so nothing partial was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 0);
}

} // namespace
} // namespace orbivane

namespace orbivane {
namespace {

// The built program, run as a shell runs it: what matters here is its own standard output.
enum class Stdout { File, FullDevice, Closed };

// status stays -1 when the pipe or fork fails, or the child does not exit normally.
struct ProgramRun {
    int status = -1;
    std::string err;
};

// ORBIVANE_MAZE_PROGRAM is the path of the built program. argv and the stdout target are made
// before the fork, so the child allocates nothing.
ProgramRun runProgram(const std::vector<std::string>& args, Stdout stdoutTo, const std::string& file = {})
{
    std::vector<char*> argv{const_cast<char*>(ORBIVANE_MAZE_PROGRAM)};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const char* target = stdoutTo == Stdout::File ? file.c_str() : "/dev/full";
    int errPipe[2];
    // If the pipe fails, the default run with status -1 is returned.
    if (::pipe(errPipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) { // only async-signal-safe calls until exec
        ::dup2(errPipe[1], STDERR_FILENO);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        ::close(STDOUT_FILENO);
        if (stdoutTo != Stdout::Closed) {
            // The lowest free descriptor is taken, which is 1 because it was just closed. The dup2
            // covers the case where 0 was free too.
            const int fd = ::open(target, O_WRONLY | O_CREAT | O_TRUNC, 0600); // fd 1 unless fd 0 was closed
            if (fd < 0 || (fd != STDOUT_FILENO && ::dup2(fd, STDOUT_FILENO) != STDOUT_FILENO))
                ::_exit(127);
            if (fd != STDOUT_FILENO)
                ::close(fd);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    ProgramRun run;
    char buffer[512];
    // End of file arrives only because the parent has already closed its copy of the write end;
    // otherwise this read would never finish.
    for (ssize_t n; (n = ::read(errPipe[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<std::size_t>(n));
    ::close(errPipe[0]);
    int status = 0;
    // A failed fork gives -1 here, so waitpid is skipped and status stays -1.
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

struct LostOutput {
    const char* name;
    std::vector<std::string> args;
    Stdout stdoutTo;
    const char* says;

    friend void PrintTo(const LostOutput& c, std::ostream* os) { *os << c.name; }
};

class MazeProgramOutputLost : public testing::TestWithParam<LostOutput> {};

TEST_P(MazeProgramOutputLost, IsRefusedInOneLine)
{
    // Machines without /dev/full skip the full-device cases.
    if (GetParam().stdoutTo == Stdout::FullDevice && !std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    // No file is given: these cases send stdout to /dev/full or leave it closed.
    const ProgramRun run = runProgram(GetParam().args, GetParam().stdoutTo);
    EXPECT_EQ(run.status, BadUsage);
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

const std::vector<std::string> smallMaze = {"--style", "classic", "--cols", "5", "--rows", "5", "--seed", "x",
                                            "--candidates", "1"};

INSTANTIATE_TEST_SUITE_P(
    Outputs, MazeProgramOutputLost,
    testing::Values(
        LostOutput{"TextOnAFullDevice", smallMaze, Stdout::FullDevice, "cannot write the output: No space left on device"},
        LostOutput{"TextWithStdoutClosed", smallMaze, Stdout::Closed, "standard output is closed"},
        LostOutput{"HelpOnAFullDevice", {"--help"}, Stdout::FullDevice, "No space left on device"},
        LostOutput{"HelpWithStdoutClosed", {"--help"}, Stdout::Closed, "standard output is closed"},
        LostOutput{"PngOnAFullDevice",
                   {"--style", "honeycomb", "--seed", "x", "--candidates", "1", "--window", "small", "--png", "-"},
                   Stdout::FullDevice, "cannot write the picture to stdout"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh folder per test under the gtest temporary directory, removed before and after.
class MazeProgram : public testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::path(testing::TempDir()) /
              ("orbivane-program-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static std::string contents(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
};

TEST_F(MazeProgram, WritesTheSameTextAsTheToolToAFile)
{
    const std::string file = (dir / "out.txt").string();
    const ProgramRun run = runProgram(smallMaze, Stdout::File, file);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The views point into smallMaze, which lives for the whole program.
    const std::vector<std::string_view> args(smallMaze.begin(), smallMaze.end());
    // The program's stdout file must equal the in-process tool's out.
    EXPECT_EQ(contents(file), runTool(args).out);
}

// The picture file opened with fd 1 free would take fd 1, and the text would land in it.
TEST_F(MazeProgram, StdoutClosedLeavesThePictureUnwritten)
{
    const std::string png = (dir / "maze.png").string();
    const ProgramRun run = runProgram({"--style", "classic", "--seed", "x", "--candidates", "1", "--window", "small",
                                       "--png", png},
                                      Stdout::Closed);
    EXPECT_EQ(run.status, BadUsage);
    EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
    // The refusal comes before the picture is written, so no file exists.
    EXPECT_FALSE(std::filesystem::exists(png));
}

} // namespace
} // namespace orbivane
