/*
 * A widget that shows the maze a session draws, with the player layer on top. The session drives
 * the game and calls back through the nested Display, which hands it the canvas and window
 * geometry and turns its moments into repaints and signals. Drawing runs in slices: each run of
 * the 1 ms single-shot timer1_ asks the session for one slice and starts the timer again while the
 * session reports more to do. The picture is kept in surface_, drawn through a QImageCanvas, and
 * paintEvent only flushes and copies it. Each change the player can see also rebuilds the
 * accessible description.
 */
#include "mainwindow/MazeView.h"

#include "game/ExitBearing.h"
#include "game/MazeCodeText.h"
#include "mainwindow/StyleMenu.h"

#include "render/Projection.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>

#include <cstdlib>

namespace orbivane {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("MazeView", text);
}

// The picture is an image to assistive tools, named and described by the view.
QAccessibleInterface* mazeViewFactory(const QString& className, QObject* object)
{
    // Any other object gets nullptr, which leaves it to Qt's other accessibility factories.
    if (!object || !object->isWidgetType() || className != QLatin1String(MazeView::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

// One, or more: French is written in the code, with no translation to give its plurals.
QString counted(int n, const char* one, const char* many)
{
    // One takes no number; many fills %1, so 3 gives "3 colonnes à droite".
    return n == 1 ? translated(one) : translated(many).arg(n);
}

// Positive counts are columns to the right, negative ones to the left, zero the player's own
// column.
QString columnsText(int columns)
{
    if (columns > 0)
        return counted(columns, QT_TRANSLATE_NOOP("MazeView", "1 colonne à droite"), QT_TRANSLATE_NOOP("MazeView", "%1 colonnes à droite"));
    if (columns < 0)
        return counted(-columns, QT_TRANSLATE_NOOP("MazeView", "1 colonne à gauche"), QT_TRANSLATE_NOOP("MazeView", "%1 colonnes à gauche"));
    return translated(QT_TRANSLATE_NOOP("MazeView", "dans votre colonne"));
}

// Positive counts are rows towards the player, negative ones towards the back.
QString rowsText(int rows)
{
    if (rows > 0)
        return counted(rows, QT_TRANSLATE_NOOP("MazeView", "1 rangée vers vous"), QT_TRANSLATE_NOOP("MazeView", "%1 rangées vers vous"));
    if (rows < 0)
        return counted(-rows, QT_TRANSLATE_NOOP("MazeView", "1 rangée vers le fond"), QT_TRANSLATE_NOOP("MazeView", "%1 rangées vers le fond"));
    return translated(QT_TRANSLATE_NOOP("MazeView", "dans votre rangée"));
}

} // namespace

// What the session asks of the window: the surface to draw on, the window's geometry, and
// the moments to show the picture or tell the frame.
class MazeView::Display final : public SessionDisplay {
public:
    explicit Display(MazeView& view) : view_(view) {}

    Canvas& canvas() override { return *view_.canvas_; }
    WindowGeometry geometry() const override { return view_.geometry_(); }
    // The same geometry in device pixels, for a surface drawn at the screen's pixel ratio.
    WindowGeometry pixelGeometry() const override { return geometry().scaled(view_.surface_.devicePixelRatio()); }
    void clearPicture() override { view_.canvas_->clear(view_.background_); }
    void showProgress() override { view_.update(); } // the slice ends; the event loop shows it
    void runFinished() override
    {
        // The shortest route is stored before the description is rebuilt, so the text and the
        // layer both show it.
        view_.shortestSteps_ = view_.session_.shortestRouteSteps();
        view_.refreshDescription();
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
    // A function-local static runs its initialiser once, so the factory is installed at the first
    // construction only.
    static const bool accessible = (QAccessible::installFactory(&mazeViewFactory), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("MazeView"));
    setAccessibleName(translated(QT_TRANSLATE_NOOP("MazeView", "Labyrinthe")));
    // The paint covers the whole widget, so Qt does not clear the background first; mouse clicks
    // pass through to the window below.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The walk keys reach the window through the maze, which Tab reaches and the window's
    // clicks give the focus back to.
    setFocusPolicy(Qt::TabFocus);
    // Before the first resize the surface takes the parent's size, or 1 by 1 without a parent.
    surface_ = makeSurface(parent ? parent->size() : QSize(1, 1), Qt::black);
    // Lines are 2 logical pixels wide, scaled to the surface: a pixel ratio of 1.5 gives 3.
    canvas_ = std::make_unique<QImageCanvas>(surface_, session_.state().Palette, qRound(2 * surface_.devicePixelRatio()));
    // Single-shot, so a slice is never started while another runs; tick restarts it when there is
    // more to draw.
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
        refreshDescription();
    });
    // The clock shows tenths: a repaint each tenth while it runs.
    clockTimer_.setInterval(100);
    // The layer is repainted only while it is on and the walk clock runs.
    connect(&clockTimer_, &QTimer::timeout, this, [this] {
        if (layerOn_ && session_.walkClock().running())
            update();
    });
    clockTimer_.start();
}

MazeView::~MazeView()
{
    // Stopping the timer first keeps any slice from running during destruction; the flush then
    // finishes the canvas's pending drawing.
    timer1_.stop();
    canvas_->flush();
}

void MazeView::restartRun()
{
    // Restarting keeps the walk aids, unlike startNewMaze and eraseWalk.
    Q_EMIT runStarted();
    if (session_.restart())
        timer1_.start();
    update();
}

void MazeView::requestNewMaze(std::string seed)
{
    // The lambda captures by reference; startNewMaze calls it before returning, so seed and code
    // are still alive when it runs.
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
    // Nothing new starts while the session is closing.
    if (session_.run().closing())
        return;
    clearWalkAids();
    // runStarted goes out before the session starts, so listeners see the start before the first
    // slice runs.
    Q_EMIT runStarted();
    // True from the session means there is more to draw, so the slices begin.
    if (askSession())
        timer1_.start();
    update();
    refreshDescription();
}

void MazeView::stopDrawing()
{
    // The picture is cleared before the session stops.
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
    // Runs every remaining slice at once: each tick that has more to draw starts the timer again
    // and keeps the loop going, until a slice leaves it stopped.
    while (timer1_.isActive()) {
        timer1_.stop();
        tick(); // a slice that is not the last starts the timer again
    }
}

KeyOutcome MazeView::walkKey(int virtualKey)
{
    const KeyOutcome outcome = session_.key(virtualKey);
    if (outcome == KeyOutcome::Consumed) {
        // Only a consumed key changes what is shown.
        update(); // the new line shows at once
        refreshDescription();
    }
    return outcome;
}

void MazeView::eraseWalk()
{
    clearWalkAids();
    Q_EMIT runStarted();
    if (session_.eraseWalk())
        timer1_.start();
    update();
    refreshDescription(); // the walker is back at the entrance
}

void MazeView::showSolution()
{
    session_.showSolution();
}

void MazeView::showNow()
{
    // Pending drawing is flushed first; repaint paints at once instead of waiting for the event
    // loop as update does.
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

QString MazeView::describe() const
{
    // The text reads like "Classique, 24 × 18 cases." followed by one state sentence; an empty
    // page gives the style name alone.
    const Maze& maze = session_.state().Maze;
    const QString style = StyleMenu::caption(kit());
    if (maze.Page.empty())
        return style + QLatin1Char('.');
    QString said = translated(QT_TRANSLATE_NOOP("MazeView", "%1, %2 × %3 cases.")).arg(style).arg(maze.Dims.Cols).arg(maze.Dims.Rows);
    const WalkState& walk = session_.walk();
    if (session_.run().exitReached()) {
        said += QLatin1Char(' ') + translated(QT_TRANSLATE_NOOP("MazeView", "Sortie atteinte."));
    } else if (session_.run().phase() == Phase::Finished && !session_.run().active() && !walk.Trail.empty()) {
        const ExitBearing bearing = BearingToExit(kit(), maze.Dims, {walk.PosX, walk.PosY});
        said += QLatin1Char(' ') + translated(QT_TRANSLATE_NOOP("MazeView", "Sortie : %1, %2."))
                                       .arg(columnsText(bearing.columns), rowsText(bearing.rows));
    } else {
        said += QLatin1Char(' ') + translated(QT_TRANSLATE_NOOP("MazeView", "Dessin en cours."));
    }
    if (layerOn_)
        for (const QString& line : PlayerLayer::texts(layerPicture()))
            said += QLatin1Char(' ') + line + (line.endsWith(QLatin1Char('!')) || line.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
    return said;
}

void MazeView::refreshDescription()
{
    const QString said = describe();
    // An unchanged description is not announced again, so assistive tools do not repeat it.
    if (said == accessibleDescription())
        return;
    setAccessibleDescription(said);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void MazeView::clearWalkAids()
{
    // The banner and hint belong to the walk that is ending; the hint's timer is stopped with it.
    banner_.reset();
    hint_.reset();
    hintTimer_.stop();
}

void MazeView::setLayerOn(bool on)
{
    layerOn_ = on;
    update();
    refreshDescription();
}

void MazeView::showHint()
{
    hint_ = session_.hint();
    // The session may have no hint; the timer is only started for one, and clears it after
    // HintShownMs.
    if (hint_)
        hintTimer_.start();
    update();
}

void MazeView::setPaused(bool paused)
{
    session_.setPaused(paused);
    update();
    refreshDescription();
}

void MazeView::setBanner(std::optional<WalkBanner> banner)
{
    banner_ = std::move(banner);
    update();
    refreshDescription();
}

void MazeView::showNotice(const QString& text)
{
    notice_ = text;
    // Starting the timer again gives a new notice the full NoticeShownMs, even when one was
    // already shown.
    noticeTimer_.start();
    update();
    refreshDescription();
}

void MazeView::setBest(const QString& best)
{
    best_ = best;
    update();
    refreshDescription();
}

QPointF MazeView::onScreen(ModelXY at) const
{
    const View& view = session_.state().ViewParams;
    // The point is projected at hedge height, then divided by the pixel ratio to give widget
    // coordinates.
    const Point p = ProjectPoint({at.x, at.y, view.HedgeHeight}, view);
    return QPointF(p.x, p.y) / surface_.devicePixelRatio();
}

LayerPicture MazeView::layerPicture() const
{
    const WindowGeometry g = geometry_();
    LayerPicture picture;
    // The layer keeps to the area below coveredTop_.
    picture.area = QRectF(g.areaLeft(), coveredTop_, g.areaWidth(), g.areaHeight() - coveredTop_);
    picture.clock = QString::fromStdString(FormatWalkTime(session_.walkClock().elapsedMs()));
    picture.steps = session_.counts().steps;
    picture.shortest = shortestSteps_;
    picture.best = best_;
    // The code is only shown once the drawing has reached the finished phase.
    if (const auto code = session_.code(); code && session_.run().phase() >= Phase::Finished)
        picture.code = QString::fromStdString(MazeCodeText(*code));
    picture.notice = notice_;
    picture.banner = banner_;
    picture.paused = session_.paused();
    // The veil in the window's colour, its text in black or white, whichever stands out.
    picture.veil = QColor(background_.r, background_.g, background_.b);
    // Lightness above 0.55 counts as a light veil, which gets black text.
    picture.veilText = picture.veil.lightnessF() > 0.55 ? Qt::black : Qt::white;
    picture.devicePixelRatio = surface_.devicePixelRatio();
    const bool drawn = session_.run().phase() == Phase::Finished && !session_.run().active();
    const WalkState& walk = session_.walk();
    // The walker and hint are only drawn on a finished picture with a walk begun.
    if (!drawn || walk.Trail.empty())
        return picture;
    picture.walker = onScreen({walk.PosXf, walk.PosYf});
    if (hint_) {
        const StepTable steps = kit().steps();
        // The hint is a direction index into the kit's step table, whose DX and DY give the next
        // cell's centre.
        const auto d = static_cast<std::size_t>(*hint_);
        picture.hintTo = onScreen(kit().stepCentre({walk.PosXf, walk.PosYf}, steps.DX[d], steps.DY[d]));
    }
    return picture;
}

QImage MazeView::makeSurface(QSize logical, const QColor& fill) const
{
    const qreal ratio = devicePixelRatio();
    // The image is in device pixels: 800 by 600 at ratio 2 gives 1600 by 1200, and setting the
    // ratio lets painters use logical coordinates.
    QImage surface(logical * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    surface.fill(fill);
    return surface;
}

void MazeView::resizeEvent(QResizeEvent* event)
{
    // The same size at the same pixel ratio keeps the current surface and its picture.
    if (surface_.deviceIndependentSize() == QSizeF(event->size()) && surface_.devicePixelRatio() == devicePixelRatio())
        return;
    // Pending drawing goes to the old surface before it is replaced; the new one takes the
    // window's colour and the line width follows the new ratio.
    canvas_->flush();
    surface_ = makeSurface(event->size(), QColor(background_.r, background_.g, background_.b));
    canvas_->setLineWidth(qRound(2 * surface_.devicePixelRatio()));
}

} // namespace orbivane
