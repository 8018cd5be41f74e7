#include "render/DriverSlices.h"

#include "maze/NewMazeSequence.h"
#include "render/Projection.h"

namespace orbivane {

namespace {

void runFinalActions(MazeWindowState& state, DriverHost& host)
{
    state.Run.end();
    host.replayPath();
    if (state.Run.solutionShown())
        host.drawSolution();
    else if (state.Run.exitReached())
        host.congratulate();
    host.enableEraseAndSolution();
}

// Makes the wanted maze and starts its walk. False when no maze could be made: only an area
// far larger than any screen gets there, and what was there is kept.
bool makeNewMaze(MazeWindowState& state, DriverHost& host, const StyleKit& kit)
{
    state.Run.mazeMade();
    if (!RunNewMazeSequence(state.Maze, state.Settings, kit.style(), DrawingAreaTwips(host.geometry()), host.clock(),
                            ChooserBudgetSeconds, host.chooserWorkers()))
        return false;
    host.mazeMade();
    return true;
}

// False when the run must stop (Phase changed meanwhile, or no maze could be made).
bool runSetUp(MazeWindowState& state, DriverHost& host)
{
    const Maze& maze = state.Maze;
    const HedgeSettings& settings = state.Settings;
    DrawingRun& run = state.Run;
    const StyleKit& kit = host.kit();
    if (run.newMazeWanted() && !makeNewMaze(state, host, kit) && maze.Page.empty()) {
        run.stop();
        return false;
    }
    if (run.viewDirty()) {
        host.clearSurface();
        state.ViewParams = ComputeView({kit.modelWidth(maze.Dims, settings.HedgeThickness),
                                        kit.modelDepth(maze.Dims, settings.HedgeThickness), settings.HedgeHeight,
                                        settings.DepthAngleDeg, host.pixelGeometry()});
        run.viewComputed();
    }
    return run.phase() == Phase::Start;
}

} // namespace

AreaTwips DrawingAreaTwips(const WindowGeometry& g)
{
    return {g.areaWidth() * TwipsPerPixel, g.areaHeight() * TwipsPerPixel};
}

void SetUpSlice(MazeWindowState& state, DriverHost& host)
{
    if (!runSetUp(state, host))
        return; // without yielding or re-arming the timer
    state.Run.moveTo(Phase::Floor);
    EndSlice(state, host, false);
}

void EndSlice(MazeWindowState& state, DriverHost& host, bool rowsSlice)
{
    host.yield();
    const Phase current = state.Run.phase();
    if (current < Phase::Finished)
        state.TickWanted = true;
    else if (current == Phase::Finished && rowsSlice)
        runFinalActions(state, host);
}

} // namespace orbivane
