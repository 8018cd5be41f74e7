// One carve and solve of a candidate, as the chooser does it many times in its budget, and the
// chooser itself with one worker and with the machine's.
//
// Each grid runs twice: with the maze core's carver and solver, and with the carver and
// solver of namespace `before`, a frozen copy of the ones they replaced, so that one run
// compares the two on the same machine under the same load. Run with
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true and compare the medians.
#include "maze/DigitGenerator.h"
#include "maze/GridDims.h"
#include "maze/MazeCarver.h"
#include "maze/MazeChooser.h"
#include "maze/SecondsClock.h"
#include "maze/StyleRules.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

// The carver and solver as they were before the flat-grid rewrite, kept verbatim as the
// yardstick of the benchmark; they share the style rules and the series with the maze core.
// Nothing else uses them.
namespace before {

using namespace orbivane;

template <class Rules>
void carve(const GridDims& d, const Digits& digits, ByteGrid& page, std::span<StackRecord> stack)
{
    constexpr int K = Rules::K;
    const std::int16_t* DX = Rules::Table.DX.data();
    const std::int16_t* DY = Rules::Table.DY.data();
    const int maxX = d.MaxX;
    const int maxY = d.MaxY;
    const int stride = page.stride();
    std::uint8_t* cells = page.data();

    Series series = Series::start(digits);
    Rules::fillInitialGrid(page.data(), page.stride(), d);
    auto [x, y] = Rules::carverStart(series, d);
    cells[y * stride + x] = cell::Open;
    int sp = -1;

    for (;;) {
        int row = 0;
        do
            row = AdvanceSeries(series, Rules::M);
        while (row >= Rules::R);

        int p = 0;
        for (;;) {
            const std::int16_t* dx = DX + K * row;
            const std::int16_t* dy = DY + K * row;
            for (; p < K; ++p) {
                const int x2 = x + 2 * dx[p];
                const int y2 = y + 2 * dy[p];
                if (x2 > 0 && x2 <= maxX && y2 > 0 && y2 <= maxY && cells[y2 * stride + x2] == cell::Hedge)
                    break;
            }
            if (p < K)
                break;
            if (sp < 0) {
                const Position in = Rules::entrance(d);
                const Position out = Rules::exit(d);
                cells[in.y * stride + in.x] = cell::Route;
                cells[out.y * stride + out.x] = cell::Open;
                return;
            }
            p = stack[sp].position;
            row = stack[sp].row;
            x -= 2 * DX[K * row + p];
            y -= 2 * DY[K * row + p];
            --sp;
            ++p;
        }

        const int stepX = DX[K * row + p];
        const int stepY = DY[K * row + p];
        stack[++sp] = StackRecord{static_cast<std::uint8_t>(p), static_cast<std::int16_t>(row)};
        cells[(y + stepY) * stride + x + stepX] = cell::Open;
        x += 2 * stepX;
        y += 2 * stepY;
        cells[y * stride + x] = cell::Open;
    }
}

template <class Rules>
int weight(const GridDims& d, const std::uint8_t* cells, int stride, int x, int y)
{
    const std::int16_t* DX = Rules::Table.DX.data();
    const std::int16_t* DY = Rules::Table.DY.data();
    int w = 0;
    for (int p = 0; p < Rules::K; ++p) {
        const int x1 = x + DX[p];
        const int y1 = y + DY[p];
        if (cells[y1 * stride + x1] != cell::Hedge)
            continue;
        const int x2 = x1 + DX[p];
        const int y2 = y1 + DY[p];
        const bool outside = x2 < 0 || x2 > d.MaxX || y2 < 0 || y2 > d.MaxY;
        if (outside || cells[y2 * stride + x2] == cell::Route)
            ++w;
    }
    return w;
}

template <class Rules>
SolveResult solve(const GridDims& d, ByteGrid& page, std::span<StackRecord> stack)
{
    constexpr int K = Rules::K;
    const std::int16_t* DX = Rules::Table.DX.data();
    const std::int16_t* DY = Rules::Table.DY.data();
    const int stride = page.stride();
    std::uint8_t* cells = page.data();

    SolveResult result{1, 0};
    auto [x, y] = Rules::solverStart(d);
    cells[y * stride + x] = cell::Route;
    int sp = -1;
    int p = 0;
    for (;;) {
        while (p < K && cells[(y + DY[p]) * stride + x + DX[p]] != cell::Open)
            ++p;
        if (p == K) {
            if (sp < 0)
                break;
            p = stack[sp--].position;
            cells[y * stride + x] = cell::Open;
            cells[(y - DY[p]) * stride + x - DX[p]] = cell::Open;
            x -= 2 * DX[p];
            y -= 2 * DY[p];
            ++p;
            continue;
        }
        const int x1 = x + DX[p];
        const int y1 = y + DY[p];
        cells[y1 * stride + x1] = cell::Route;
        const int x2 = x1 + DX[p];
        const int y2 = y1 + DY[p];
        if (y2 <= d.MaxY) {
            stack[++sp].position = static_cast<std::uint8_t>(p);
            cells[y2 * stride + x2] = cell::Route;
            x = x2;
            y = y2;
        }
        if (y2 >= d.MaxY)
            break;
        p = 0;
    }

    const Position end = Rules::routeEnd(d);
    x = end.x;
    y = end.y;
    while (sp >= 0) {
        result.score += weight<Rules>(d, cells, stride, x, y);
        p = stack[sp--].position;
        x -= 2 * DX[p];
        y -= 2 * DY[p];
        ++result.length;
    }
    result.score += weight<Rules>(d, cells, stride, x, y);
    return result;
}

// Out of line, as the maze core's entry points are, so neither side is inlined into the loop.
[[gnu::noinline]] void Carve(MazeStyle style, const GridDims& dims, const Digits& digits, ByteGrid& Page,
                             std::span<StackRecord> Stack)
{
    if (style == MazeStyle::Classic)
        carve<SquareRules>(dims, digits, Page, Stack);
    else
        carve<HexRules>(dims, digits, Page, Stack);
}

[[gnu::noinline]] SolveResult Solve(MazeStyle style, const GridDims& dims, ByteGrid& Page, std::span<StackRecord> Stack)
{
    return style == MazeStyle::Classic ? solve<SquareRules>(dims, Page, Stack) : solve<HexRules>(dims, Page, Stack);
}

} // namespace before

namespace {

using namespace orbivane;

struct Generator {
    void (*carve)(MazeStyle, const GridDims&, const Digits&, ByteGrid&, std::span<StackRecord>);
    SolveResult (*solve)(MazeStyle, const GridDims&, ByteGrid&, std::span<StackRecord>);
};

// The maze core as the chooser runs it: in a candidate grid kept from one candidate to the next
// (the page passed in is left alone).
CandidateGrid chooserGrid;

void carveCandidate(MazeStyle style, const GridDims& dims, const Digits& digits, ByteGrid&, std::span<StackRecord> stack)
{
    CarveCandidate(style, dims, digits, chooserGrid, stack);
}

SolveResult solveCandidate(MazeStyle style, const GridDims& dims, ByteGrid&, std::span<StackRecord> stack)
{
    return SolveCandidate(style, dims, chooserGrid, stack);
}

constexpr Generator Now{&carveCandidate, &solveCandidate};
constexpr Generator Before{&before::Carve, &before::Solve};

void carveAndSolve(benchmark::State& state, Generator generator, MazeStyle style, int cols, int rows)
{
    const GridDims dims = *GridDims::fromCells(style, cols, rows);
    ByteGrid page(dims.MaxY, dims.MaxX);
    std::vector<StackRecord> stack(static_cast<std::size_t>(dims.CellCount) + 1);
    Digits digits = SeedDigits(" 43200.5");
    MixDigits(digits);
    for (auto _ : state) {
        generator.carve(style, dims, digits, page, stack);
        benchmark::DoNotOptimize(generator.solve(style, dims, page, stack));
        NextDigits(digits);
    }
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(dims.CellCount) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["candidates_per_250ms"] =
        benchmark::Counter(0.25 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Classic26x19(benchmark::State& state) { carveAndSolve(state, Now, MazeStyle::Classic, 26, 19); }
void BM_Classic26x19_Before(benchmark::State& state) { carveAndSolve(state, Before, MazeStyle::Classic, 26, 19); }
void BM_Honeycomb25x19(benchmark::State& state) { carveAndSolve(state, Now, MazeStyle::Honeycomb, 25, 19); }
void BM_Honeycomb25x19_Before(benchmark::State& state) { carveAndSolve(state, Before, MazeStyle::Honeycomb, 25, 19); }
void BM_Honeycomb31x23(benchmark::State& state) { carveAndSolve(state, Now, MazeStyle::Honeycomb, 31, 23); }
void BM_Honeycomb31x23_Before(benchmark::State& state) { carveAndSolve(state, Before, MazeStyle::Honeycomb, 31, 23); }

// The chooser itself, as a new maze runs it: how many candidates fit its quarter second with one
// worker and with the game's default, measured on the wall clock as in the game.
void chooser(benchmark::State& state, MazeStyle style, int cols, int rows, int workers)
{
    const GridDims dims = *GridDims::fromCells(style, cols, rows);
    ByteGrid page(dims.MaxY, dims.MaxX);
    std::vector<StackRecord> stack(static_cast<std::size_t>(dims.CellCount) + 1);
    SystemSecondsClock clock;
    long long candidates = 0;
    for (auto _ : state)
        candidates += ChooseMaze(style, " 43200.5", dims, page, stack, ChooserRun{workers, std::nullopt, 0.25, &clock}).candidates;
    state.counters["candidates_per_250ms"] =
        benchmark::Counter(static_cast<double>(candidates) / static_cast<double>(state.iterations()));
    state.counters["workers"] = workers;
}

// Registered at start-up: the default depends on the machine.
[[maybe_unused]] const bool ChooserBenchmarks = [] {
    struct Grid {
        const char* name;
        MazeStyle style;
        int cols;
        int rows;
    };
    for (const Grid g : {Grid{"Classic26x19", MazeStyle::Classic, 26, 19}, Grid{"Honeycomb25x19", MazeStyle::Honeycomb, 25, 19},
                         Grid{"Classic47x36", MazeStyle::Classic, 47, 36}, Grid{"Honeycomb31x23", MazeStyle::Honeycomb, 31, 23}}) {
        for (const auto& [label, workers] : {std::pair{"OneWorker", 1}, std::pair{"DefaultWorkers", DefaultChooserWorkers()}})
            benchmark::RegisterBenchmark((std::string("BM_Chooser") + g.name + "_" + label).c_str(),
                                         [g, workers = workers](benchmark::State& state) {
                                             chooser(state, g.style, g.cols, g.rows, workers);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(4);
    }
    return true;
}();

BENCHMARK(BM_Classic26x19);
BENCHMARK(BM_Classic26x19_Before);
BENCHMARK(BM_Honeycomb25x19);
BENCHMARK(BM_Honeycomb25x19_Before);
BENCHMARK(BM_Honeycomb31x23);
BENCHMARK(BM_Honeycomb31x23_Before);

} // namespace

BENCHMARK_MAIN();
