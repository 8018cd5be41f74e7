#pragma once

#include "game/MonotonicClock.h"
#include "game/RecordBook.h"
#include "game/SavedWalk.h"
#include "game/SessionDisplay.h"
#include "game/Walk.h"
#include "game/WalkClock.h"
#include "game/WalkState.h"
#include "maze/SecondsClock.h"
#include "render/MazeWindowState.h"
#include "render/StyleKit.h"

#include <memory>
#include <optional>
#include <string>

namespace orbivane {

// The game without a window: the maze, its walk, its drawing run and the style they are
// drawn in, changed only through its verbs. Whoever shows it gives it a display, and ticks
// it while a verb says a run is going; what happens at the end of a run is decided here.
class MazeSession {
public:
    // What a walk has done since it started: its steps from cell to cell (a bump is none, a
    // step back is one), the hints asked for, and whether the solution was shown.
    struct WalkCounts {
        int steps = 0;
        int hints = 0;
        bool solutionShown = false;
    };

    // The walk is timed on time; the maze chooser's budget on clock.
    MazeSession(SecondsClock& clock, SoundCues& sounds, SessionDisplay& display, MonotonicClock& time = SharedSteadyClock());
    ~MazeSession();
    MazeSession(const MazeSession&) = delete;
    MazeSession& operator=(const MazeSession&) = delete;

    // --- what it is drawn with -------------------------------------------------------------

    void setStyle(MazeStyle style);
    const StyleKit& kit() const { return *kit_; }
    // The hedge colour ramp; the next run draws with it.
    void setDivisors(const RampDivisors& divisors);
    // The stored choices the maze is sized and seen with.
    HedgeSettings& settings() { return state_.Settings; }
    // How many threads choose a new maze; one unless told otherwise, so a test gets one maze.
    void setChooserWorkers(int workers) { workers_ = workers; }
    // The depth of the view; a run going restarts with it.
    void setDepth(int perspectiveValue);

    // --- verbs: each true when a run must now be ticked ------------------------------------

    // A repaint: the run starts again from phase 0 with the same maze.
    bool restart();
    // A new maze from the seed is made at the start of the run, and drawn.
    bool newMaze(std::string seed);
    // A maze made elsewhere is taken as it is, with a fresh walk; the next run draws it.
    void takeMaze(Maze maze);
    // The maze a code names is made at the start of the run, at its own grid, in its style.
    bool playCode(const MazeCode& code);
    // As playCode, and the kept walk is taken up: its moves replayed, its counts back and its
    // clock where it stopped, waiting for the first step. The moves must have passed CheckMoves.
    bool resumeWalk(const SavedWalk& walk);
    // Back to the start of the walk, the solution hidden, and drawn again.
    bool eraseWalk();
    // The route drawn in red on a finished picture; before a run ends, the run draws it.
    void showSolution();
    void hideSolution() { state_.Run.hideSolution(); }
    // One key of the walk.
    KeyOutcome key(int virtualKey);
    // The direction (an index of the kit's step table) of the next step towards the exit from
    // where the walker stands, counted as a hint; none once out or before a maze is drawn.
    std::optional<int> hint();
    // A paused game takes no walk key and no hint, and its clock holds; so does the clock of
    // a window that is not the active one.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    void setActive(bool active) { clock_.setActive(active); }
    // Nothing is drawn until the next verb (the window is too small to draw in).
    void stopDrawing() { state_.Run.stop(); }
    // For good: no run starts again, and the grids are released.
    void close();

    // --- the run ---------------------------------------------------------------------------

    // One slice; true when the run wants another.
    bool tick();
    // Starts a run as a repaint does and runs every slice of it.
    void drawToEnd();

    const MazeWindowState& state() const { return state_; }
    const WalkState& walk() const { return walk_; }
    const DrawingRun& run() const { return state_.Run; }
    const WalkCounts& counts() const { return counts_; }
    const WalkClock& walkClock() const { return clock_; }
    // The steps of the shortest way out of the maze drawn; 0 before one is.
    int shortestRouteSteps() const;
    // The walk just ended at the exit, as the records judge it; none before the exit.
    std::optional<FinishedWalk> finishedWalk() const;
    // The code of the maze drawn; none before one is made.
    std::optional<MazeCode> code() const;
    // The walk to keep for the next start: one with a step that has not reached the exit.
    std::optional<SavedWalk> walkToKeep() const;

private:
    class Host;

    // A fresh walk on the maze: the walker at the start and nothing counted.
    void startWalk();

    SoundCues& sounds_;
    SessionDisplay& display_;
    const StyleKit* kit_;
    MazeWindowState state_;
    WalkState walk_;
    WalkCounts counts_;
    WalkClock clock_;
    bool paused_ = false;
    int workers_ = 1;
    std::optional<SavedWalk> resumed_; // taken up once its maze is made
    std::unique_ptr<Host> host_;
};

} // namespace orbivane
