#include "mainwindow/MazeView.h"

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
    void runFinished() override { Q_EMIT view_.runFinished(); }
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
    if (session_.run().closing())
        return;
    Q_EMIT runStarted();
    if (session_.newMaze(std::move(seed)))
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
