#include "tools/orbivane-maze/MazePicture.h"

#include "render/DriverHost.h"
#include "render/MazeWindowState.h"
#include "maze/NewMazeSequence.h"
#include "drawing/StyleKits.h"
#include "render/WalkStart.h"
#include "render/qt/QImageCanvas.h"
#include "drawing/TimerDispatch.h"
#include "tools/orbivane-maze/QuotedArgument.h"

#include <QSaveFile>

namespace orbivane {

namespace {

// The window colour the client area is cleared to: &H808000.
constexpr Rgb WindowBack = Rgb::fromBgr(0x808000);

class PictureHost final : public QuietDriverHost {
public:
    PictureHost(Canvas& canvas, const MazeWindowState& state, const StyleKit& kit, WindowGeometry geometry)
        : canvas_(canvas), state_(state), kit_(kit), geometry_(geometry)
    {
    }

    Canvas& canvas() override { return canvas_; }
    SecondsClock& clock() override { return clock_; }
    WindowGeometry geometry() const override { return geometry_; }
    const StyleKit& kit() const override { return kit_; }
    void clearSurface() override { canvas_.clear(WindowBack); }
    // Every run of the game ends with the walk drawn again; here it is the fresh walk's entrance link.
    void replayPath() override
    {
        const MazeState& maze = state_.Maze;
        kit_.replayPath(canvas_, state_.ViewParams, maze.Trail, maze.Dims, maze.HedgeThickness, state_.Run.exitReached());
    }
    void drawSolution() override
    {
        const MazeState& maze = state_.Maze;
        kit_.drawSolution(canvas_, state_.ViewParams, maze.Page, maze.Dims, maze.HedgeThickness);
    }

private:
    Canvas& canvas_;
    const MazeWindowState& state_;
    const StyleKit& kit_;
    WindowGeometry geometry_;
    CandidateCountClock clock_{1}; // the maze is made before the run
};

} // namespace

std::string CheckPicture(const MazeToolOptions& options, const GridDims& dims)
{
    const double width = KitFor(options.style).modelWidth(dims, options.thickness);
    if (options.picture.height >= width)
        return "--height " + std::to_string(options.picture.height) + " reaches the maze's width " + std::to_string(width) +
               ": the hedges would hide it";
    return {};
}

std::string WritePicture(const MazeToolOptions& options, MazeState& maze)
{
    const WindowGeometry geometry = std::get<WindowLayout>(options.size).geometry;
    MazeWindowState state;
    state.Maze = std::move(maze);
    state.Maze.CellSize = options.cellSize;
    state.Maze.HedgeThickness = options.thickness;
    state.Maze.HedgeHeight = options.picture.height;
    state.Maze.PerspectiveValue = static_cast<std::int16_t>(options.picture.perspective);
    state.Maze.DepthAngleDeg = 92 - options.picture.perspective;
    state.Maze.Trail.resize(state.Maze.Dims.MaxY, state.Maze.Dims.MaxX);
    ResetWalk(state.Maze, KitFor(options.style));
    if (options.picture.solution)
        state.Run.showSolution();
    state.Divisors = options.picture.divisors;
    state.Palette = BuildSurfacePalette(state.Divisors);

    QImage image(geometry.InnerWidth, geometry.InnerHeight, QImage::Format_RGB32);
    {
        QImageCanvas canvas(image, state.Palette);
        canvas.clear(WindowBack);
        PictureHost host(canvas, state, KitFor(options.style), geometry);
        RunDrawingToEnd(state, host);
    }
    maze = std::move(state.Maze);

    QSaveFile file(QString::fromStdString(*options.png));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return "cannot write " + QuotedArgument(*options.png) + ": " + EscapedText(file.errorString().toStdString());
    return {};
}

} // namespace orbivane
