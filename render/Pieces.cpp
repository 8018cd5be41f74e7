/*
 * Draws the visible faces of one four-cornered hedge piece, with corners c0..c3 taken in footprint
 * order and set either at hedge height or on the floor.
 */
#include "render/Pieces.h"

#include "render/MazePalette.h"
#include "render/Primitives.h"

namespace orbivane {

namespace {

ModelPoint at(const ModelXY& c, double z)
{
    return {c.x, c.y, z};
}

} // namespace

void DrawSquareSides(Canvas& canvas, const View& view, const Footprint& piece)
{
    const double h = view.HedgeHeight;
    const auto& [c0, c1, c2, c3] = piece;
    // Twice c0.x past ModelWidth means c0 lies right of the middle, so the face along c0 and c3
    // turns toward the viewer.
    if (2 * c0.x > view.ModelWidth)
        DrawQuad(canvas, view, at(c0, h), at(c3, h), at(c3, 0), at(c0, 0), shade::LeftSide);
    if (2 * c1.x < view.ModelWidth)
        DrawQuad(canvas, view, at(c2, h), at(c1, h), at(c1, 0), at(c2, 0), shade::RightSide);
}

void DrawPieceFrontTop(Canvas& canvas, const View& view, const Footprint& piece, int frontColour)
{
    const double h = view.HedgeHeight;
    const auto& [c0, c1, c2, c3] = piece;
    // The front goes first so that the top, drawn second, overlaps its upper edge.
    DrawQuad(canvas, view, at(c3, h), at(c2, h), at(c2, 0), at(c3, 0), frontColour);
    DrawQuad(canvas, view, at(c0, h), at(c1, h), at(c2, h), at(c3, h), shade::Top);
}

} // namespace orbivane
