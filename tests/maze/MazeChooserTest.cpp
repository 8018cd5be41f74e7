/*
 * Tests how the chooser picks one maze out of a run of candidates. BestCandidate is checked first
 * with scripted offers: a route must cover at least a third of the cells to qualify, the lowest
 * score wins, a tie on score goes to the longer route, and a full tie goes to the earlier
 * candidate. ChooseMaze is then checked against a replay of the same candidates carved and solved
 * one at a time. Scripted clocks show the three ways a run stops: the budget is spent, the clock
 * goes back past midnight, or the budget is zero and only the first candidate is tried.
 */
#include "maze/BestCandidate.h"
#include "tests/maze/FakeClocks.h"
#include "maze/MazeChooser.h"
#include "tests/maze/MazeFixtures.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

using testing_support::CarvedMaze;
using testing_support::counterDigits;
using testing_support::gridName;
using testing_support::mixedDigits;
using testing_support::ScriptedClock;
using testing_support::styleName;

struct Offer {
    int length;
    int score;
};

struct RuleCase {
    const char* name;
    // Candidate i is known only by its digits, so the winner's index can be read back from the
    // digits BestCandidate keeps.
    std::vector<Offer> offers; // candidate i has the digits counterDigits(i)
    int winner;
};

class BestCandidateTest : public testing::TestWithParam<RuleCase> {};

TEST_P(BestCandidateTest, KeepsTheBestQualifyingCandidate)
{
    const auto& c = GetParam();
    constexpr int cellCount = 30; // a route of 10 cells qualifies
    // Starts from counterDigits(0), so when no offer qualifies the digits kept are candidate 0's.
    BestCandidate best(counterDigits(0), cellCount, 2);
    for (std::size_t i = 0; i < c.offers.size(); ++i)
        best.offer(counterDigits(static_cast<int>(i)), {c.offers[i].length, c.offers[i].score});
    EXPECT_EQ(best.digits(), counterDigits(c.winner));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BestCandidateTest,
    testing::Values(RuleCase{"LowerScoreWins", {{12, 20}, {12, 15}, {12, 18}}, 1},
                    RuleCase{"ShortRoutesNeverWin", {{12, 20}, {9, 1}}, 0},
                    RuleCase{"OneThirdExactlyQualifies", {{9, 1}, {10, 30}}, 1},
                    RuleCase{"NoneQualifiesKeepsTheFirst", {{9, 5}, {3, 1}, {8, 0}}, 0},
                    RuleCase{"EqualScoreLongerRouteWins", {{12, 15}, {14, 15}, {13, 15}}, 1},
                    RuleCase{"FullTieKeepsTheEarlier", {{12, 15}, {12, 15}}, 0},
                    RuleCase{"AnyQualifyingScoreBeatsTheSentinel", {{9, 0}, {10, 60}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class ChooserTest : public testing::TestWithParam<MazeStyle> {};

// With one candidate, the chooser's grid and route must equal carving and solving the seed's first
// digits by hand.
TEST_P(ChooserTest, OneCandidateIsTheSeedsOwnMaze)
{
    const MazeStyle style = GetParam();
    // fromCells returns a value that is dereferenced here, so 11 x 7 is taken to be a valid size
    // for both styles.
    const GridDims dims = *GridDims::fromCells(style, 11, 7);
    ByteGrid page; // given empty, Page and Stack are sized by the chooser
    std::vector<StackRecord> stack;
    CandidateCountClock clock(1);
    const MazeChoice choice = ChooseMaze(style, "abc", dims, page, stack, CandidateCountClock::Budget, clock);
    EXPECT_EQ(choice.candidates, 1);
    EXPECT_EQ(choice.digits, mixedDigits("abc"));
    EXPECT_GE(stack.size(), static_cast<std::size_t>(dims.CellCount) + 1);

    CarvedMaze expected(style, 11, 7);
    expected.carve(mixedDigits("abc"));
    const SolveResult route = expected.solve();
    EXPECT_EQ(page, expected.page);
    EXPECT_EQ(choice.route.length, route.length);
    EXPECT_EQ(choice.route.score, route.score);
}

INSTANTIATE_TEST_SUITE_P(Styles, ChooserTest, testing_support::BothStyles(), testing_support::StyleCaseName());

struct GridCase {
    MazeStyle style;
    int cols;
    int rows;

    friend void PrintTo(const GridCase& c, std::ostream* os) { *os << gridName(c.style, c.cols, c.rows); }
};

class ChooserGridTest : public testing::TestWithParam<GridCase> {};

// The choice is one of the candidates tried, it qualifies, and no candidate tried beats it:
// none has a lower score, nor the same score with a longer route, nor the same score and
// length while coming earlier.
TEST_P(ChooserGridTest, NoCandidateTriedBeatsTheChoice)
{
    const auto [style, cols, rows] = GetParam();
    constexpr int tries = 300;
    CarvedMaze chosen(style, cols, rows);
    CandidateCountClock clock(tries);
    const MazeChoice choice =
        ChooseMaze(style, "seed", chosen.dims, chosen.page, chosen.stack, CandidateCountClock::Budget, clock);
    ASSERT_EQ(choice.candidates, tries);
    // The chosen route must qualify: three times its length reaches the cell count.
    ASSERT_GE(3 * choice.route.length, chosen.dims.CellCount);
    const int bestScore = choice.route.score;
    const int bestLength = choice.route.length;

    CarvedMaze candidate(style, cols, rows);
    Digits d = mixedDigits("seed");
    bool chosenSeen = false;
    // NextDigits steps d the same way the chooser steps its candidates, so candidate i here is the
    // chooser's candidate i.
    for (int i = 0; i < tries; ++i, NextDigits(d)) {
        SCOPED_TRACE(testing::Message() << "candidate " << i);
        candidate.carve(d);
        const SolveResult route = candidate.solve();
        if (d == choice.digits) {
            chosenSeen = true;
            EXPECT_EQ(candidate.page, chosen.page);
            EXPECT_EQ(route.length, bestLength);
            EXPECT_EQ(route.score, bestScore);
            continue;
        }
        // Candidates that do not qualify are out of the contest.
        if (3 * route.length < chosen.dims.CellCount)
            continue;
        EXPECT_GE(route.score, bestScore);
        if (route.score != bestScore)
            continue;
        EXPECT_LE(route.length, bestLength);
        // An equal score and equal length are allowed only once the choice has been passed,
        // because a full tie goes to the earlier candidate.
        EXPECT_TRUE(chosenSeen || route.length != bestLength) << "an equal candidate came before the choice";
    }
    EXPECT_TRUE(chosenSeen) << "the chosen digits are not among the candidates tried";
}

// The smallest grids have few mazes, so full ties with the best candidate are common there.
INSTANTIATE_TEST_SUITE_P(Grids, ChooserGridTest,
                         testing::Values(GridCase{MazeStyle::Classic, 9, 6}, GridCase{MazeStyle::Classic, 2, 2},
                                         GridCase{MazeStyle::Honeycomb, 9, 6}, GridCase{MazeStyle::Honeycomb, 3, 2}),
                         [](const auto& info) { return gridName(info.param.style, info.param.cols, info.param.rows); });

TEST(MazeChooser, StopsWhenTheBudgetIsSpent)
{
    CarvedMaze m(MazeStyle::Classic, 6, 5);
    // The clock reads 100.0 at the start and once after each candidate: 100.1 and 100.2 are within
    // 0.25 s, but 100.3 is past it, so three candidates are tried.
    ScriptedClock clock({100.0, 100.1, 100.2, 100.3, 100.4});
    const MazeChoice choice = ChooseSquareMaze("x", m.dims, m.page, m.stack, 0.25, clock);
    EXPECT_EQ(choice.candidates, 3);
}

TEST(MazeChooser, StopsWhenTheClockPassesMidnight)
{
    CarvedMaze m(MazeStyle::Honeycomb, 7, 5);
    // After the first candidate the clock reads 0.05, below its start of 86399.9, and that ends
    // the run even though the budget is 1000 s.
    ScriptedClock clock({86399.9, 0.05, 0.1});
    const MazeChoice choice = ChooseHexMaze("x", m.dims, m.page, m.stack, 1000.0, clock);
    EXPECT_EQ(choice.candidates, 1);
}

TEST(MazeChooser, ZeroBudgetStillTriesOneCandidate)
{
    CarvedMaze m(MazeStyle::Classic, 4, 4);
    ScriptedClock clock({5.0});
    // An empty seed text is accepted too.
    EXPECT_EQ(ChooseSquareMaze("", m.dims, m.page, m.stack, 0.0, clock).candidates, 1);
}

} // namespace
} // namespace orbivane
