// The carver, the solver and the chooser against mazes recorded from an earlier build that
// followed the algorithm step by step: any change in how they work must give every recorded
// grid, digit, score and length again.
#include "maze/MazeChooser.h"
#include "maze/NewMazeSequence.h"
#include "tests/maze/MazeFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>

namespace orbivane {
namespace {

using testing_support::CarvedMaze;
using testing_support::gridName;
using testing_support::mixedDigits;

// FNV-1a, 64 bits: a grid or a value folded into a running digest.
class Digest {
public:
    void add(const ByteGrid& grid)
    {
        for (std::size_t i = 0; i < grid.size(); ++i)
            addByte(grid.data()[i]);
    }
    void add(int value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            addByte(static_cast<std::uint8_t>(static_cast<unsigned>(value) >> shift));
    }
    std::uint64_t value() const { return hash_; }

private:
    void addByte(std::uint8_t byte)
    {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

std::string hex(std::uint64_t value)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

// A grid, a seed text and how many candidates the chooser tries from it.
struct Run {
    MazeStyle style;
    int cols;
    int rows;
    const char* seed;
    int candidates;

    std::string name() const { return gridName(style, cols, rows); }

    friend std::ostream& operator<<(std::ostream& os, const Run& r)
    {
        return os << r.name() << " seed '" << r.seed << "', " << r.candidates << " candidates";
    }
};

// Successive candidates from a seed, as the chooser tries them: each one's carved grid, its
// solved grid, route length and score, all folded into one digest.
struct RunCase {
    Run run;
    std::uint64_t digest;

    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.run; }
};

// The chooser's pick among the candidates of a run.
struct ChoiceCase {
    Run run;
    const char* digits; // d0..d7
    int length;
    int score;
    std::uint64_t page;

    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.run; }
};

class RecordedCandidatesTest : public testing::TestWithParam<RunCase> {};

TEST_P(RecordedCandidatesTest, CarveAndSolveGiveTheRecordedGrids)
{
    const auto& [run, recorded] = GetParam();
    CarvedMaze maze(run.style, run.cols, run.rows);
    Digits d = mixedDigits(run.seed);
    Digest digest;
    for (int i = 0; i < run.candidates; ++i, NextDigits(d)) {
        maze.carve(d);
        digest.add(maze.page);
        const SolveResult route = maze.solve();
        digest.add(maze.page);
        digest.add(route.length);
        digest.add(route.score);
    }
    EXPECT_EQ(hex(digest.value()), hex(recorded));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, RecordedCandidatesTest,
    testing::Values(RunCase{{MazeStyle::Classic, 2, 2, " 1", 300}, 0x3612486f0277ad71},
                    RunCase{{MazeStyle::Classic, 7, 3, "abc", 300}, 0x448eaf32d5d74f7e},
                    RunCase{{MazeStyle::Classic, 5, 17, " 61.25", 200}, 0x223a6130d01df337},
                    RunCase{{MazeStyle::Classic, 26, 19, " 43200.5", 200}, 0xf898afe5f5a9fb03},
                    RunCase{{MazeStyle::Classic, 40, 30, " 86399.99", 60}, 0x314f84b6a29b6125},
                    RunCase{{MazeStyle::Classic, 97, 71, "", 10}, 0x6c8f75e6e16959bf},
                    RunCase{{MazeStyle::Honeycomb, 3, 2, " 1", 300}, 0x5864ab0c7285f2cb},
                    RunCase{{MazeStyle::Honeycomb, 5, 3, "abc", 300}, 0x9f29146f46644d36},
                    RunCase{{MazeStyle::Honeycomb, 7, 13, " 61.25", 200}, 0xbf01d3efbf7f107e},
                    RunCase{{MazeStyle::Honeycomb, 25, 19, " 43200.5", 200}, 0x8b70dc5ad095ab6d},
                    RunCase{{MazeStyle::Honeycomb, 31, 23, " 86399.99", 60}, 0x24a63c451869ace1},
                    RunCase{{MazeStyle::Honeycomb, 91, 61, "", 10}, 0xd912aae72863e3c0}),
    [](const auto& info) { return info.param.run.name(); });

class RecordedChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(RecordedChoiceTest, ChoosesTheRecordedMaze)
{
    const auto& c = GetParam();
    CarvedMaze maze(c.run.style, c.run.cols, c.run.rows);
    CandidateCountClock clock(c.run.candidates);
    const MazeChoice choice =
        ChooseMaze(c.run.style, c.run.seed, maze.dims, maze.page, maze.stack, CandidateCountClock::Budget, clock);
    std::string digits;
    for (const auto digit : choice.digits)
        digits += static_cast<char>('0' + digit);
    Digest page;
    page.add(maze.page);
    EXPECT_EQ(digits, c.digits);
    EXPECT_EQ(choice.route.length, c.length);
    EXPECT_EQ(choice.route.score, c.score);
    EXPECT_EQ(hex(page.value()), hex(c.page));

    // The maze's code makes the same maze again, with no candidate tried.
    Maze fromCode;
    ASSERT_TRUE(MakeMazeFromCode(fromCode, {c.run.style, c.run.cols, c.run.rows, choice.digits}));
    Digest again;
    again.add(fromCode.Page);
    EXPECT_EQ(hex(again.value()), hex(c.page));
    EXPECT_EQ(fromCode.Code.Chosen, choice.digits);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, RecordedChoiceTest,
    testing::Values(
        ChoiceCase{{MazeStyle::Classic, 26, 19, " 43200.5", 2000}, "55982719", 172, 118, 0xbe6e4ea6096b1962},
        ChoiceCase{{MazeStyle::Classic, 26, 19, " 7.125", 500}, "76867713", 168, 111, 0xfdf7ae3c924faf3a},
        ChoiceCase{{MazeStyle::Classic, 13, 9, "abc", 1000}, "94182397", 39, 22, 0x1921c4aa64bd0214},
        ChoiceCase{{MazeStyle::Classic, 2, 3, "", 50}, "75180672", 4, 4, 0x48d18721b6fc7582},
        ChoiceCase{{MazeStyle::Honeycomb, 25, 19, " 43200.5", 1500}, "43292719", 160, 233, 0xe12ae89fa29cbf86},
        ChoiceCase{{MazeStyle::Honeycomb, 17, 11, " 7.125", 500}, "77767713", 62, 80, 0x0a03656a76e9e56a},
        ChoiceCase{{MazeStyle::Honeycomb, 9, 5, "abc", 1000}, "50582397", 14, 11, 0x5e365f1877e3253e},
        ChoiceCase{{MazeStyle::Honeycomb, 3, 3, "", 50}, "27180672", 4, 4, 0xe5ca5a3e459665c2}),
    [](const auto& info) {
        return info.param.run.name() + "_" + std::to_string(info.param.run.candidates) + "Candidates";
    });

} // namespace
} // namespace orbivane
