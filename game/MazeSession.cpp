/*
 * Holds the game's maze state, its walk, the walk's counts and its clock, and changes them only
 * through verbs that return whether a drawing run must now be ticked. The nested Host is the
 * DriverHost the drivers call: it draws onto the display, replays the walk and the solution when a
 * run asks, and starts a walk once a maze is made. A saved walk waits in resumed_ until the maze
 * its code names is made, and startWalk takes it up then.
 */
#include "game/MazeSession.h"

#include "game/StyleKits.h"
#include "game/TimerDispatch.h"
#include "game/WalkGuide.h"
#include "game/WalkMoves.h"
#include "render/DriverHost.h"
#include "render/MazePalette.h"

#include <algorithm>
#include <utility>

namespace orbivane {

// What the drivers ask of the session. The end of a run is decided here, once, for every
// display: the walk is drawn again, then the solution if it is shown, the congratulation if
// the exit was reached, and the walk's commands are given back.
class MazeSession::Host final : public DriverHost {
public:
    Host(MazeSession& session, SecondsClock& clock) : session_(session), clock_(clock) {}

    Canvas& canvas() override { return session_.display_.canvas(); }
    SecondsClock& clock() override { return clock_; }
    int chooserWorkers() const override { return session_.workers_; }
    WindowGeometry geometry() const override { return session_.display_.geometry(); }
    WindowGeometry pixelGeometry() const override { return session_.display_.pixelGeometry(); }
    const StyleKit& kit() const override { return session_.kit(); }
    // Yielding shows the display's progress instead of giving up a time slice.
    void yield() override { session_.display_.showProgress(); }
    // The session's palette needs no switching, so both calls do nothing.
    void paletteOn() override {}
    void paletteOff() override {}
    void clearSurface() override { session_.display_.clearPicture(); }
    void mazeMade() override { session_.startWalk(); }
    void replayPath() override
    {
        const MazeWindowState& s = session_.state_;
        // An empty trail means there is no walk yet, so nothing is drawn and there is no yield.
        if (session_.walk_.Trail.empty())
            return;
        kit().replayPath(canvas(), s.ViewParams, session_.walk_.Trail, s.Maze.Dims, s.Settings.HedgeThickness,
                         s.Run.exitReached());
        yield();
    }
    void drawSolution() override
    {
        const MazeWindowState& s = session_.state_;
        // An empty page means no maze has been made yet.
        if (s.Maze.Page.empty())
            return;
        kit().drawSolution(canvas(), s.ViewParams, s.Maze.Page, s.Maze.Dims, s.Settings.HedgeThickness);
        yield();
    }
    void congratulate() override { session_.sounds_.SonFelicitations(); }
    void enableEraseAndSolution() override { session_.display_.runFinished(); }

private:
    MazeSession& session_;
    SecondsClock& clock_;
};

// A new session draws in the classic style until setStyle or playCode changes it.
MazeSession::MazeSession(SecondsClock& clock, SoundCues& sounds, SessionDisplay& display, MonotonicClock& time)
    : sounds_(sounds), display_(display), kit_(&KitFor(MazeStyle::Classic)), clock_(time),
      host_(std::make_unique<Host>(*this, clock))
{
}

MazeSession::~MazeSession() = default;

void MazeSession::setStyle(MazeStyle style)
{
    kit_ = &KitFor(style);
}

void MazeSession::setDivisors(const RampDivisors& divisors)
{
    state_.Divisors = divisors;
    state_.Palette = BuildSurfacePalette(divisors);
}

void MazeSession::setDepth(int value)
{
    HedgeSettings& settings = state_.Settings;
    settings.PerspectiveValue = static_cast<std::int16_t>(value);
    // The angle falls as the value rises: a value of 30 gives 62 degrees.
    settings.DepthAngleDeg = 92 - value;
    state_.Run.changeView();
}

bool MazeSession::restart()
{
    return state_.Run.restart();
}

bool MazeSession::newMaze(std::string seed)
{
    // A closed session starts no run, so it reports that none needs ticking.
    if (state_.Run.closing())
        return false;
    state_.Run.requestNewMaze();
    state_.Maze.Seed = std::move(seed);
    // Clearing the wanted code makes the run build from the seed.
    state_.Maze.Wanted.reset();
    // A pending saved walk belongs to another maze and is dropped.
    resumed_.reset();
    return restart();
}

bool MazeSession::playCode(const MazeCode& code)
{
    if (state_.Run.closing())
        return false;
    setStyle(code.Style);
    state_.Run.requestNewMaze();
    state_.Maze.Wanted = code;
    resumed_.reset();
    return restart();
}

bool MazeSession::resumeWalk(const SavedWalk& walk)
{
    // playCode clears resumed_, so the walk is stored only after it, and only while the session is
    // still open.
    const bool started = playCode(walk.code);
    if (!state_.Run.closing())
        resumed_ = walk;
    return started;
}

void MazeSession::startWalk()
{
    paused_ = false;
    // exchange takes the saved walk and clears it at once, so it is taken up at most once.
    const std::optional<SavedWalk> resumed = std::exchange(resumed_, std::nullopt);
    // The moves are replayed only on the maze the saved code names; otherwise the walk starts
    // fresh.
    if (resumed && state_.Maze.Code == resumed->code) {
        ReplayMoves(walk_, state_.Maze, kit(), state_.Settings.HedgeThickness, resumed->moves);
        counts_ = {resumed->steps, resumed->hints, resumed->solutionShown};
        clock_.restore(resumed->elapsedMs);
        return;
    }
    StartWalk(walk_, state_.Maze, kit(), state_.Settings.HedgeThickness);
    counts_ = {};
    clock_.reset();
}

void MazeSession::takeMaze(Maze maze)
{
    state_.Maze = std::move(maze);
    // Taking a maze starts no run, so the caller's next verb draws it.
    startWalk();
}

bool MazeSession::eraseWalk()
{
    EraseWalk(walk_, state_.Run, state_.Maze, kit(), state_.Settings.HedgeThickness);
    counts_ = {};
    clock_.reset();
    paused_ = false;
    return restart();
}

void MazeSession::showSolution()
{
    state_.Run.showSolution();
    counts_.solutionShown = true;
    // On a finished, idle picture the route is drawn at once; during a run, the run's end draws
    // it.
    if (state_.Run.phase() == Phase::Finished && !state_.Run.active())
        host_->drawSolution();
}

KeyOutcome MazeSession::key(int virtualKey)
{
    // Keys that are not walk keys still go on to HandleWalkKey while paused.
    if (paused_ && kit().walkKey(virtualKey).kind != WalkKeyMeaning::Kind::None)
        return KeyOutcome::Consumed; // a walk key, taken and doing nothing
    // Read before the key so that reaching the exit is seen once, on the key that does it.
    const bool reached = state_.Run.exitReached();
    const WalkScene scene{state_.Maze.Dims, state_.ViewParams, kit(), display_.canvas(), sounds_};
    const GridCell from{walk_.PosX, walk_.PosY};
    const KeyOutcome outcome = HandleWalkKey(walk_, state_.Run, scene, virtualKey);
    // Only a change of cell counts as a step: a bump into a hedge leaves the position unchanged.
    if (from != GridCell{walk_.PosX, walk_.PosY}) {
        ++counts_.steps;
        // The clock of a walk just taken up starts again on its first step.
        if (clock_.paused()) // a walk taken up waits for its first step
            clock_.setPaused(false);
        clock_.start();
    }
    if (!reached && state_.Run.exitReached()) {
        clock_.stop();
        display_.exitReached();
    }
    return outcome;
}

std::optional<int> MazeSession::hint()
{
    if (!state_.Run.walkable() || paused_)
        return std::nullopt;
    const std::optional<int> direction = NextStepTowardsExit(state_.Maze, walk_, kit());
    // A request with no direction to give does not count as a hint.
    if (direction)
        ++counts_.hints;
    return direction;
}

void MazeSession::setPaused(bool paused)
{
    paused_ = paused;
    clock_.setPaused(paused);
}

int MazeSession::shortestRouteSteps() const
{
    return ShortestRouteSteps(state_.Maze, kit());
}

std::optional<FinishedWalk> MazeSession::finishedWalk() const
{
    if (!state_.Run.exitReached())
        return std::nullopt;
    // The walk counts as helped if any hint was asked for or the solution was shown.
    return FinishedWalk{clock_.elapsedMs(), counts_.steps, counts_.hints > 0 || counts_.solutionShown};
}

std::optional<MazeCode> MazeSession::code() const
{
    if (state_.Maze.Page.empty())
        return std::nullopt;
    return state_.Maze.Code;
}

std::optional<SavedWalk> MazeSession::walkToKeep() const
{
    // A saved walk still waiting for its maze is kept as it came.
    if (resumed_)
        return resumed_; // closed before its maze was made again
    // Nothing is kept while a new maze is wanted, before a maze exists, after the exit is reached,
    // or before the first step.
    if (state_.Run.newMazeWanted() || state_.Maze.Page.empty() || state_.Run.exitReached() || counts_.steps < 1)
        return std::nullopt;
    std::string moves = WalkMoves(walk_, state_.Maze, kit());
    if (moves.empty())
        return std::nullopt; // every step came back to the start and left no branch
    // The kept time is capped at MaxKeptWalkMs.
    return SavedWalk{state_.Maze.Code, std::move(moves), std::min(clock_.elapsedMs(), MaxKeptWalkMs), counts_.steps,
                     counts_.hints, counts_.solutionShown};
}

void MazeSession::close()
{
    // The run is closed before the grids are released.
    state_.Run.close();
    state_.Maze.Stack.clear();
    state_.Maze.Page.clear();
    walk_.Trail.clear();
}

bool MazeSession::tick()
{
    // One slice of the style's driver, through the session's own host.
    return TimerTick(state_, *host_);
}

void MazeSession::drawToEnd()
{
    // The slice count from RunDrawingToEnd is not used here.
    RunDrawingToEnd(state_, *host_);
}

} // namespace orbivane
