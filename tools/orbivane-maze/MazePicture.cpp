/*
 * Draws a chosen maze as a PNG of the game window's client area and writes it to a file or a
 * stream. drawPicture runs a MazeSession on a QImage canvas, with silent sound cues and a display
 * tied to the image, after applyOptions copies the tool's options into the session's settings; the
 * session draws to the end and its maze is copied back. WritePicture encodes into memory first, so
 * nothing is written unless encoding succeeds. CheckPngTarget and CheckPicture refuse a bad target
 * or height before any drawing.
 */
#include "tools/orbivane-maze/MazePicture.h"

#include "game/MazeSession.h"
#include "game/StyleKits.h"
#include "maze/NewMazeSequence.h"
#include "render/MazePalette.h"
#include "render/qt/QImageCanvas.h"
#include "maze/EscapedText.h"

#include <QBuffer>
#include <QSaveFile>

#include <filesystem>

namespace orbivane {

namespace {

// The window colour the client area is cleared to: &H808000.
constexpr Rgb WindowBack = Rgb::fromBgr(0x808000);

// The picture file's side of the session: an image of the window's drawing area.
class PictureDisplay final : public SessionDisplay {
public:
    // Ties the session to a canvas and a fixed geometry; clearing the picture clears the canvas to
    // the window colour.
    PictureDisplay(Canvas& canvas, WindowGeometry geometry) : canvas_(canvas), geometry_(geometry) {}

    Canvas& canvas() override { return canvas_; }
    WindowGeometry geometry() const override { return geometry_; }
    void clearPicture() override { canvas_.clear(WindowBack); }

private:
    Canvas& canvas_;
    WindowGeometry geometry_;
};

// A picture makes no sound.
class Silence final : public SoundCues {
public:
    void SonAvance() override {}
    void SonStop() override {}
    void SonFelicitations() override {}
};

void applyOptions(MazeSession& session, const MazeToolOptions& options)
{
    session.setStyle(options.style);
    HedgeSettings& settings = session.settings();
    settings.CellSize = options.cellSize;
    settings.HedgeThickness = options.thickness;
    settings.HedgeHeight = options.picture.height;
    settings.PerspectiveValue = static_cast<std::int16_t>(options.picture.perspective);
    // The angle falls as the perspective rises: 45 gives 47, and the tool's range of 30 to 60
    // gives 62 down to 32.
    settings.DepthAngleDeg = 92 - options.picture.perspective;
    session.setDivisors(options.picture.divisors);
}

// The picture the game window shows right after a new maze: the session draws the maze
// already chosen, and ends its run as the game does.
QImage drawPicture(const MazeToolOptions& options, Maze& maze)
{
    // options.size must hold a WindowLayout: checkComplete demands --window with --png, and a code
    // line gets the small window by default.
    const WindowGeometry geometry = std::get<WindowLayout>(options.size).geometry;
    QImage image(geometry.InnerWidth, geometry.InnerHeight, QImage::Format_RGB32);
    {
        CandidateCountClock clock(1); // the maze is made before the run
        Silence silence;
        const MazePalette palette = BuildSurfacePalette(options.picture.divisors);
        QImageCanvas canvas(image, palette);
        // Cleared first so the whole client area, including what lies outside the maze, has the
        // window colour.
        canvas.clear(WindowBack);
        PictureDisplay display(canvas, geometry);
        MazeSession session(clock, silence, display);
        applyOptions(session, options);
        // The maze is moved into the session and copied back once it is drawn, so the caller's
        // maze holds the drawn state again.
        session.takeMaze(std::move(maze));
        // Asked for before drawToEnd so the solution is part of the drawing.
        if (options.picture.solution)
            session.showSolution();
        session.drawToEnd();
        maze = session.state().Maze;
    }
    return image;
}

std::string writeFile(const QByteArray& png, const std::string& path)
{
    QSaveFile file(QString::fromStdString(path));
    // QSaveFile writes to a temporary file and only commit puts it in place, so failing at any of
    // the three steps leaves no file at the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        return "cannot write " + QuotedArgument(path) + ": " + EscapedText(file.errorString().toStdString());
    return {};
}

std::string writeStream(const QByteArray& png, std::ostream& out)
{
    out.write(png.constData(), png.size());
    out.flush();
    // Checked after the flush, where a write error often first shows.
    if (!out)
        return "cannot write the picture to stdout";
    return {};
}

} // namespace

std::string CheckPngTarget(const std::string& path)
{
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    // Only an entry that exists and is not a regular file is refused.
    if (error || type == std::filesystem::file_type::regular)
        return {}; // nothing there yet, or the write will say why it cannot reach it
    return "--png " + QuotedArgument(path) + " is not a regular file";
}

std::string CheckPicture(const MazeToolOptions& options, const GridDims& dims)
{
    // A picture bound for stdout has no path to check.
    if (!options.pictureOnStdout()) {
        if (auto problem = CheckPngTarget(*options.png); !problem.empty())
            return problem;
    }
    const double width = KitFor(options.style).modelWidth(dims, options.thickness);
    // The model width comes from the style's kit for this grid and thickness; a height equal to it
    // is refused as well.
    if (options.picture.height >= width)
        return "--height " + std::to_string(options.picture.height) + " reaches the maze's width " + std::to_string(width) +
               ": the hedges would hide it";
    return {};
}

std::string WritePicture(const MazeToolOptions& options, Maze& maze, std::ostream& out)
{
    // Encoding into memory first means a failed encode writes nothing.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!drawPicture(options, maze).save(&buffer, "PNG"))
        return "cannot encode the picture";
    return options.pictureOnStdout() ? writeStream(png, out) : writeFile(png, *options.png);
}

} // namespace orbivane
