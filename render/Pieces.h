#pragma once

#include "render/Canvas.h"
#include "render/Footprint.h"
#include "render/View.h"

namespace orbivane {

// The faces of a four-cornered piece, shared by the styles.

// Draws the side face of a piece that faces the middle of the maze: the left face (colour 10)
// of a piece wholly right of the middle, the right face (colour 4) of one wholly left of it.
void DrawSquareSides(Canvas& canvas, const View& view, const Footprint& piece);

// Draws the face toward the viewer in frontColour, then the top in colour 12.
void DrawPieceFrontTop(Canvas& canvas, const View& view, const Footprint& piece, int frontColour);

} // namespace orbivane
