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
    walk.Trail(walk.PosY, walk.PosX) = cell::Route;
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
    if (meaning.kind == WalkKeyMeaning::Kind::Beep)
        return KeyOutcome::Beep;

    const StepTable steps = scene.kit.steps();
    const int dx = steps.DX[static_cast<std::size_t>(meaning.direction)];
    const int dy = steps.DY[static_cast<std::size_t>(meaning.direction)];
    const int wx = w.PosX + dx;
    const int wy = w.PosY + dy;
    // Never through the side borders nor back out of the entrance; the near border holds the exit.
    const bool open = wx > 0 && wx < dims.MaxX && wy > 0 && wy <= dims.MaxY && w.Trail(wy, wx) != cell::Hedge;
    if (!open) {
        scene.sounds.SonStop();
        return KeyOutcome::Consumed;
    }
    scene.sounds.SonAvance();

    const int tx = wx + dx;
    const int ty = wy + dy;
    const ModelXY from{w.PosXf, w.PosYf};
    if (ty >= dims.MaxY) {
        DrawPathSegment(scene.canvas, scene.view, from, {w.PosXf, scene.view.ModelDepth}, shade::Path);
        run.reachExit();
        scene.sounds.SonFelicitations();
        w.PosX = static_cast<std::int16_t>(tx);
        w.PosY = static_cast<std::int16_t>(ty);
        return KeyOutcome::Consumed;
    }

    int pen = shade::Path;
    if (w.Trail(ty, tx) != cell::Route) {
        w.Trail(ty, tx) = cell::Route;
    } else {
        pen = shade::Abandoned; // a step back: the cell left is abandoned
        w.Trail(w.PosY, w.PosX) = cell::Abandoned;
    }
    const ModelXY next = scene.kit.stepCentre(from, dx, dy);
    DrawPathSegment(scene.canvas, scene.view, from, next, pen);
    w.PosX = static_cast<std::int16_t>(tx);
    w.PosY = static_cast<std::int16_t>(ty);
    w.PosXf = next.x;
    w.PosYf = next.y;
    return KeyOutcome::Consumed;
}

void EraseWalk(WalkState& walk, DrawingRun& run, const Maze& maze, const StyleKit& kit, double hedgeThickness)
{
    run.eraseWalk();
    if (!maze.Page.empty())
        StartWalk(walk, maze, kit, hedgeThickness);
}

} // namespace orbivane
