/*
 * Draws the hedges of a honeycomb maze one page row at a time. The row index mod 4 chooses what
 * lies on the row: posts with the top edges of cells on rows 0 and 2, slanted edges on rows 1 and
 * 3. Every piece is a base footprint from HexShapes moved by whole column groups and row bands.
 * Walls are drawn only where Page holds a hedge, but posts are drawn at every matching column; on
 * post rows all sides are drawn in one pass before all fronts and tops, so a front can cover a
 * neighbour's side.
 */
#include "honeycomb/HexWalls.h"

#include "render/MazePalette.h"
#include "maze/MazeStyle.h"
#include "render/Primitives.h"
#include "render/Pieces.h"

#include <numbers>

namespace orbivane {

namespace {

ModelPoint at(const ModelXY& c, double z)
{
    return {c.x, c.y, z};
}

namespace hexshade {
constexpr int PostRightSide = 3;
constexpr int PostLeftSide = 9;
constexpr int FacingDownLeft = 10;
constexpr int FacingDownRight = 4;
constexpr int PostFacingDownLeft = 8;
constexpr int PostFacingDownRight = 5;
} // namespace hexshade

// The pieces of one page row; walls only where Page holds a hedge.
class RowPieces {
public:
    RowPieces(Canvas& canvas, const View& view, const HexShapes& shapes, const ByteGrid& page, int y)
        : canvas_(canvas), view_(view), shapes_(shapes), page_(page), y_(y)
    {
    }

    // Posts ignore Page; the colour defaults to 0 because Side calls do not use it.
    void post(int x, int which, PostFaces faces, int colour = 0)
    {
        DrawHexPost(canvas_, view_, HexPostAt(shapes_, which, x, y_), faces, colour);
    }

    void wall(int x, int which, int colour)
    {
        // ByteGrid is indexed row first, then column.
        if (page_(y_, x) == cell::Hedge)
            DrawPieceFrontTop(canvas_, view_, HexWallAt(shapes_, which, x, y_), colour);
    }

private:
    Canvas& canvas_;
    const View& view_;
    const HexShapes& shapes_;
    const ByteGrid& page_;
    int y_;
};

} // namespace

TriangleFootprint HexPostAt(const HexShapes& shapes, int post, int x, int y)
{
    // Integer division groups x by 8 and y by 4: x = 11, y = 6 moves the piece by (3, s).
    return shifted(shapes.Posts[static_cast<std::size_t>(post)], HexGroupWidth * (x / 8), std::numbers::sqrt3 * (y / 4));
}

Footprint HexWallAt(const HexShapes& shapes, int wall, int x, int y)
{
    return shifted(shapes.Walls[static_cast<std::size_t>(wall)], HexGroupWidth * (x / 8), std::numbers::sqrt3 * (y / 4));
}

void DrawHexPost(Canvas& canvas, const View& view, const TriangleFootprint& post, PostFaces faces, int frontColour)
{
    const double h = view.HedgeHeight;
    const auto& [p0, p1, p2] = post;
    // At most one side is drawn, picked by the maze's middle: p1 between p0 and the middle draws
    // P1-P2 in colour 3, p1 between the middle and p2 draws P0-P1 in colour 9, and a post whose p1
    // is on the middle draws none.
    if (faces == PostFaces::Side) {
        const double middle = view.ModelWidth / 2;
        if (middle > p1.x && p1.x > p0.x)
            DrawQuad(canvas, view, at(p2, h), at(p1, h), at(p1, 0), at(p2, 0), hexshade::PostRightSide);
        if (middle < p1.x && p1.x < p2.x)
            DrawQuad(canvas, view, at(p1, h), at(p0, h), at(p0, 0), at(p1, 0), hexshade::PostLeftSide);
        return;
    }
    // The front goes down before the top, so the top triangle covers the front's upper edge.
    DrawQuad(canvas, view, at(p0, h), at(p2, h), at(p2, 0), at(p0, 0), frontColour);
    DrawTriangle(canvas, view, at(p0, h), at(p1, h), at(p2, h), shade::Top);
}

void DrawHexRow(Canvas& canvas, const View& view, const HexShapes& shapes, const ByteGrid& page, const GridDims& dims,
                int y)
{
    RowPieces pieces(canvas, view, shapes, page, y);
    // Row 4 takes case 0, row 7 the default case, which covers y % 4 == 3 since rows are not
    // negative.
    switch (y % 4) {
    case 0: // posts 1 and 2 with the top edge of the even-column cells between them
        // Sides of the whole row come first, so no side is drawn over a neighbouring front.
        for (int x = 0; x <= dims.MaxX; ++x) {
            if (x % 8 == 2)
                pieces.post(x, 1, PostFaces::Side);
            else if (x % 8 == 4)
                pieces.post(x, 2, PostFaces::Side);
        }
        for (int x = 0; x <= dims.MaxX; ++x) {
            if (x % 8 == 2)
                pieces.post(x, 1, PostFaces::FrontTop, hexshade::PostFacingDownLeft);
            else if (x % 8 == 3)
                pieces.wall(x, 2, shade::Front);
            else if (x % 8 == 4)
                pieces.post(x, 2, PostFaces::FrontTop, hexshade::PostFacingDownRight);
        }
        break;
    case 1: // the upper slanted edges
        // The upper slanted walls sit at columns 1 and 5 of each group, the same columns as the
        // lower ones.
        for (int x = 0; x <= dims.MaxX; ++x) {
            if (x % 8 == 1)
                pieces.wall(x, 1, hexshade::FacingDownRight);
            else if (x % 8 == 5)
                pieces.wall(x, 3, hexshade::FacingDownLeft);
        }
        break;
    case 2: // posts 0 and 3 with the top edge of the odd-column cells
        for (int x = 0; x <= dims.MaxX; ++x) {
            if (x % 8 == 0)
                pieces.post(x, 0, PostFaces::Side);
            else if (x % 8 == 6)
                pieces.post(x, 3, PostFaces::Side);
        }
        for (int x = 0; x <= dims.MaxX; ++x) {
            if (x % 8 == 0)
                pieces.post(x, 0, PostFaces::FrontTop, hexshade::PostFacingDownRight);
            else if (x % 8 == 6)
                pieces.post(x, 3, PostFaces::FrontTop, hexshade::PostFacingDownLeft);
            else if (x % 8 == 7)
                pieces.wall(x, 4, shade::Front);
        }
        break;
    default: // the lower slanted edges
        for (int x = 0; x <= dims.MaxX; ++x) {
            if (x % 8 == 1)
                pieces.wall(x, 0, hexshade::FacingDownLeft);
            else if (x % 8 == 5)
                pieces.wall(x, 5, hexshade::FacingDownRight);
        }
        break;
    }
}

} // namespace orbivane
