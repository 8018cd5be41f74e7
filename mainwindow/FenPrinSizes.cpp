// The main window's sizes: its two layouts, the resize handler and the minimise rules.
#include "mainwindow/FenPrin.h"

#include "mainwindow/PlayerAids.h"
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <utility>

namespace orbivane {

namespace {

// The caption names the size the next press switches to: true gives the 800x600 text.
QString sizeCaption(bool toSmall)
{
    return toSmall ? FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Fenêtre en 800x600"))
                   : FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Fenêtre en 1024x768"));
}

} // namespace

// The stored flag is inverted by ToggleWindowSize: a stored large size sets sizeToggleLarge_ to
// true, the caption offers 800x600, the toggle applies LargeLayout, leaves sizeToggleLarge_ false
// and stores true again.
void FenPrin::applyStoredSize()
{
    sizeToggleLarge_ = store_.flag(Setting::WindowSize);
    c_.CmdChangeTaille->setCaption(sizeCaption(sizeToggleLarge_));
    ToggleWindowSize();
}

// sizeToggleLarge_ holds the layout the next call applies; it is flipped here and the layout
// actually applied is what gets stored.
void FenPrin::ToggleWindowSize()
{
    const bool large = sizeToggleLarge_;
    sizeToggleLarge_ = !large;
    applyLayout(large ? LargeLayout : SmallLayout);
    largeApplied_ = large;
    store_.setFlag(Setting::WindowSize, large);
}

// The window is centred on its own screen, on the primary screen when it has none yet, and on a
// 1024 by 768 area when neither exists; for a 1024-pixel-wide screen and an 800-pixel window the
// left edge is (1024 − 800) / 2 = 112. Layout sizes are in twips and converted to pixels before
// use.
void FenPrin::applyLayout(const FrameLayout& l)
{
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = display ? display->geometry() : QRect(0, 0, 1024, 768);
    const QSize window(TwipsToPixels(l.windowWidth), TwipsToPixels(l.windowHeight));
    const QPoint centred(screenArea.x() + (screenArea.width() - window.width()) / 2,
                         screenArea.y() + (screenArea.height() - window.height()) / 2);
    setGeometry(QRect(centred, window));
    c_.CmdDeplaceFen->setWidth(TwipsToPixels(l.titleWidth));
    c_.CmdReduire->setLeft(TwipsToPixels(l.reduireLeft));
    c_.CmdFermer->setLeft(TwipsToPixels(l.fermerLeft));
    c_.Forme3->setWidth(TwipsToPixels(l.forme3Width));
    c_.Forme1->setHeight(TwipsToPixels(l.forme1Height));
    c_.Forme4->setHeight(TwipsToPixels(l.forme4Height));
    // Only the column's top changes; it keeps its x.
    c_.Forme2->move(c_.Forme2->x(), TwipsToPixels(l.forme2Top));
    c_.Forme5->setTop(TwipsToPixels(l.forme5Top));
    c_.Forme4->setLeft(TwipsToPixels(l.forme4Left));
    c_.Forme5->setLeft(TwipsToPixels(l.forme5Left));
    c_.Forme7->setWidth(TwipsToPixels(l.forme7Width));
    c_.Forme6->setWidth(TwipsToPixels(l.forme6Width));
    c_.Forme7->setTop(TwipsToPixels(l.forme7Top));
    c_.Forme6->setTop(TwipsToPixels(l.forme6Top));
}

void FenPrin::changeSize()
{
    // sizeToggleLarge_ still names the layout about to be applied, so the caption offers its
    // opposite: true, a large layout next, gives the 800x600 text.
    c_.CmdChangeTaille->setCaption(sizeCaption(sizeToggleLarge_));
    // The infos menu, where this command lives, closes before the window changes size.
    c_.PopUpInfos->hide();
    ToggleWindowSize();
}

void FenPrin::runResizeHandler()
{
    // Nothing is drawn or started while the run is closing.
    if (view_->run().closing())
        return;
    // A minimised window counts as zero height, so minimising always reaches the stop below.
    const int innerHeight = isMinimized() ? 0 : height();
    const float bars = static_cast<float>(c_.Forme7->height() + c_.Forme6->height());
    // The window must be more than three times as tall as the two bottom bands: with two 21-pixel
    // bands, 126 pixels or less stops the drawing.
    if (3.0f * bars > static_cast<float>(innerHeight)) {
        view_->stopDrawing();
        return;
    }
    // The first maze, a code or a saved walk, is taken out once through std::exchange, so later
    // resizes draw fresh mazes instead.
    if (firstMaze_) {
        const auto first = *std::exchange(firstMaze_, std::nullopt);
        if (const auto* code = std::get_if<MazeCode>(&first))
            view_->playCode(*code);
        else
            view_->resumeWalk(std::get<SavedWalk>(first));
        keepStyleShown();
        return;
    }
    // Any other large-enough resize asks for a new maze with a new seed.
    view_->requestNewMaze(freshSeed());
}

void FenPrin::resizeEvent(QResizeEvent*)
{
    // The view covers the whole window before the handler looks at the size.
    view_->setGeometry(rect());
    runResizeHandler();
}

void FenPrin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activation changes go to the player aids, when there are any, before the state check below
    // returns.
    if (event->type() == QEvent::ActivationChange && aids_)
        aids_->windowActivated(isActiveWindow());
    if (event->type() != QEvent::WindowStateChange)
        return;
    const bool wasMinimised = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    // Only a change between minimised and not minimised matters; other state changes return here.
    if (isMinimized() == wasMinimised)
        return;
    if (isMinimized()) {
        // A switch to another workspace reaches the window as a minimise too; its maze stays.
        hiddenByWorkspace_ = workspace_->onAnotherWorkspace(*this);
        if (!hiddenByWorkspace_)
            runResizeHandler(); // minimising stops the drawing
        return;
    }
    // std::exchange both reads and clears the flag: coming back from another workspace keeps the
    // maze, a real restore runs the handler.
    if (!std::exchange(hiddenByWorkspace_, false))
        runResizeHandler(); // restoring makes a new maze
}

void FenPrin::setWorkspaceProbe(std::unique_ptr<WorkspaceProbe> probe)
{
    // The window takes ownership of the probe and replaces any earlier one.
    workspace_ = std::move(probe);
}

} // namespace orbivane
