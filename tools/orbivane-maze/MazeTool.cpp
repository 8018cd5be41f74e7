/*
 * Runs the orbivane-maze command line. ParseMazeToolOptions walks the words with an ArgReader and
 * hands each option to a reader that fills MazeToolOptions and records in Given what was named;
 * checkComplete then decides which of three lines it is, a maze code, a daily day, or a style with
 * size and seed, and what each one still needs. RunMazeTool either prints a daily code, or sizes
 * the grid, refuses it before carving when it is invalid or too much work, chooses or rebuilds the
 * maze, and writes a PNG, the text grid, or both. Output errors are found at the flush, with errno
 * cleared before each write.
 */
#include "tools/orbivane-maze/MazeTool.h"

#include "tools/orbivane-maze/ArgReader.h"
#include "render/DriverSlices.h"
#include "game/DailyMaze.h"
#include "game/MazeCodeText.h"
#include "game/StyleKits.h"
#include "render/WindowSizes.h"
#include "maze/MazeChooser.h"
#include "tools/orbivane-maze/MazePicture.h"
#include "tools/orbivane-maze/MazeToolOptions.h"
#include "tools/orbivane-maze/MazeToolUsage.h"
#include "maze/EscapedText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <sstream>
#include <vector>

namespace orbivane {

namespace {

// What the command line has said so far, beyond the options' values.
struct Given {
    // Kept apart from options.style, which has a value even when --style is never given; a code
    // sets the style without setting this flag.
    bool style = false;
    bool seed = false;
    bool budget = false;
    // Used by otherOption to name the first option that does not go with --code or --daily.
    std::vector<std::string_view> options; // every option named, in order
};

constexpr const char* SizeTwice = "give one of --cols and --rows, --area or --window";

// True when a size of another kind is already set; allowed is the variant index the calling reader
// produces, 1 for a grid, 2 for an area, 3 for a window. For example, --window small then --cols 5
// finds index 3, not 1, and is refused, while a repeated --area simply replaces the earlier one.
bool sizeTaken(const MazeToolOptions& options, std::size_t allowed)
{
    return !std::holds_alternative<std::monostate>(options.size) && options.size.index() != allowed;
}


bool readStyle(ArgReader& reader, MazeToolOptions& options)
{
    const auto name = reader.text("--style");
    if (!name)
        return false;
    // An unknown name gives no kit, and the message lists the known names.
    if (const StyleKit* kit = KitByToolName(*name))
        options.style = kit->style();
    else
        reader.fail("--style must be " + JoinedToolNames(" or ") + ", not " + QuotedArgument(*name));
    return !reader.failed();
}

bool readGridSide(ArgReader& reader, std::string_view option, MazeToolOptions& options)
{
    if (sizeTaken(options, 1)) {
        reader.fail(SizeTwice);
        return false;
    }
    // --cols and --rows share one GridRequest, so whichever comes first creates it and the other
    // fills its side.
    if (!std::holds_alternative<GridRequest>(options.size))
        options.size = GridRequest{};
    const auto value = reader.integer(option);
    auto& grid = std::get<GridRequest>(options.size);
    (option == "--cols" ? grid.Cols : grid.Rows) = value;
    return value.has_value();
}

bool readArea(ArgReader& reader, MazeToolOptions& options)
{
    if (sizeTaken(options, 2)) {
        reader.fail(SizeTwice);
        return false;
    }
    const auto width = reader.real("--area");
    // The height is read only when the width was, so --area takes two words, as in --area 1440
    // 720.
    const auto height = width ? reader.real("--area") : std::nullopt;
    if (!height)
        return false;
    if (*width <= 0 || *height <= 0) {
        reader.fail("--area needs a positive width and height in twips");
        return false;
    }
    options.size = AreaTwips{*width, *height};
    return true;
}

bool readWindow(ArgReader& reader, MazeToolOptions& options)
{
    if (sizeTaken(options, 3)) {
        reader.fail(SizeTwice);
        return false;
    }
    const auto name = reader.text("--window");
    if (!name)
        return false;
    // Only the exact words small and large are accepted.
    if (*name == "small")
        options.size = WindowLayout{SmallWindow};
    else if (*name == "large")
        options.size = WindowLayout{LargeWindow};
    else
        reader.fail("--window must be small or large, not " + QuotedArgument(*name));
    return !reader.failed();
}

// A positive real number for a size option.
bool readSize(ArgReader& reader, std::string_view option, double& target)
{
    const auto value = reader.real(option);
    if (!value)
        return false;
    if (*value <= 0) {
        reader.fail(std::string(option) + " must be positive");
        return false;
    }
    target = *value;
    return true;
}

bool readDivisors(ArgReader& reader, RampDivisors& divisors)
{
    const auto text = reader.text("--divisors");
    if (!text)
        return false;
    double values[3] = {};
    const char* at = text->data();
    const char* end = text->data() + text->size();
    // Each number must be followed by a comma except the last, which must end the text: "2,2"
    // fails at the second number because nothing follows it. !(v > 0) also turns away NaN.
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, values[i]);
        const bool separatorOk = i < 2 ? (next != end && *next == ',') : next == end;
        if (error != std::errc() || !separatorOk || !(values[i] > 0) || values[i] > 1e6) {
            reader.fail("--divisors needs three positive numbers R,G,B, not " + QuotedArgument(*text));
            return false;
        }
        // Skips the comma; after the third number the loop ends before this pointer is read.
        at = next + 1;
    }
    divisors = {values[0], values[1], values[2]};
    return true;
}

bool readPerspective(ArgReader& reader, PictureOptions& picture)
{
    const auto value = reader.integer("--perspective");
    if (!value)
        return false;
    // Both ends are allowed.
    if (*value < 30 || *value > 60) {
        reader.fail("--perspective must be from 30 to 60, not " + std::to_string(*value));
        return false;
    }
    picture.perspective = static_cast<int>(*value);
    return true;
}

bool readPictureOption(ArgReader& reader, std::string_view option, MazeToolOptions& options)
{
    if (option == "--png") {
        const auto path = reader.text(option);
        // An empty file name is refused; the false return stops parsing.
        if (path && path->empty())
            reader.fail("--png needs a file name");
        if (path)
            options.png = std::string(*path);
        return !reader.failed();
    }
    if (option == "--window")
        return readWindow(reader, options);
    if (option == "--perspective")
        return readPerspective(reader, options.picture);
    if (option == "--height")
        return readSize(reader, option, options.picture.height);
    if (option == "--divisors")
        return readDivisors(reader, options.picture.divisors);
    // A flag: it takes no value word.
    if (option == "--solution") {
        options.picture.solution = true;
        return true;
    }
    // Every option not handled by readOption or above ends here.
    reader.fail("unknown option " + QuotedArgument(option));
    return false;
}

bool readCandidates(ArgReader& reader, MazeToolOptions& options)
{
    // Stored before the range check; a failure stops parsing, so the out-of-range value is never
    // used.
    options.candidates = reader.integer("--candidates");
    if (!options.candidates)
        return false;
    if (*options.candidates < 1)
        reader.fail("--candidates needs at least 1");
    else if (*options.candidates > MaxCandidates)
        reader.fail("--candidates must be at most " + std::to_string(MaxCandidates));
    return !reader.failed();
}

bool readWorkers(ArgReader& reader, MazeToolOptions& options)
{
    const auto workers = reader.integer("--workers");
    if (!workers)
        return false;
    if (*workers < 1 || *workers > MaxWorkers)
        reader.fail("--workers must be from 1 to " + std::to_string(MaxWorkers) + ", not " + std::to_string(*workers));
    else
        options.workers = static_cast<int>(*workers);
    return !reader.failed();
}

bool readBudget(ArgReader& reader, MazeToolOptions& options, Given& given)
{
    const auto budget = reader.real("--budget");
    if (!budget)
        return false;
    // Recorded before the range check; checkComplete uses it to refuse --budget together with
    // --candidates.
    given.budget = true;
    options.budget = *budget;
    if (*budget < 0)
        reader.fail("--budget must not be negative");
    else if (*budget > MaxBudgetSeconds)
        reader.fail("--budget must be at most " + std::to_string(MaxBudgetSeconds) + " seconds");
    return !reader.failed();
}

bool readCode(ArgReader& reader, MazeToolOptions& options)
{
    const auto text = reader.text("--code");
    if (!text)
        return false;
    const MazeCodeReading reading = ReadMazeCode(*text);
    if (!reading.code) {
        reader.fail("--code " + MazeCodeRefusal(*text, reading));
        return false;
    }
    // The code sets the style itself, so a later --style is left in Given and refused by
    // checkCodeLine.
    options.code = reading.code;
    options.style = reading.code->Style;
    return true;
}

// A day of the calendar written YYYY-MM-DD: digits only around the dashes, since the number
// reader would take a sign and "-001-01-01" would pass for a year.
bool isIsoDate(std::string_view text)
{
    if (text.size() != 10)
        return false;
    // Positions 4 and 7 must be dashes and all others digits; a day past the month's end passes
    // this loop and is caught by ok().
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9'))
            return false;
    }
    const auto number = [&text](std::size_t at, std::size_t length) {
        int value = 0;
        // Every character read here is a digit, so the parse always yields a value.
        std::from_chars(text.data() + at, text.data() + at + length, value);
        return value;
    };
    const std::chrono::year_month_day day(std::chrono::year(number(0, 4)),
                                          std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                          std::chrono::day(static_cast<unsigned>(number(8, 2))));
    return day.ok();
}

bool readDay(ArgReader& reader, MazeToolOptions& options)
{
    const auto text = reader.text("--daily");
    if (!text)
        return false;
    if (!isIsoDate(*text)) {
        reader.fail("--daily needs a day written YYYY-MM-DD, not " + QuotedArgument(*text));
        return false;
    }
    options.day = std::string(*text);
    return true;
}

bool readOption(ArgReader& reader, std::string_view option, MazeToolOptions& options, Given& given)
{
    // Recorded before the option is read, keeping the order in which the line named them.
    given.options.push_back(option);
    if (option == "--code")
        return readCode(reader, options);
    if (option == "--daily")
        return readDay(reader, options);
    if (option == "--style") {
        given.style = true;
        return readStyle(reader, options);
    }
    if (option == "--cols" || option == "--rows")
        return readGridSide(reader, option, options);
    if (option == "--area")
        return readArea(reader, options);
    if (option == "--seed") {
        const auto seed = reader.text(option);
        // Any text is a seed, even an empty one; the flag only records that --seed was given.
        given.seed = seed.has_value();
        options.seed = std::string(seed.value_or(""));
        return given.seed;
    }
    if (option == "--candidates")
        return readCandidates(reader, options);
    if (option == "--workers")
        return readWorkers(reader, options);
    if (option == "--budget")
        return readBudget(reader, options, given);
    if (option == "--cell")
        return readSize(reader, option, options.cellSize);
    if (option == "--thickness")
        return readSize(reader, option, options.thickness);
    // Anything left is a picture option, and that reader also refuses unknown ones.
    return readPictureOption(reader, option, options);
}

// The first option of the line that is not one of those allowed, or empty.
std::string_view otherOption(const Given& given, std::initializer_list<std::string_view> allowed)
{
    // Walks in order, so the first stray option is the one named.
    for (const std::string_view option : given.options)
        if (std::ranges::find(allowed, option) == allowed.end())
            return option;
    return {};
}

std::string checkCodeLine(MazeToolOptions& options, const Given& given)
{
    const std::string_view other = otherOption(
        given, {"--code", "--window", "--png", "--perspective", "--height", "--divisors", "--solution", "--thickness",
                "--workers"});
    if (!other.empty())
        return "--code names the style, the grid and the maze: " + std::string(other) + " does not go with it";
    // A code with no --window is drawn at the small window's size.
    if (std::holds_alternative<std::monostate>(options.size))
        options.size = WindowLayout{SmallWindow}; // a code drawn as the small window shows it
    return {};
}

std::string checkDailyLine(const Given& given)
{
    if (const std::string_view other = otherOption(given, {"--daily", "--style"}); !other.empty())
        return "--daily takes only --style: " + std::string(other) + " does not go with it";
    // A daily line still needs --style, since the day alone does not name one.
    return given.style ? std::string() : "missing --style " + JoinedToolNames("|");
}

std::string checkComplete(MazeToolOptions& options, const Given& given)
{
    // A code is checked first, so a line with both --code and --daily is refused because --daily
    // does not go with --code.
    if (options.code)
        return checkCodeLine(options, given);
    if (options.day)
        return checkDailyLine(given);
    if (!given.style)
        return "missing --style " + JoinedToolNames("|");
    if (std::holds_alternative<std::monostate>(options.size))
        return "missing --cols and --rows, --area or --window";
    // A grid needs both sides: --cols 20 alone gives "missing --rows".
    if (const auto* grid = std::get_if<GridRequest>(&options.size); grid && (!grid->Cols || !grid->Rows))
        return grid->Cols ? "missing --rows" : "missing --cols";
    if (!given.seed)
        return "missing --seed";
    if (options.candidates && given.budget)
        return "give either --candidates or --budget, not both";
    // Only a window layout gives the geometry drawPicture reads.
    if (options.png && !std::holds_alternative<WindowLayout>(options.size))
        return "--png needs --window small|large";
    return {};
}

std::string describeGridProblem(MazeStyle style, long long cols, long long rows)
{
    std::ostringstream text;
    const std::string_view name = KitFor(style).toolName();
    // Gives the first reason that applies: too few columns or rows, a column count the style does
    // not take, or else a grid too large.
    if (cols < GridDims::minCols(style) || rows < GridDims::minRows(style)) {
        text << "a " << name << " grid needs at least " << GridDims::minCols(style) << " columns and "
             << GridDims::minRows(style) << " rows, not " << cols << " x " << rows;
    } else if (!GridDims::acceptsCols(style, cols)) {
        text << "a " << name << " grid needs " << GridDims::colsRule(style) << ", not " << cols;
    } else {
        text << "a grid of " << cols << " x " << rows << " cells is too large (at most " << MaxGridCells
             << " cells, and at most " << MaxGridCells + 1 << " printed rows and columns)";
    }
    return text.str();
}

CellCounts requestedCells(const MazeToolOptions& options)
{
    // checkComplete has made sure both sides are set. Otherwise the area comes from --area or from
    // the window's drawing area, and SizeGrid fits cells of the given size and thickness into it.
    if (const auto* grid = std::get_if<GridRequest>(&options.size))
        return {*grid->Cols, *grid->Rows};
    const AreaTwips area = std::holds_alternative<AreaTwips>(options.size)
                               ? std::get<AreaTwips>(options.size)
                               : DrawingAreaTwips(std::get<WindowLayout>(options.size).geometry);
    return SizeGrid(options.style, area, options.cellSize, options.thickness);
}

void printMaze(std::ostream& out, const MazeChoice& choice, const GridDims& dims, const ByteGrid& page)
{
    // The header line: each digit written as a character, then the route's length and score, the
    // candidate count and the grid size.
    std::string line = "digits ";
    for (const auto digit : choice.digits)
        line += static_cast<char>('0' + digit);
    out << line << " length " << choice.route.length << " score " << choice.route.score << " candidates "
        << choice.candidates << " cols " << dims.Cols << " rows " << dims.Rows << '\n';
    // One buffer reused for every printed row of MaxX + 1 characters, each cell written as '0'
    // plus its value, rows 0 to MaxY.
    std::string row(static_cast<std::size_t>(dims.MaxX) + 1, '0');
    for (int y = 0; y <= dims.MaxY; ++y) {
        for (int x = 0; x <= dims.MaxX; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<char>('0' + page(y, x));
        out << row << '\n';
    }
}

int refuse(std::ostream& err, const std::string& problem)
{
    err << "orbivane-maze: " << problem << '\n';
    // Every refusal ends with the BadUsage exit code.
    return BadUsage;
}

// Why the grid, the work or the picture asked for is refused, checked before anything is carved.
std::string checkRequest(const MazeToolOptions& options, const CellCounts& counts, const std::optional<GridDims>& dims)
{
    // An empty dims means GridDims::fromCells turned the counts down.
    if (!dims)
        return describeGridProblem(options.style, counts.Cols, counts.Rows);
    if (auto problem = CandidateWorkProblem(options, *dims); !problem.empty())
        return problem;
    return options.png ? CheckPicture(options, *dims) : std::string();
}

MazeChoice chooseMaze(const MazeToolOptions& options, Maze& maze, SecondsClock& clock)
{
    if (options.code) // no candidate is tried: the code names the chosen one
        return {options.code->Chosen, MakeChosenMaze(options.style, maze.Dims, options.code->Chosen, maze.Page, maze.Stack), 0};
    // The chooser gets the seed, the grid and the work limits, and fills the maze's page and
    // stack.
    return ChooseMaze(options.style, options.seed, maze.Dims, maze.Page, maze.Stack,
                      ChooserRun{options.workers, options.candidates, options.budget, &clock});
}

// A write error often shows only at the flush; the callers clear errno before writing, so any
// reason it holds then is the failed write's.
int flushOutput(std::ostream& out, std::ostream& err)
{
    out.flush();
    // Returns 0 when the stream is still good; otherwise refuses with errno's reason, if any.
    return out ? 0 : refuse(err, CannotWriteOutput(errno));
}

// --help wins over whatever else a refused line says; an accepted line may hold it only as a
// value (a seed or a file named --help) and runs as before.
bool asksForHelp(std::span<const std::string_view> args)
{
    // Consulted only when parsing has failed.
    return std::ranges::find(args, std::string_view("--help")) != args.end();
}

int printUsage(std::ostream& out, std::ostream& err)
{
    // Cleared so errno reports only a failure of this write.
    errno = 0;
    out << MazeToolUsage();
    return flushOutput(out, err);
}

} // namespace

std::string CannotWriteOutput(int errorNumber)
{
    std::string text = "cannot write the output";
    // With no error number the message stays generic.
    if (errorNumber != 0)
        text += std::string(": ") + std::strerror(errorNumber);
    return text;
}

std::string CandidateWorkProblem(const MazeToolOptions& options, const GridDims& dims)
{
    // The product is taken in long long; for example, 10 candidates on a 100 x 100 grid count as
    // 100000.
    const long long cells = static_cast<long long>(dims.Cols) * dims.Rows;
    if (!options.candidates || *options.candidates * cells <= MaxCandidateCells)
        return {};
    return "--candidates " + std::to_string(*options.candidates) + " on a grid of " + std::to_string(dims.Cols) + " x " +
           std::to_string(dims.Rows) + " cells is too much work (candidates x cols x rows at most " +
           std::to_string(MaxCandidateCells) + ")";
}

std::variant<MazeToolOptions, std::string> ParseMazeToolOptions(std::span<const std::string_view> args)
{
    MazeToolOptions options;
    ArgReader reader(args);
    Given given;
    while (!reader.atEnd()) {
        const std::string_view option = reader.nextOption();
        // A failed nextOption means a word without the two dashes; readOption returns false when
        // the option's value fails.
        if (reader.failed() || !readOption(reader, option, options, given))
            return reader.error();
    }
    if (auto problem = checkComplete(options, given); !problem.empty())
        return problem;
    return options;
}

int RunMazeTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, SecondsClock& clock)
{
    auto parsed = ParseMazeToolOptions(args);
    if (auto* problem = std::get_if<std::string>(&parsed))
        return asksForHelp(args) ? printUsage(out, err) : refuse(err, *problem);
    const auto& options = std::get<MazeToolOptions>(parsed);
    // A daily line prints the day's maze code and makes no maze.
    if (options.day) {
        errno = 0;
        out << MazeCodeText(DailyMazeCode(options.style, *options.day, options.cellSize, options.thickness)) << '\n';
        return flushOutput(out, err);
    }

    // A code carries its own counts; other lines compute them from the size options.
    const CellCounts counts = options.code ? CellCounts{options.code->Cols, options.code->Rows} : requestedCells(options);
    const auto dims = GridDims::fromCells(options.style, counts.Cols, counts.Rows);
    // Refused before the maze is made, so a bad grid, too much work or a bad picture carves
    // nothing.
    if (auto problem = checkRequest(options, counts, dims); !problem.empty())
        return refuse(err, problem);

    Maze maze;
    maze.Dims = *dims;
    const MazeChoice choice = chooseMaze(options, maze, clock);
    if (options.png) {
        if (auto problem = WritePicture(options, maze, out); !problem.empty())
            return refuse(err, problem);
    }
    // With the picture on stdout the text grid is not printed, so stdout holds only the PNG bytes.
    if (options.pictureOnStdout())
        return 0;
    // Cleared so a failure found at the flush reports its own reason.
    errno = 0;
    printMaze(out, choice, *dims, maze.Page);
    return flushOutput(out, err);
}

} // namespace orbivane
