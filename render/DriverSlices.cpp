#include "render/DriverSlices.h"

#include "maze/NewMazeSequence.h"
#include "render/WalkStart.h"
#include "render/Projection.h"

namespace orbivane {

namespace {

void runFinalActions(MazeWindowState& state, DriverHost& host)
{
    MazeState& maze = state.Maze;
    maze.DrawingActive = false;
    host.replayPath();
    if (maze.SolutionShown)
        host.drawSolution();
    else if (maze.ExitReached)
        host.congratulate();
    host.enableEraseAndSolution();
}

// Makes the wanted maze and starts its walk. False when no maze could be made: only an area
// far larger than any screen gets there, and what was there is kept.
bool makeNewMaze(MazeState& maze, DriverHost& host, const StyleKit& kit)
{
    if (!RunNewMazeSequence(maze, kit.style(), DrawingAreaTwips(host.geometry()), host.clock())) {
        maze.NewMazeWanted = false;
        return false;
    }
    ResetWalk(maze, kit);
    return true;
}

// False when the run must stop (Phase changed meanwhile, or no maze could be made).
bool runSetUp(MazeWindowState& state, DriverHost& host)
{
    MazeState& maze = state.Maze;
    const StyleKit& kit = host.kit();
    if (maze.NewMazeWanted && !makeNewMaze(maze, host, kit) && maze.Page.empty()) {
        maze.Phase = phase::Finished;
        maze.DrawingActive = false;
        return false;
    }
    if (maze.ViewDirty) {
        host.clearSurface();
        state.ViewParams = ComputeView({kit.modelWidth(maze.Dims, maze.HedgeThickness),
                                        kit.modelDepth(maze.Dims, maze.HedgeThickness), maze.HedgeHeight,
                                        maze.DepthAngleDeg, host.geometry()});
        maze.ViewDirty = false;
    }
    return maze.Phase == phase::Start;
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
    state.Maze.Phase = phase::Floor;
    EndSlice(state, host, false);
}

void EndSlice(MazeWindowState& state, DriverHost& host, bool rowsSlice)
{
    host.yield();
    const auto current = state.Maze.Phase;
    if (current < phase::Finished)
        state.TickWanted = true;
    else if (current == phase::Finished && rowsSlice)
        runFinalActions(state, host);
}

} // namespace orbivane
