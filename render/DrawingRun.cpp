#include "render/DrawingRun.h"

namespace orbivane {

bool DrawingRun::restart()
{
    if (closing())
        return false; // a closing window starts nothing again
    viewDirty_ = true;
    phase_ = Phase::Start;
    if (active_)
        return false; // the run going picks it up at its next slice
    active_ = true;
    return true;
}

void DrawingRun::requestNewMaze()
{
    newMazeWanted_ = true;
    exitReached_ = false;
    solutionShown_ = false;
}

void DrawingRun::changeView()
{
    if (closing())
        return;
    viewDirty_ = true;
    phase_ = Phase::Start;
}

void DrawingRun::eraseWalk()
{
    exitReached_ = false;
    solutionShown_ = false;
    changeView();
}

void DrawingRun::stop()
{
    if (closing())
        return;
    phase_ = Phase::Finished;
    active_ = false;
}

} // namespace orbivane
