/*
 * Supplies the honeycomb style's geometry and input to the shared maze code: model size from the
 * grid dimensions, the drawing driver and path drawers, the mapping of keys to the six hex steps,
 * and the start, exit and step-centre positions. Cells sit four page positions apart and model
 * hexagons have side 1, so a band is s deep and neighbouring columns are 1.5 apart.
 */
#include "honeycomb/HoneycombKit.h"

#include "honeycomb/HexDriver.h"
#include "honeycomb/HexPath.h"
#include "maze/DirectionTables.h"
#include "maze/StyleRules.h"
#include "render/VirtualKeys.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace orbivane {

namespace {

constexpr double s = std::numbers::sqrt3;

// The six edges of a hexagon in the base order of the direction table.
constexpr std::array<WalkKeyStep, 12> Keys{{
    {vk::Home, 0}, {vk::Numpad0 + 7, 0}, {vk::End, 1}, {vk::Numpad0 + 1, 1},
    {vk::Up, 2}, {vk::Numpad0 + 8, 2}, {vk::Down, 3}, {vk::Numpad0 + 2, 3},
    {vk::PageUp, 4}, {vk::Numpad0 + 9, 4}, {vk::PageDown, 5}, {vk::Numpad0 + 3, 5},
}};

// A hexagon has no edge straight left or right.
constexpr std::array<int, 4> SidewaysKeys{vk::Left, vk::Numpad0 + 4, vk::Right, vk::Numpad0 + 6};

} // namespace

// Each column beyond the first adds 1.5, the first a full 2, and t/s is the last slant's
// thickness: 5 columns with t = 0 give 8.
double HoneycombKit::modelWidth(const GridDims& dims, double t) const
{
    return (dims.Cols - 1) * 3.0 / 2 + 2 + t / s;
}

double HoneycombKit::modelDepth(const GridDims& dims, double t) const
{
    // Three rows with t = 0.2 give about 5.396.
    return dims.Rows * s + t;
}

std::unique_ptr<StyleDriver> HoneycombKit::makeDriver() const
{
    return std::make_unique<HexDriver>();
}

void HoneycombKit::replayPath(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims, double,
                              bool exitReached) const
{
    ReplayHexPath(canvas, view, trail, dims, exitReached);
}

void HoneycombKit::drawSolution(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims, double) const
{
    DrawHexSolution(canvas, view, page, dims);
}

WalkKeyMeaning HoneycombKit::walkKey(int key) const
{
    // Step keys are tried first; left and right only beep, and any other key has no meaning.
    if (const WalkKeyMeaning step = StepOf(Keys, key); step.kind != WalkKeyMeaning::Kind::None)
        return step;
    if (std::find(SidewaysKeys.begin(), SidewaysKeys.end(), key) != SidewaysKeys.end())
        return {WalkKeyMeaning::Kind::Beep, 0};
    return {};
}

StepTable HoneycombKit::steps() const
{
    // The same six steps, in the same order, as Steps in HexPath.cpp.
    return {std::span(HexDX).first<6>(), std::span(HexDY).first<6>()};
}

GridCell HoneycombKit::exitCell(const GridDims& dims) const
{
    const Position end = HexRules::routeEnd(dims);
    return {end.x, end.y};
}

GridCell HoneycombKit::cellPitch() const
{
    return {4, 4};
}

GridCell HoneycombKit::startCell() const
{
    const Position start = HexRules::solverStart({});
    return {start.x, start.y};
}

ModelXY HoneycombKit::startCentre(double) const
{
    // The first hexagon's centre; the thickness does not move it.
    return {1.0, s / 2};
}

ModelXY HoneycombKit::stepCentre(ModelXY from, int dx, int dy) const
{
    // dx 0 is a straight step of one band; from (1, s/2), dx 1 and dy 1 give (2.5, s).
    if (dx == 0)
        return {from.x, from.y + (dy > 0 ? s : -s)};
    return {from.x + (dx > 0 ? 1.5 : -1.5), from.y + (dy > 0 ? s / 2 : -s / 2)};
}

} // namespace orbivane
