// One full drawing run of the largest maze the program makes (large layout, cell 0.2 inch,
// thickness 0.2) on the Qt canvas, slice by slice as the window's timer runs it, on a screen
// of the normal density and of twice it.
#include "render/DriverHost.h"
#include "render/DriverSlices.h"
#include "render/MazeWindowState.h"
#include "maze/NewMazeSequence.h"
#include "render/qt/QImageCanvas.h"
#include "game/StyleKits.h"
#include "game/TimerDispatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace orbivane;

// The window both the maze's drawing area and the host report; the host's pixel geometry is this
// one scaled by the screen ratio.
const WindowGeometry LargeWindow{1000, 750, 40, 21, 21};

// Passes every drawing call through to the wrapped canvas, counting only filled polygons so a run
// can report how many it drew.
class CountingCanvas final : public Canvas {
public:
    explicit CountingCanvas(Canvas& inner) : inner_(inner) {}
    void fillPolygon(std::span<const Point> points, int colourIndex) override
    {
        ++polygons;
        inner_.fillPolygon(points, colourIndex);
    }
    void drawLine(Point from, Point to, int colourIndex) override { inner_.drawLine(from, to, colourIndex); }
    void clear(Rgb colour) override { inner_.clear(colour); }
    // Total over every iteration of the benchmark loop; it is never reset, so the report divides
    // it by the iteration count.
    long long polygons = 0;

private:
    Canvas& inner_;
};

// Gives the drawing driver the counting canvas, the style's kit, a fixed large-window geometry and
// its pixel form at the chosen ratio.
class BenchHost final : public QuietDriverHost {
public:
    BenchHost(Canvas& canvas, MazeStyle style, int ratio) : canvas_(canvas), kit_(KitFor(style)), ratio_(ratio) {}
    Canvas& canvas() override { return canvas_; }
    SecondsClock& clock() override { return clock_; }
    WindowGeometry geometry() const override { return LargeWindow; }
    WindowGeometry pixelGeometry() const override { return LargeWindow.scaled(ratio_); }
    const StyleKit& kit() const override { return kit_; }
    // The clear goes through the counting wrapper but is not counted.
    void clearSurface() override { canvas_.clear({0, 128, 128}); }

private:
    Canvas& canvas_;
    const StyleKit& kit_;
    int ratio_;
    CandidateCountClock clock_{1};
};

// The maze is made once before timing; each iteration then redraws it from the first slice to the
// last.
void drawingRun(benchmark::State& bench, MazeStyle style, int ratio)
{
    MazeWindowState state;
    state.Settings.CellSize = 0.2;
    state.Settings.HedgeThickness = 0.2;
    state.Maze.Seed = " 43200.5";
    CandidateCountClock clock(1);
    // Making the maze here, outside the timed loop, keeps carving out of the measured time.
    RunNewMazeSequence(state.Maze, state.Settings, style, DrawingAreaTwips(LargeWindow), clock, CandidateCountClock::Budget);

    // The image is sized in device pixels, while the device pixel ratio lets drawing keep using
    // logical coordinates.
    QImage image(LargeWindow.InnerWidth * ratio, LargeWindow.InnerHeight * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QImageCanvas qtCanvas(image, state.Palette, 2 * ratio);
    CountingCanvas canvas(qtCanvas);
    BenchHost host(canvas, style, ratio);
    double longestSlice = 0;
    long long slices = 0;
    for (auto _ : bench) {
        // Without the restart the second iteration would find the run already finished and draw
        // nothing.
        state.Run.restart();
        bool again = true;
        while (again) {
            const auto start = std::chrono::steady_clock::now();
            // TimerTick returns false once the last slice is drawn, which ends this run.
            again = TimerTick(state, host);
            qtCanvas.flush(); // the window shows the surface after every slice
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            // The longest slice is the maximum over all runs, not per run.
            longestSlice = std::max(longestSlice, took.count());
            ++slices;
        }
    }
    // Polygons and slices accumulate across every run, so both are divided by the number of runs.
    const auto runs = static_cast<double>(bench.iterations());
    bench.counters["cols"] = state.Maze.Dims.Cols;
    bench.counters["rows"] = state.Maze.Dims.Rows;
    bench.counters["polygons_per_run"] = static_cast<double>(canvas.polygons) / runs;
    bench.counters["slices_per_run"] = static_cast<double>(slices) / runs;
    bench.counters["longest_slice_ms"] = longestSlice;
}

// Two styles at ratio 1 and at ratio 2, sharing one maze seed and size.
void BM_DrawLargestClassic(benchmark::State& state) { drawingRun(state, MazeStyle::Classic, 1); }
void BM_DrawLargestHoneycomb(benchmark::State& state) { drawingRun(state, MazeStyle::Honeycomb, 1); }
void BM_DrawLargestClassicRatio2(benchmark::State& state) { drawingRun(state, MazeStyle::Classic, 2); }
void BM_DrawLargestHoneycombRatio2(benchmark::State& state) { drawingRun(state, MazeStyle::Honeycomb, 2); }

BENCHMARK(BM_DrawLargestClassic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLargestHoneycomb)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLargestClassicRatio2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawLargestHoneycombRatio2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
