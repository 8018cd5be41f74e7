/*
 * Runs the drawing timer's slices. TimerTick disarms the timer, then runs one slice of the
 * selected style's driver, which re-arms it to ask for another. RunDrawingToEnd starts a run and
 * wraps the host in TimerCapture, which records the arming instead of passing it on, then ticks
 * again for as long as a slice has re-armed.
 */
#include "drawing/TimerDispatch.h"

#include "honeycomb/HexDriver.h"
#include "classic/SquareDriver.h"

namespace orbivane {

namespace {

// Passes everything to the real host but keeps the timer to itself.
class TimerCapture final : public DriverHost {
public:
    explicit TimerCapture(DriverHost& host) : host_(host) {}

    // Written by setTimerEnabled during a slice and read by RunDrawingToEnd after each tick.
    bool armed = false;

    Canvas& canvas() override { return host_.canvas(); }
    SecondsClock& clock() override { return host_.clock(); }
    WindowGeometry geometry() const override { return host_.geometry(); }
    bool honeycombSelected() const override { return host_.honeycombSelected(); }
    void yield() override { host_.yield(); }
    void setTimerEnabled(bool enabled) override { armed = enabled; }
    void paletteOn() override { host_.paletteOn(); }
    void paletteOff() override { host_.paletteOff(); }
    void clearSurface() override { host_.clearSurface(); }
    void replayPath(MazeStyle style) override { host_.replayPath(style); }
    void drawSolution(MazeStyle style) override { host_.drawSolution(style); }
    void congratulate() override { host_.congratulate(); }
    void enableEraseAndSolution() override { host_.enableEraseAndSolution(); }

private:
    DriverHost& host_;
};

} // namespace

void TimerTick(MazeWindowState& state, DriverHost& host)
{
    // Disarming first means a slice that does not re-arm ends the run.
    host.setTimerEnabled(false);
    if (host.honeycombSelected())
        DrawHexMaze(state, host);
    else
        DrawSquareMaze(state, host);
}

int RunDrawingToEnd(MazeWindowState& state, DriverHost& host)
{
    // The same three flags a repaint sets, so the run starts from phase 0 with the view
    // recomputed.
    state.Maze.ViewDirty = true;
    state.Maze.Phase = phase::Start;
    state.Maze.DrawingActive = true;
    TimerCapture capture(host);
    int slices = 0;
    do {
        // Only a re-arm made during this tick continues the loop.
        capture.armed = false;
        TimerTick(state, capture);
        ++slices;
    } while (capture.armed);
    // The count includes the last slice, the one that did not re-arm.
    return slices;
}

} // namespace orbivane
