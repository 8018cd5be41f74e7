#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "render/Canvas.h"
#include "render/Footprint.h"
#include "render/View.h"

#include <cstdint>
#include <span>

namespace orbivane {

// The path lines both styles draw on top of the hedges; each style gives its own geometry.

// One path line between two model points on top of the hedges (z = HedgeHeight), 2 pixels
// wide in the colour penIndex.
void DrawPathSegment(Canvas& canvas, const View& view, ModelXY from, ModelXY to, int penIndex);

struct GridCell {
    int x = 0;
    int y = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A style's steps: grid offsets of the link toward each neighbour, in the order tried.
struct StepTable {
    std::span<const std::int16_t> DX;
    std::span<const std::int16_t> DY;
};

// Where the solution route begins: the start cell, the cell "before" it (beyond the entrance,
// so the search never leaves through it), its centre, and the point the entrance line comes from.
struct RouteStart {
    GridCell cell;
    GridCell before;
    ModelXY centre;
    ModelXY entranceFrom;
};

// The model centre of the next cell of a route, from the current cell and its centre.
using NextCentre = ModelXY (*)(GridCell current, GridCell next, ModelXY centre);

// Draws the route marked 1 in Page from the start cell out through the exit, in the solution
// colour: at each cell the first direction whose link is on the route and does not lead back.
void FollowRoute(Canvas& canvas, const View& view, const ByteGrid& page, const GridDims& dims, const StepTable& steps,
                 const RouteStart& start, NextCentre nextCentre);

// One walked cell of Trail and where its entrance and exit lines go.
struct WalkedCell {
    GridCell cell;
    ModelXY centre;
    ModelXY entranceFrom;
    double exitTo = 0; // model y where the exit line ends
};

// The model offset of the half line toward the neighbour in the direction (dx, dy).
using HalfStep = ModelXY (*)(int dx, int dy);

// True for a Trail value the walk has been through.
bool Walked(std::uint8_t value);

// The lines of one walked cell: the entrance, the exit once the walk reached it, and a half
// line toward every walked neighbour, in the path colour where both ends are on the current
// path and the abandoned colour otherwise.
void ReplayWalkedCell(Canvas& canvas, const View& view, const ByteGrid& trail, const GridDims& dims,
                      const StepTable& steps, const WalkedCell& walked, bool exitReached, HalfStep halfStep);

} // namespace orbivane
