// The chooser shared out among threads: the same candidates give the same maze whatever the
// number of workers, and every worker stops with the budget.
#include "maze/BestCandidate.h"
#include "maze/MazeChooser.h"
#include "tests/maze/MazeFixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace orbivane {
namespace {

using testing_support::CarvedMaze;
using testing_support::counterDigits;
using testing_support::gridName;
using testing_support::mixedDigits;

struct SharedCase {
    MazeStyle style;
    int cols;
    int rows;
    long long candidates;

    friend void PrintTo(const SharedCase& c, std::ostream* os)
    {
        *os << gridName(c.style, c.cols, c.rows) << ", " << c.candidates << " candidates";
    }
};

class SharedChoiceTest : public testing::TestWithParam<SharedCase> {};

// One worker's loop in order is the yardstick; every worker count must give its maze.
TEST_P(SharedChoiceTest, TheSameCandidatesGiveTheSameMazeWithAnyNumberOfWorkers)
{
    const auto [style, cols, rows, candidates] = GetParam();
    CarvedMaze alone(style, cols, rows);
    CandidateCountClock counting(candidates);
    const MazeChoice expected =
        ChooseMaze(style, " 61.25", alone.dims, alone.page, alone.stack, CandidateCountClock::Budget, counting);
    ASSERT_EQ(expected.candidates, candidates);
    for (const int workers : {1, 2, 3, 8}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        CarvedMaze shared(style, cols, rows);
        const MazeChoice choice =
            ChooseMaze(style, " 61.25", shared.dims, shared.page, shared.stack, ChooserRun{workers, candidates});
        EXPECT_EQ(choice.candidates, candidates);
        EXPECT_EQ(choice.digits, expected.digits);
        EXPECT_EQ(choice.route.length, expected.route.length);
        EXPECT_EQ(choice.route.score, expected.route.score);
        EXPECT_EQ(shared.page, alone.page);
    }
}

// The smallest grids have many full ties, which must go to the earliest candidate.
INSTANTIATE_TEST_SUITE_P(Counts, SharedChoiceTest,
                         testing::Values(SharedCase{MazeStyle::Classic, 12, 9, 1}, SharedCase{MazeStyle::Classic, 12, 9, 2},
                                         SharedCase{MazeStyle::Honeycomb, 11, 9, 3}, SharedCase{MazeStyle::Classic, 2, 2, 7},
                                         SharedCase{MazeStyle::Honeycomb, 3, 2, 7}, SharedCase{MazeStyle::Classic, 3, 3, 1000},
                                         SharedCase{MazeStyle::Honeycomb, 5, 3, 1000},
                                         SharedCase{MazeStyle::Classic, 12, 9, 20000},
                                         SharedCase{MazeStyle::Honeycomb, 11, 9, 20000}),
                         [](const auto& info) {
                             return gridName(info.param.style, info.param.cols, info.param.rows) + "_" +
                                    std::to_string(info.param.candidates);
                         });

struct MergeCase {
    const char* name;
    // Each worker's offers as (step, length, score); a route of 10 cells qualifies.
    std::vector<std::vector<std::array<int, 3>>> workers;
    int winner;
};

class MergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeTest, MergingTheWorkersGivesTheChoiceOfOnePassInOrder)
{
    const auto& c = GetParam();
    BestCandidate merged(counterDigits(0), 30, 2);
    for (const auto& offers : c.workers) {
        BestCandidate own(counterDigits(0), 30, 2);
        for (const auto& [step, length, score] : offers)
            own.offer(counterDigits(step), {length, score}, step);
        merged.merge(own);
    }
    EXPECT_EQ(merged.digits(), counterDigits(c.winner));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MergeTest,
    testing::Values(MergeCase{"NoneQualifiesKeepsTheFirstCandidate", {{{0, 9, 5}, {2, 3, 1}}, {{1, 8, 0}, {3, 2, 0}}}, 0},
                    MergeCase{"ALaterWorkerWithALowerScoreWins", {{{0, 12, 20}}, {{1, 12, 15}}}, 1},
                    MergeCase{"AFullTieGoesToTheLowerStepWhoeverHasIt", {{{3, 12, 15}}, {{1, 12, 15}}, {{2, 12, 15}}}, 1},
                    MergeCase{"EqualScoreLongerRouteWins", {{{0, 12, 15}}, {{5, 14, 15}}}, 5},
                    MergeCase{"AWorkerWithNoneQualifyingChangesNothing", {{{4, 12, 15}}, {{0, 3, 1}}}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A clock any thread may read: each reading moves it on 1/64 s, which adds up exactly.
class SharedSteppingClock final : public SecondsClock {
public:
    double secondsSinceMidnight() override { return 1000.0 + static_cast<double>(reads_.fetch_add(1)) / 64; }
    long long reads() const { return reads_.load(); }

private:
    std::atomic<long long> reads_{0};
};

TEST(SharedChoice, EveryWorkerStopsWithTheBudgetAndNoneOutlivesTheCall)
{
    for (const int workers : {1, 2, 8}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        CarvedMaze m(MazeStyle::Classic, 20, 15);
        SharedSteppingClock clock;
        const MazeChoice choice =
            ChooseMaze(MazeStyle::Classic, "x", m.dims, m.page, m.stack, ChooserRun{workers, std::nullopt, 0.25, &clock});
        const long long readsAtReturn = clock.reads();
        // One reading at the start, then 16 more spend the budget: after each candidate with
        // one worker, by the watcher with more.
        EXPECT_EQ(readsAtReturn, 17);
        if (workers == 1) {
            EXPECT_EQ(choice.candidates, 16);
        }
        EXPECT_GE(choice.candidates, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(clock.reads(), readsAtReturn) << "something still reads the clock after the call";
    }
}

TEST(SharedChoice, ASpentBudgetStillTriesTheFirstCandidate)
{
    for (const int workers : {2, 8}) {
        CarvedMaze m(MazeStyle::Honeycomb, 9, 7);
        SharedSteppingClock clock;
        const MazeChoice choice =
            ChooseMaze(MazeStyle::Honeycomb, "x", m.dims, m.page, m.stack, ChooserRun{workers, std::nullopt, 0.0, &clock});
        ASSERT_GE(choice.candidates, 1);
        // The candidates tried were the first N: the same N counted gives the same maze.
        CarvedMaze counted(MazeStyle::Honeycomb, 9, 7);
        EXPECT_EQ(ChooseMaze(MazeStyle::Honeycomb, "x", counted.dims, counted.page, counted.stack, ChooserRun{1, choice.candidates})
                      .digits,
                  choice.digits);
    }
}

TEST(SharedChoice, AClockPastMidnightStopsEveryWorker)
{
    CarvedMaze m(MazeStyle::Honeycomb, 9, 7);
    class PastMidnight final : public SecondsClock {
    public:
        double secondsSinceMidnight() override { return first_.exchange(false) ? 86399.9 : 0.05; }

    private:
        std::atomic<bool> first_{true};
    } clock;
    // With a budget of 1000 s, only the clock going back ends the call; how many candidates the
    // workers finish before the watcher reads it depends on the scheduler.
    const MazeChoice choice = ChooseMaze(MazeStyle::Honeycomb, "x", m.dims, m.page, m.stack, ChooserRun{4, std::nullopt, 1000.0, &clock});
    EXPECT_GE(choice.candidates, 1);
}

TEST(DigitsAfter, StepsTheCounterAsNextDigitsDoesAndWraps)
{
    Digits stepped = mixedDigits("abc");
    for (int i = 0; i < 1234; ++i)
        NextDigits(stepped);
    EXPECT_EQ(DigitsAfter(mixedDigits("abc"), 1234), stepped);
    Digits nines{};
    nines.fill(9);
    EXPECT_EQ(DigitsAfter(nines, 1), Digits{});
    EXPECT_EQ(DigitsAfter(nines, 100'000'001), Digits{});
}

} // namespace
} // namespace orbivane
