#include "tools/orbivane-maze/MazePicture.h"

#include "render/DriverHost.h"
#include "render/MazeWindowState.h"
#include "maze/NewMazeSequence.h"
#include "drawing/StyleKits.h"
#include "play/Walk.h"
#include "render/qt/QImageCanvas.h"
#include "drawing/TimerDispatch.h"
#include "tools/orbivane-maze/QuotedArgument.h"

#include <QBuffer>
#include <QSaveFile>

#include <filesystem>

namespace orbivane {

namespace {

// The window colour the client area is cleared to: &H808000.
constexpr Rgb WindowBack = Rgb::fromBgr(0x808000);

class PictureHost final : public QuietDriverHost {
public:
    PictureHost(Canvas& canvas, const MazeWindowState& state, const WalkState& walk, const StyleKit& kit,
                WindowGeometry geometry)
        : canvas_(canvas), state_(state), walk_(walk), kit_(kit), geometry_(geometry)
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
        kit_.replayPath(canvas_, state_.ViewParams, walk_.Trail, state_.Maze.Dims, state_.Settings.HedgeThickness,
                        state_.Run.exitReached());
    }
    void drawSolution() override
    {
        kit_.drawSolution(canvas_, state_.ViewParams, state_.Maze.Page, state_.Maze.Dims, state_.Settings.HedgeThickness);
    }

private:
    Canvas& canvas_;
    const MazeWindowState& state_;
    const WalkState& walk_;
    const StyleKit& kit_;
    WindowGeometry geometry_;
    CandidateCountClock clock_{1}; // the maze is made before the run
};

QImage drawPicture(const MazeToolOptions& options, Maze& maze)
{
    const WindowGeometry geometry = std::get<WindowLayout>(options.size).geometry;
    const StyleKit& kit = KitFor(options.style);
    MazeWindowState state;
    state.Maze = std::move(maze);
    HedgeSettings& settings = state.Settings;
    settings.CellSize = options.cellSize;
    settings.HedgeThickness = options.thickness;
    settings.HedgeHeight = options.picture.height;
    settings.PerspectiveValue = static_cast<std::int16_t>(options.picture.perspective);
    settings.DepthAngleDeg = 92 - options.picture.perspective;
    WalkState walk;
    StartWalk(walk, state.Maze, kit, settings.HedgeThickness);
    if (options.picture.solution)
        state.Run.showSolution();
    state.Divisors = options.picture.divisors;
    state.Palette = BuildSurfacePalette(state.Divisors);

    QImage image(geometry.InnerWidth, geometry.InnerHeight, QImage::Format_RGB32);
    {
        QImageCanvas canvas(image, state.Palette);
        canvas.clear(WindowBack);
        PictureHost host(canvas, state, walk, kit, geometry);
        RunDrawingToEnd(state, host);
    }
    maze = std::move(state.Maze);
    return image;
}

std::string writeFile(const QByteArray& png, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        return "cannot write " + QuotedArgument(path) + ": " + EscapedText(file.errorString().toStdString());
    return {};
}

std::string writeStream(const QByteArray& png, std::ostream& out)
{
    out.write(png.constData(), png.size());
    out.flush();
    if (!out)
        return "cannot write the picture to stdout";
    return {};
}

} // namespace

std::string CheckPngTarget(const std::string& path)
{
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (error || type == std::filesystem::file_type::regular)
        return {}; // nothing there yet, or the write will say why it cannot reach it
    return "--png " + QuotedArgument(path) + " is not a regular file";
}

std::string CheckPicture(const MazeToolOptions& options, const GridDims& dims)
{
    if (!options.pictureOnStdout()) {
        if (auto problem = CheckPngTarget(*options.png); !problem.empty())
            return problem;
    }
    const double width = KitFor(options.style).modelWidth(dims, options.thickness);
    if (options.picture.height >= width)
        return "--height " + std::to_string(options.picture.height) + " reaches the maze's width " + std::to_string(width) +
               ": the hedges would hide it";
    return {};
}

std::string WritePicture(const MazeToolOptions& options, Maze& maze, std::ostream& out)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!drawPicture(options, maze).save(&buffer, "PNG"))
        return "cannot encode the picture";
    return options.pictureOnStdout() ? writeStream(png, out) : writeFile(png, *options.png);
}

} // namespace orbivane
