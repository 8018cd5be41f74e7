#include "game/ExitBearing.h"

namespace orbivane {

namespace {

// Whole pitches in a span of positions, a part of one rounded away from zero.
int pitches(int span, int pitch)
{
    return (span >= 0 ? span + pitch - 1 : span - pitch + 1) / pitch;
}

} // namespace

ExitBearing BearingToExit(const StyleKit& kit, const GridDims& dims, GridCell walker)
{
    const GridCell exit = kit.exitCell(dims);
    const GridCell pitch = kit.cellPitch();
    return {pitches(exit.x - walker.x, pitch.x), pitches(exit.y - walker.y, pitch.y)};
}

} // namespace orbivane
