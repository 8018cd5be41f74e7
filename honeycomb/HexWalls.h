#pragma once

#include "maze/ByteGrid.h"
#include "render/Canvas.h"
#include "maze/GridDims.h"
#include "honeycomb/HexShapes.h"
#include "render/View.h"

namespace orbivane {

// Which faces of a post a call draws: the row's sides come before its fronts and tops.
enum class PostFaces {
    Side,     // the vertical side facing the middle of the maze (colour 3 left of it, 9 right; none on it)
    FrontTop, // the side P0-P2 toward the viewer in the front colour, then the top in colour 12
};

// Draws the faces of a triangular post.
void DrawHexPost(Canvas& canvas, const View& view, const TriangleFootprint& post, PostFaces faces, int frontColour = 0);

// The footprint of a post or wall of the grid position (x, y): its base footprint moved to
// the column group x / 8 and the row band y / 4.
TriangleFootprint HexPostAt(const HexShapes& shapes, int post, int x, int y);
Footprint HexWallAt(const HexShapes& shapes, int wall, int x, int y);

// Draws page row y of a honeycomb maze (its pieces depend on y mod 4), far rows being drawn
// before near ones by the caller.
void DrawHexRow(Canvas& canvas, const View& view, const HexShapes& shapes, const ByteGrid& page, const GridDims& dims,
                int y);

} // namespace orbivane
