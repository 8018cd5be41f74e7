/*
 * Supplies the classic square style's measures and hooks: the model's size from the grid and hedge
 * thickness t, the driver that draws it, the walk keys and step table, the start and exit cells,
 * and the centres the walker moves between. Path replay and solution drawing are handed to
 * ReplaySquarePath and DrawSquareSolution. Cells sit at odd page positions two apart, while each
 * cell is one model unit wide.
 */
#include "classic/ClassicKit.h"

#include "classic/ClassicPath.h"
#include "classic/SquareDriver.h"
#include "maze/DirectionTables.h"
#include "maze/StyleRules.h"
#include "render/VirtualKeys.h"

#include <array>

namespace orbivane {

namespace {

// The arrows and the keypad's 4, 2, 6, 8: left, toward the viewer, right, away.
constexpr std::array<WalkKeyStep, 8> Keys{{
    {vk::Left, 0}, {vk::Numpad0 + 4, 0}, {vk::Down, 1}, {vk::Numpad0 + 2, 1},
    {vk::Right, 2}, {vk::Numpad0 + 6, 2}, {vk::Up, 3}, {vk::Numpad0 + 8, 3},
}};

} // namespace

double ClassicKit::modelWidth(const GridDims& dims, double t) const
{
    // One unit per column plus t for the last column of posts: 24 columns at t = 0.25 give 24.25.
    return dims.Cols + t;
}

double ClassicKit::modelDepth(const GridDims& dims, double t) const
{
    return dims.Rows + t;
}

std::unique_ptr<StyleDriver> ClassicKit::makeDriver() const
{
    return std::make_unique<SquareDriver>();
}

void ClassicKit::replayPath(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims, double t,
                            bool exitReached) const
{
    ReplaySquarePath(canvas, view, trail, dims, t, exitReached);
}

void ClassicKit::drawSolution(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims, double t) const
{
    DrawSquareSolution(canvas, view, page, dims, t);
}

WalkKeyMeaning ClassicKit::walkKey(int key) const
{
    // Each direction has two keys, arrow and keypad, that give the same step-table index 0..3.
    return StepOf(Keys, key);
}

StepTable ClassicKit::steps() const
{
    return {std::span(SquareDX).first<4>(), std::span(SquareDY).first<4>()};
}

GridCell ClassicKit::exitCell(const GridDims& dims) const
{
    const Position end = SquareRules::routeEnd(dims);
    return {end.x, end.y};
}

GridCell ClassicKit::cellPitch() const
{
    // Neighbouring cells are two page positions apart on both axes; BearingToExit divides page
    // distances by this.
    return {2, 2};
}

GridCell ClassicKit::startCell() const
{
    const Position start = SquareRules::solverStart({});
    return {start.x, start.y};
}

ModelXY ClassicKit::startCentre(double t) const
{
    // Midway between a cell's first post, which ends at t, and the next post, at 1: t = 0.25 gives
    // 0.625.
    return {(t + 1) / 2, (t + 1) / 2};
}

ModelXY ClassicKit::stepCentre(ModelXY from, int dx, int dy) const
{
    return {from.x + dx, from.y + dy};
}

} // namespace orbivane
