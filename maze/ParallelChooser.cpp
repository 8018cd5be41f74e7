#include "maze/BestCandidate.h"
#include "maze/MazeChooser.h"
#include "maze/StyleRules.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <stop_token>
#include <system_error>
#include <thread>

namespace orbivane {

namespace {

// What the workers of one choice share: the next counter step to take and when to stop. With
// a budget, a watcher reads the clock in their place: on a machine whose clock is a system
// call, a reading after every candidate would cost each worker a tenth of its time.
class SharedRun {
public:
    // How often the watcher reads the clock: the budget holds to this and one candidate.
    static constexpr std::chrono::microseconds WatchInterval{1000};

    explicit SharedRun(const ChooserRun& run) : run_(run), limit_(run.candidates.value_or(std::numeric_limits<long long>::max()))
    {
        if (!run.candidates)
            start_ = run.clock->secondsSinceMidnight();
    }

    bool timed() const { return !run_.candidates; }

    // The next step to carve, or none when the choice is over. The first step is always
    // taken, however soon the budget is spent.
    std::optional<long long> claim()
    {
        if (stop_.load(std::memory_order_relaxed)) {
            long long first = 0;
            return next_.compare_exchange_strong(first, 1) ? std::optional<long long>(0) : std::nullopt;
        }
        const long long step = next_.fetch_add(1, std::memory_order_relaxed);
        if (step >= limit_)
            return std::nullopt;
        return step;
    }

    // Reads the clock until the budget is spent (or the clock passed midnight), then stops
    // every worker; each finishes the step it holds.
    void watch(const std::stop_token& cancelled)
    {
        for (;;) {
            const double elapsed = run_.clock->secondsSinceMidnight() - start_;
            if (elapsed >= run_.budgetSeconds || elapsed < 0 || cancelled.stop_requested())
                break;
            std::this_thread::sleep_for(WatchInterval);
        }
        stop_.store(true, std::memory_order_relaxed);
    }

    // Every claimed step is carved, so the steps tried are 0..N-1.
    long long tried() const { return std::min(next_.load(), limit_); }

private:
    const ChooserRun& run_;
    const long long limit_;
    double start_ = 0;
    std::atomic<long long> next_{0};
    std::atomic<bool> stop_{false};
};

// One worker's grids and its best candidate.
struct Worker {
    CandidateGrid grid;
    std::vector<StackRecord> stack;
    BestCandidate best;
};

template <class Rules>
void work(SharedRun& shared, const GridDims& dims, const Digits& first, CandidateGrid& grid,
          std::vector<StackRecord>& stack, BestCandidate& best)
{
    while (const auto step = shared.claim()) {
        const Digits digits = DigitsAfter(first, *step);
        CarveCandidate(Rules::Style, dims, digits, grid, stack);
        best.offer(digits, SolveCandidate(Rules::Style, dims, grid, stack), *step);
    }
}

template <class Rules>
MazeChoice chooseShared(std::string_view seed, const GridDims& dims, ByteGrid& page, std::vector<StackRecord>& stack,
                        const ChooserRun& run)
{
    Digits first = SeedDigits(seed);
    MixDigits(first);
    const BestCandidate none(first, dims.CellCount, Rules::ScoreFactor);
    FitChooserGrids(dims, page, stack);
    SharedRun shared(run);
    std::vector<Worker> helpers(static_cast<std::size_t>(std::clamp(run.workers, 1, 64) - 1),
                                Worker{CandidateGrid(), std::vector<StackRecord>(stack.size()), none});
    BestCandidate best = none;
    CandidateGrid grid;
    {
        // Declared first, so it is joined last: a watcher that cannot start leaves the
        // workers to run out of steps they will never reach, so without one the choice runs
        // on one worker, as the one-worker loop does.
        std::jthread watcher;
        if (shared.timed()) {
            try {
                watcher = std::jthread([&shared](const std::stop_token& cancelled) { shared.watch(cancelled); });
            } catch (const std::system_error&) {
                return ChooseMaze(Rules::Style, seed, dims, page, stack, run.budgetSeconds, *run.clock);
            }
        }
        std::vector<std::jthread> threads;
        for (Worker& w : helpers) {
            try {
                threads.emplace_back([&shared, &dims, &first, &w] { work<Rules>(shared, dims, first, w.grid, w.stack, w.best); });
            } catch (const std::system_error&) {
                break; // the system gives no more threads: the ones running share the work
            }
        }
        work<Rules>(shared, dims, first, grid, stack, best);
        for (std::jthread& t : threads)
            t.join();
    } // the watcher has stopped every worker; it joins here
    for (const Worker& w : helpers)
        best.merge(w.best);
    MazeChoice choice;
    choice.candidates = shared.tried();
    choice.digits = best.digits();
    choice.route = MakeChosenMaze(Rules::Style, dims, choice.digits, page, stack);
    return choice;
}

} // namespace

int DefaultChooserWorkers()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
}

MazeChoice ChooseMaze(MazeStyle style, std::string_view seed, const GridDims& dims, ByteGrid& Page,
                      std::vector<StackRecord>& Stack, const ChooserRun& run)
{
    if (run.workers <= 1 && !run.candidates)
        return ChooseMaze(style, seed, dims, Page, Stack, run.budgetSeconds, *run.clock);
    return WithStyleRules(style, [&](auto rules) { return chooseShared<decltype(rules)>(seed, dims, Page, Stack, run); });
}

} // namespace orbivane
