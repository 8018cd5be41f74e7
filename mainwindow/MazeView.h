#pragma once

#include "game/MazeSession.h"
#include "mainwindow/PlayerLayer.h"
#include "maze/SecondsClock.h"
#include "render/View.h"
#include "render/qt/QImageCanvas.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orbivane {

// The maze picture of the main window: it owns the game session, ticks its drawing run with
// the timer Timer1 into an off-screen surface, and shows that surface. It covers its window
// and lets the mouse through; the window hands it the keys and tells it the window's
// geometry. It reports the end of each run and the exit reached.
class MazeView final : public QWidget {
    Q_OBJECT

public:
    // How long a hint shows.
    static constexpr int HintShownMs = 2000;
    // How long a notice shows.
    static constexpr int NoticeShownMs = 3000;

    MazeView(SecondsClock& clock, SoundCues& sounds, std::function<WindowGeometry()> geometry, QWidget* parent);
    ~MazeView() override;

    // How many threads choose a new maze: the machine's in the game, one by default.
    void setChooserWorkers(int workers) { session_.setChooserWorkers(workers); }
    // The style drawn and walked.
    void setStyle(MazeStyle style) { session_.setStyle(style); }
    const StyleKit& kit() const { return session_.kit(); }
    // The colour the picture is cleared to.
    void setBackground(Rgb colour) { background_ = colour; }
    // The hedge colour ramp; the next run draws with it.
    void setDivisors(const RampDivisors& divisors) { session_.setDivisors(divisors); }

    // --- the drawing run ------------------------------------------------------------------

    // A repaint: the run starts again from phase 0 with the same maze.
    void restartRun();
    // A new maze from the seed is made first, then drawn.
    void requestNewMaze(std::string seed);
    // The maze of a code is made first, at its own grid and in its style, then drawn.
    void playCode(const MazeCode& code);
    // As playCode, with the kept walk taken up on it.
    void resumeWalk(const SavedWalk& walk);
    // The window is too small to draw in: the picture is cleared and nothing is drawn.
    void stopDrawing();
    // The window closes: the run stops for good and the grids are released.
    void close();
    // The depth of the view; a run going restarts with it.
    void setDepth(int perspectiveValue) { session_.setDepth(perspectiveValue); }
    // Runs the slices one after the other until the run ends, without waiting for the timer.
    void finishDrawingRun();

    // --- the walk -------------------------------------------------------------------------

    KeyOutcome walkKey(int virtualKey);
    void eraseWalk();
    void showSolution();
    void hideSolution() { session_.hideSolution(); }
    // Puts what has been drawn on the screen now, before something holds the window.
    void showNow();

    // --- the player's layer, drawn over the picture ------------------------------------------

    void setLayerOn(bool on);
    bool layerOn() const { return layerOn_; }
    // The direction of the next step out, for a moment.
    void showHint();
    bool hintShown() const { return hint_.has_value(); }
    void setPaused(bool paused);
    bool paused() const { return session_.paused(); }
    // The window is the active one or not: the walk's clock runs only while it is.
    void setActive(bool active) { session_.setActive(active); }
    // The banner of a finished walk, until the next maze or erase.
    void setBanner(std::optional<WalkBanner> banner);
    bool bannerShown() const { return banner_.has_value(); }
    // The best time kept for the style and size shown, or empty.
    void setBest(const QString& best);
    // A short message at the foot of the picture, for a few seconds.
    void showNotice(const QString& text);
    QString notice() const { return notice_; }
    // What the layer shows now.
    LayerPicture layerPicture() const;
    // How far down the window's frame covers the picture; the layer keeps below it.
    void setCoveredTop(int top) { coveredTop_ = top; }

    // The stored choices the maze is sized and seen with.
    HedgeSettings& settings() { return session_.settings(); }
    const MazeSession& session() const { return session_; }
    const MazeWindowState& state() const { return session_.state(); }
    const WalkState& walk() const { return session_.walk(); }
    const DrawingRun& run() const { return session_.run(); }
    const QImage& surface() const { return surface_; }
    bool timerActive() const { return timer1_.isActive(); }
    // The picture in words, for screen readers: the style, the grid, where the exit lies from
    // the walker, and the layer's words. Kept as the view's accessible description.
    QString describe() const;

Q_SIGNALS:
    // A run starts from phase 0: the walk's commands wait for its end.
    void runStarted();
    // The last slice ran: the walk's commands may be used.
    void runFinished();
    void exitReached();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Display;

    void tick();
    void clearPicture();
    // A new walk: no banner, no hint.
    void clearWalkAids();
    // What every verb that makes a new maze does around the session's verb, which says whether
    // a run must now be ticked.
    void startNewMaze(const std::function<bool()>& askSession);
    // The description kept up to date; a screen reader hears of each change.
    void refreshDescription();
    // A model point of the walk on the view, in logical pixels.
    QPointF onScreen(ModelXY at) const;
    // A surface covering the given logical size in the screen's own pixels, filled with one colour.
    QImage makeSurface(QSize logical, const QColor& fill) const;

    std::function<WindowGeometry()> geometry_;
    Rgb background_{0, 128, 128};
    QImage surface_;
    std::unique_ptr<QImageCanvas> canvas_;
    std::unique_ptr<Display> display_;
    MazeSession session_;
    QTimer timer1_;
    bool layerOn_ = true;
    std::optional<int> hint_;
    QTimer hintTimer_;
    QTimer clockTimer_;
    QString notice_;
    QTimer noticeTimer_;
    std::optional<WalkBanner> banner_;
    QString best_;
    int shortestSteps_ = 0; // of the maze drawn, found once its run ends
    int coveredTop_ = 0;
};

} // namespace orbivane
