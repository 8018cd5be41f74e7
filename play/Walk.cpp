/*
 * Handles one walk key. The style kit maps the key to a direction, and the code checks the grid
 * cell between the current cell and the target cell in Trail. It then sounds a cue, draws the step
 * and updates Trail and the position. Cells and walls alternate in the grid, so a move crosses the
 * wall at one step and lands two steps away. Stepping onto a cell already on the route is a step
 * back, and the cell left is marked Abandoned.
 */
#include "play/Walk.h"

#include "render/MazePalette.h"
#include "render/PathLines.h"
#include "render/WalkStart.h"

namespace orbivane {

KeyOutcome HandleWalkKey(MazeState& m, DrawingRun& run, const View& view, const StyleKit& kit, int key, Canvas& canvas,
                         SoundCues& sounds)
{
    // Keys do nothing until the run allows walking and a trail exists.
    if (!run.walkable() || m.Trail.empty())
        return KeyOutcome::Ignored;
    const WalkKeyMeaning meaning = kit.walkKey(key);
    if (meaning.kind == WalkKeyMeaning::Kind::None)
        return KeyOutcome::Ignored;
    if (meaning.kind == WalkKeyMeaning::Kind::Beep)
        return KeyOutcome::Beep;

    const StepTable steps = kit.steps();
    const int dx = steps.DX[static_cast<std::size_t>(meaning.direction)];
    const int dy = steps.DY[static_cast<std::size_t>(meaning.direction)];
    // (wx, wy) is the wall or opening between the current cell and the target cell.
    const int wx = m.PosX + dx;
    const int wy = m.PosY + dy;
    // Never through the side borders nor back out of the entrance; the near border holds the exit.
    const bool open = wx > 0 && wx < m.Dims.MaxX && wy > 0 && wy <= m.Dims.MaxY && m.Trail(wy, wx) != cell::Hedge;
    // A blocked move is still consumed, only with the stop sound.
    if (!open) {
        sounds.SonStop();
        return KeyOutcome::Consumed;
    }
    sounds.SonAvance();

    const int tx = wx + dx;
    const int ty = wy + dy;
    // Crossing the near border ends the walk: the line runs to the model's depth and the position
    // moves past the last row.
    if (ty >= m.Dims.MaxY) {
        DrawPathSegment(canvas, view, {m.PosXf, m.PosYf}, {m.PosXf, view.ModelDepth}, shade::Path);
        run.reachExit();
        sounds.SonFelicitations();
        m.PosX = static_cast<std::int16_t>(tx);
        m.PosY = static_cast<std::int16_t>(ty);
        return KeyOutcome::Consumed;
    }

    int pen = shade::Path;
    // Entering a new cell extends the route; entering one already on it retraces the route.
    if (m.Trail(ty, tx) != cell::Route) {
        m.Trail(ty, tx) = cell::Route;
    } else {
        pen = shade::Abandoned; // a step back: the cell left is abandoned
        m.Trail(m.PosY, m.PosX) = cell::Abandoned;
    }
    // The kit gives the model centre of the target cell, kept in PosXf/PosYf beside the grid
    // position.
    const ModelXY next = kit.stepCentre({m.PosXf, m.PosYf}, dx, dy);
    DrawPathSegment(canvas, view, {m.PosXf, m.PosYf}, next, pen);
    m.PosX = static_cast<std::int16_t>(tx);
    m.PosY = static_cast<std::int16_t>(ty);
    m.PosXf = next.x;
    m.PosYf = next.y;
    return KeyOutcome::Consumed;
}

void EraseWalk(MazeState& m, DrawingRun& run, const StyleKit& kit)
{
    run.eraseWalk();
    // The walk is reset only when a maze page exists to reset it from.
    if (!m.Page.empty())
        ResetWalk(m, kit);
}

} // namespace orbivane
