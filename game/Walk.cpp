/*
 * Moves the player's walker over Trail, a copy of the maze's Page. Each step covers two grid
 * positions: the link, whose state decides the step, then the cell beyond it. TakeWalkStep changes
 * only Trail and the position. HandleWalkKey adds the sounds and the drawing, and tells the run
 * when the exit is reached. EraseWalk starts over through StartWalk.
 */
#include "game/Walk.h"

#include "render/MazePalette.h"
#include "render/PathLines.h"

namespace orbivane {

void StartWalk(WalkState& walk, const Maze& maze, const StyleKit& kit, double hedgeThickness)
{
    walk.Trail.resize(maze.Dims.MaxY, maze.Dims.MaxX);
    const auto* page = maze.Page.data();
    auto* trail = walk.Trail.data();
    for (std::size_t i = 0; i < maze.Page.size(); ++i)
        trail[i] = page[i] != cell::Hedge ? cell::Open : cell::Hedge;

    const GridCell start = kit.startCell();
    const ModelXY centre = kit.startCentre(hedgeThickness);
    walk.PosX = static_cast<std::int16_t>(start.x);
    walk.PosY = static_cast<std::int16_t>(start.y);
    walk.PosXf = centre.x;
    walk.PosYf = centre.y;
    // The start cell is on the path from the outset, so stepping back onto it counts as Back.
    walk.Trail(walk.PosY, walk.PosX) = cell::Route;
}

WalkStep TakeWalkStep(WalkState& w, const GridDims& dims, const StyleKit& kit, int direction)
{
    const StepTable steps = kit.steps();
    // direction must be an index of the kit's step table. CheckMoves keeps to this before it calls
    // here.
    const int dx = steps.DX[static_cast<std::size_t>(direction)];
    const int dy = steps.DY[static_cast<std::size_t>(direction)];
    const int wx = w.PosX + dx;
    const int wy = w.PosY + dy;
    const ModelXY from{w.PosXf, w.PosYf};
    // Never through the side borders nor back out of the entrance; the near border holds the exit.
    const bool open = wx > 0 && wx < dims.MaxX && wy > 0 && wy <= dims.MaxY && w.Trail(wy, wx) != cell::Hedge;
    if (!open)
        return {WalkStep::Kind::Blocked, from, from};

    const int tx = wx + dx;
    const int ty = wy + dy;
    // The position moves even for Out, so a walker that is out stands at row MaxY or beyond.
    w.PosX = static_cast<std::int16_t>(tx);
    w.PosY = static_cast<std::int16_t>(ty);
    // For Out, the cell beyond is past the grid, so Trail is left unmarked.
    if (ty >= dims.MaxY)
        return {WalkStep::Kind::Out, from, from};

    WalkStep step{WalkStep::Kind::Forward, from, kit.stepCentre(from, dx, dy)};
    // Arriving on a Route cell means retracing. For example, after A to B, a step back to A marks
    // B Abandoned.
    if (w.Trail(ty, tx) != cell::Route) {
        w.Trail(ty, tx) = cell::Route;
    } else {
        step.kind = WalkStep::Kind::Back; // the cell left is abandoned
        w.Trail(wy - dy, wx - dx) = cell::Abandoned;
    }
    w.PosXf = step.to.x;
    w.PosYf = step.to.y;
    return step;
}

KeyOutcome HandleWalkKey(WalkState& w, DrawingRun& run, const WalkScene& scene, int key)
{
    const GridDims& dims = scene.dims;
    // A walk of another grid than the maze drawn is never stepped through.
    if (!run.walkable() || w.Trail.empty() || w.Trail.maxX() != dims.MaxX || w.Trail.maxY() != dims.MaxY)
        return KeyOutcome::Ignored;
    const WalkKeyMeaning meaning = scene.kit.walkKey(key);
    if (meaning.kind == WalkKeyMeaning::Kind::None)
        return KeyOutcome::Ignored;
    // The key belongs to the walk, but this style has no such direction.
    if (meaning.kind == WalkKeyMeaning::Kind::Beep)
        return KeyOutcome::Beep;

    const WalkStep step = TakeWalkStep(w, dims, scene.kit, meaning.direction);
    switch (step.kind) {
    case WalkStep::Kind::Blocked:
        scene.sounds.SonStop();
        break;
    case WalkStep::Kind::Out:
        scene.sounds.SonAvance();
        // The last line runs straight from the walker to the model's depth at the same x. Each
        // sound plays to its end first, so the run learns of the exit before the congratulation
        // sound plays.
        DrawPathSegment(scene.canvas, scene.view, step.from, {step.from.x, scene.view.ModelDepth}, shade::Path);
        run.reachExit();
        scene.sounds.SonFelicitations();
        break;
    case WalkStep::Kind::Forward:
    case WalkStep::Kind::Back:
        scene.sounds.SonAvance();
        DrawPathSegment(scene.canvas, scene.view, step.from, step.to,
                        step.kind == WalkStep::Kind::Back ? shade::Abandoned : shade::Path);
        break;
    }
    return KeyOutcome::Consumed;
}

void EraseWalk(WalkState& walk, DrawingRun& run, const Maze& maze, const StyleKit& kit, double hedgeThickness)
{
    // The run is told first. Without a maze page, Trail is left as it was.
    run.eraseWalk();
    if (!maze.Page.empty())
        StartWalk(walk, maze, kit, hedgeThickness);
}

} // namespace orbivane
