#pragma once

#include <cstdint>

namespace orbivane {

// The phases of a drawing run, in the order a run goes through them.
enum class Phase : std::uint8_t {
    Start = 0,      // a new maze if one is wanted, the view if it changed
    Floor = 1,      // classic: the floor; honeycomb: the footprint tables
    FloorBands = 2, // honeycomb only
    FloorEdges = 3, // honeycomb only
    Rows = 4,
    Finished = 5,
    Closing = 6, // the window is closing: nothing is started again
};

// Where the window's drawing run stands, and what its next slice must do first. The window's
// handlers steer it only through its verbs, and the running or next slice acts on them; the
// drivers move it through its phases.
class DrawingRun {
public:
    // --- what the window's handlers do -------------------------------------------------

    // A repaint: the run starts again from phase 0 with a fresh view. True when no run was
    // going, so the caller must start the timer.
    bool restart();
    // A new maze is made first, with no walk end and no solution shown; restart() follows.
    void requestNewMaze();
    // The depth changed: the run going restarts with the new tilt.
    void changeView();
    // Back to the start of the walk, the solution hidden; restart() follows.
    void eraseWalk();
    void showSolution() { solutionShown_ = true; }
    void hideSolution() { solutionShown_ = false; }
    // Nothing is drawn (the window is too small to draw in).
    void stop();
    // The window closes: no run is ever started again, whatever verb comes after.
    void close() { phase_ = Phase::Closing; }

    // --- what the walk does --------------------------------------------------------------

    // True while the finished picture may be walked: no solution shown, the exit not reached.
    bool walkable() const { return phase_ == Phase::Finished && !solutionShown_ && !exitReached_; }
    void reachExit() { exitReached_ = true; }

    // --- what the drivers do -------------------------------------------------------------

    void moveTo(Phase phase) { phase_ = phase; }
    void mazeMade() { newMazeWanted_ = false; }
    void viewComputed() { viewDirty_ = false; }
    // The last slice ran: the run is over until the next restart.
    void end() { active_ = false; }

    // --- what anyone may read ------------------------------------------------------------

    Phase phase() const { return phase_; }
    bool active() const { return active_; }
    bool closing() const { return phase_ == Phase::Closing; }
    bool newMazeWanted() const { return newMazeWanted_; }
    bool viewDirty() const { return viewDirty_; }
    bool solutionShown() const { return solutionShown_; }
    bool exitReached() const { return exitReached_; }

private:
    Phase phase_ = Phase::Start;
    bool newMazeWanted_ = false;
    bool viewDirty_ = false;
    bool active_ = false;
    bool solutionShown_ = false;
    bool exitReached_ = false;
};

} // namespace orbivane
