#include "mainwindow/MazeView.h"

#include "drawing/StyleKits.h"
#include "drawing/TimerDispatch.h"
#include "render/MazePalette.h"

#include <QPainter>
#include <QResizeEvent>

namespace orbivane {

// What the drivers ask of the view; kept private so that only the drawing run reaches it.
class MazeView::Host final : public DriverHost {
public:
    Host(MazeView& view, SecondsClock& clock) : view_(view), clock_(clock) {}

    Canvas& canvas() override { return *view_.canvas_; }
    SecondsClock& clock() override { return clock_; }
    WindowGeometry geometry() const override { return view_.geometry_(); }
    WindowGeometry pixelGeometry() const override { return geometry().scaled(view_.surface_.devicePixelRatio()); }
    const StyleKit& kit() const override { return view_.kit(); }
    void yield() override { view_.update(); } // the slice ends; the event loop shows it
    void paletteOn() override {}
    void paletteOff() override {}
    void clearSurface() override { view_.canvas_->clear(view_.background_); }
    void mazeMade() override
    {
        const MazeWindowState& s = view_.state_;
        StartWalk(view_.walk_, s.Maze, view_.kit(), s.Settings.HedgeThickness);
    }
    void replayPath() override
    {
        const MazeWindowState& s = view_.state_;
        if (view_.walk_.Trail.empty())
            return;
        view_.kit().replayPath(canvas(), s.ViewParams, view_.walk_.Trail, s.Maze.Dims, s.Settings.HedgeThickness,
                               s.Run.exitReached());
        yield();
    }
    void drawSolution() override
    {
        const MazeWindowState& s = view_.state_;
        if (s.Maze.Page.empty())
            return;
        view_.kit().drawSolution(canvas(), s.ViewParams, s.Maze.Page, s.Maze.Dims, s.Settings.HedgeThickness);
        yield();
    }
    void congratulate() override { view_.sounds_.SonFelicitations(); }
    void enableEraseAndSolution() override { Q_EMIT view_.runFinished(); }

private:
    MazeView& view_;
    SecondsClock& clock_;
};

MazeView::MazeView(SecondsClock& clock, SoundCues& sounds, std::function<WindowGeometry()> geometry, QWidget* parent)
    : QWidget(parent), sounds_(sounds), geometry_(std::move(geometry)), kit_(&KitFor(MazeStyle::Classic)),
      host_(std::make_unique<Host>(*this, clock))
{
    setObjectName(QStringLiteral("MazeView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    surface_ = makeSurface(parent ? parent->size() : QSize(1, 1), Qt::black);
    canvas_ = std::make_unique<QImageCanvas>(surface_, state_.Palette, qRound(2 * surface_.devicePixelRatio()));
    timer1_.setSingleShot(true);
    timer1_.setInterval(1);
    connect(&timer1_, &QTimer::timeout, this, &MazeView::tick);
}

MazeView::~MazeView()
{
    timer1_.stop();
    canvas_->flush();
}

void MazeView::setStyle(MazeStyle style)
{
    kit_ = &KitFor(style);
}

void MazeView::setDivisors(const RampDivisors& divisors)
{
    state_.Divisors = divisors;
    state_.Palette = BuildSurfacePalette(divisors);
}

void MazeView::restartRun()
{
    Q_EMIT runStarted();
    if (state_.Run.restart())
        timer1_.start();
    update();
}

void MazeView::requestNewMaze(std::string seed)
{
    if (state_.Run.closing())
        return;
    state_.Run.requestNewMaze();
    state_.Maze.Seed = std::move(seed);
    restartRun();
}

void MazeView::stopDrawing()
{
    clearPicture();
    state_.Run.stop();
}

void MazeView::close()
{
    state_.Run.close();
    timer1_.stop();
    state_.Maze.Stack.clear();
    state_.Maze.Page.clear();
    walk_.Trail.clear();
}

void MazeView::setDepth(int value)
{
    HedgeSettings& settings = state_.Settings;
    settings.PerspectiveValue = static_cast<std::int16_t>(value);
    settings.DepthAngleDeg = 92 - value;
    state_.Run.changeView();
}

void MazeView::tick()
{
    if (TimerTick(state_, *host_))
        timer1_.start();
}

void MazeView::finishDrawingRun()
{
    while (timer1_.isActive()) {
        timer1_.stop();
        tick(); // a slice that is not the last starts the timer again
    }
}

KeyOutcome MazeView::walkKey(int virtualKey)
{
    const bool reached = state_.Run.exitReached();
    const WalkScene scene{state_.Maze.Dims, state_.ViewParams, kit(), *canvas_, sounds_};
    const KeyOutcome outcome = HandleWalkKey(walk_, state_.Run, scene, virtualKey);
    if (outcome == KeyOutcome::Consumed)
        update(); // the new line shows at once
    if (!reached && state_.Run.exitReached())
        Q_EMIT exitReached();
    return outcome;
}

void MazeView::eraseWalk()
{
    EraseWalk(walk_, state_.Run, state_.Maze, kit(), state_.Settings.HedgeThickness);
    restartRun();
}

void MazeView::showSolution()
{
    state_.Run.showSolution();
    host_->drawSolution();
}

void MazeView::showNow()
{
    canvas_->flush();
    repaint();
}

void MazeView::clearPicture()
{
    canvas_->clear(background_);
    canvas_->flush();
    update();
}

void MazeView::paintEvent(QPaintEvent*)
{
    // The surface already holds the picture; a repaint the window system asks for only shows it.
    canvas_->flush();
    QPainter(this).drawImage(0, 0, surface_);
}

QImage MazeView::makeSurface(QSize logical, const QColor& fill) const
{
    const qreal ratio = devicePixelRatio();
    QImage surface(logical * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(fill);
    return surface;
}

void MazeView::resizeEvent(QResizeEvent* event)
{
    if (surface_.deviceIndependentSize() == QSizeF(event->size()) && surface_.devicePixelRatio() == devicePixelRatio())
        return;
    canvas_->flush();
    surface_ = makeSurface(event->size(), QColor(background_.r, background_.g, background_.b));
    canvas_->setLineWidth(qRound(2 * surface_.devicePixelRatio()));
}

} // namespace orbivane
