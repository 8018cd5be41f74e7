#include "mainwindow/MazeView.h"

#include "game/MazeCodeText.h"

#include "render/Projection.h"

#include <QPainter>
#include <QResizeEvent>

namespace orbivane {

// What the session asks of the window: the surface to draw on, the window's geometry, and
// the moments to show the picture or tell the frame.
class MazeView::Display final : public SessionDisplay {
public:
    explicit Display(MazeView& view) : view_(view) {}

    Canvas& canvas() override { return *view_.canvas_; }
    WindowGeometry geometry() const override { return view_.geometry_(); }
    WindowGeometry pixelGeometry() const override { return geometry().scaled(view_.surface_.devicePixelRatio()); }
    void clearPicture() override { view_.canvas_->clear(view_.background_); }
    void showProgress() override { view_.update(); } // the slice ends; the event loop shows it
    void runFinished() override
    {
        view_.shortestSteps_ = view_.session_.shortestRouteSteps();
        Q_EMIT view_.runFinished();
    }
    void exitReached() override { Q_EMIT view_.exitReached(); }

private:
    MazeView& view_;
};

MazeView::MazeView(SecondsClock& clock, SoundCues& sounds, std::function<WindowGeometry()> geometry, QWidget* parent)
    : QWidget(parent), geometry_(std::move(geometry)), display_(std::make_unique<Display>(*this)),
      session_(clock, sounds, *display_)
{
    setObjectName(QStringLiteral("MazeView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    surface_ = makeSurface(parent ? parent->size() : QSize(1, 1), Qt::black);
    canvas_ = std::make_unique<QImageCanvas>(surface_, session_.state().Palette, qRound(2 * surface_.devicePixelRatio()));
    timer1_.setSingleShot(true);
    timer1_.setInterval(1);
    connect(&timer1_, &QTimer::timeout, this, &MazeView::tick);
    hintTimer_.setSingleShot(true);
    hintTimer_.setInterval(HintShownMs);
    connect(&hintTimer_, &QTimer::timeout, this, [this] {
        hint_.reset();
        update();
    });
    noticeTimer_.setSingleShot(true);
    noticeTimer_.setInterval(NoticeShownMs);
    connect(&noticeTimer_, &QTimer::timeout, this, [this] {
        notice_.clear();
        update();
    });
    // The clock shows tenths: a repaint each tenth while it runs.
    clockTimer_.setInterval(100);
    connect(&clockTimer_, &QTimer::timeout, this, [this] {
        if (layerOn_ && session_.walkClock().running())
            update();
    });
    clockTimer_.start();
}

MazeView::~MazeView()
{
    timer1_.stop();
    canvas_->flush();
}

void MazeView::restartRun()
{
    Q_EMIT runStarted();
    if (session_.restart())
        timer1_.start();
    update();
}

void MazeView::requestNewMaze(std::string seed)
{
    startNewMaze([&] { return session_.newMaze(std::move(seed)); });
}

void MazeView::playCode(const MazeCode& code)
{
    startNewMaze([&] { return session_.playCode(code); });
}

void MazeView::resumeWalk(const SavedWalk& walk)
{
    startNewMaze([&] { return session_.resumeWalk(walk); });
}

void MazeView::startNewMaze(const std::function<bool()>& askSession)
{
    if (session_.run().closing())
        return;
    clearWalkAids();
    Q_EMIT runStarted();
    if (askSession())
        timer1_.start();
    update();
}

void MazeView::stopDrawing()
{
    clearPicture();
    session_.stopDrawing();
}

void MazeView::close()
{
    session_.close();
    timer1_.stop();
}

void MazeView::tick()
{
    if (session_.tick())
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
    const KeyOutcome outcome = session_.key(virtualKey);
    if (outcome == KeyOutcome::Consumed)
        update(); // the new line shows at once
    return outcome;
}

void MazeView::eraseWalk()
{
    clearWalkAids();
    Q_EMIT runStarted();
    if (session_.eraseWalk())
        timer1_.start();
    update();
}

void MazeView::showSolution()
{
    session_.showSolution();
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
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
    if (layerOn_)
        PlayerLayer::paint(painter, layerPicture());
}

void MazeView::clearWalkAids()
{
    banner_.reset();
    hint_.reset();
    hintTimer_.stop();
}

void MazeView::setLayerOn(bool on)
{
    layerOn_ = on;
    update();
}

void MazeView::showHint()
{
    hint_ = session_.hint();
    if (hint_)
        hintTimer_.start();
    update();
}

void MazeView::setPaused(bool paused)
{
    session_.setPaused(paused);
    update();
}

void MazeView::setBanner(std::optional<WalkBanner> banner)
{
    banner_ = std::move(banner);
    update();
}

void MazeView::showNotice(const QString& text)
{
    notice_ = text;
    noticeTimer_.start();
    update();
}

void MazeView::setBest(const QString& best)
{
    best_ = best;
    update();
}

QPointF MazeView::onScreen(ModelXY at) const
{
    const View& view = session_.state().ViewParams;
    const Point p = ProjectPoint({at.x, at.y, view.HedgeHeight}, view);
    return QPointF(p.x, p.y) / surface_.devicePixelRatio();
}

LayerPicture MazeView::layerPicture() const
{
    const WindowGeometry g = geometry_();
    LayerPicture picture;
    picture.area = QRectF(g.areaLeft(), coveredTop_, g.areaWidth(), g.areaHeight() - coveredTop_);
    picture.clock = QString::fromStdString(FormatWalkTime(session_.walkClock().elapsedMs()));
    picture.steps = session_.counts().steps;
    picture.shortest = shortestSteps_;
    picture.best = best_;
    if (const auto code = session_.code(); code && session_.run().phase() >= Phase::Finished)
        picture.code = QString::fromStdString(MazeCodeText(*code));
    picture.notice = notice_;
    picture.banner = banner_;
    picture.paused = session_.paused();
    // The veil in the window's colour, its text in black or white, whichever stands out.
    picture.veil = QColor(background_.r, background_.g, background_.b);
    picture.veilText = picture.veil.lightnessF() > 0.55 ? Qt::black : Qt::white;
    picture.devicePixelRatio = surface_.devicePixelRatio();
    const bool drawn = session_.run().phase() == Phase::Finished && !session_.run().active();
    const WalkState& walk = session_.walk();
    if (!drawn || walk.Trail.empty())
        return picture;
    picture.walker = onScreen({walk.PosXf, walk.PosYf});
    if (hint_) {
        const StepTable steps = kit().steps();
        const auto d = static_cast<std::size_t>(*hint_);
        picture.hintTo = onScreen(kit().stepCentre({walk.PosXf, walk.PosYf}, steps.DX[d], steps.DY[d]));
    }
    return picture;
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
