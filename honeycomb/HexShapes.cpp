/*
 * Builds the base footprints of one honeycomb column group and row band for hedge thickness t and
 * model width w. The hexagon has side 1: its left corner is at (0, s/2), its top edge runs from
 * 0.5 to 1.5 at depth 0, and its right corner is at (2, s/2). Twelve corner points are computed
 * first and most pieces are built from them, so neighbouring posts, walls and floor pieces meet at
 * identical points.
 */
#include "honeycomb/HexShapes.h"

#include <numbers>

namespace orbivane {

HexShapes HexShapes::forThickness(double t, double w)
{
    constexpr double s = std::numbers::sqrt3;
    // The corner points the pieces share.
    const ModelXY leftTop{0, s / 2};
    const ModelXY leftBottom{0, s / 2 + t};
    // The offsets t/s, t/(2s) and t*s/2 are the thickness t carried along the 60-degree edges;
    // with t = 0.2 this tip is at about (0.173, 0.966).
    const ModelXY leftTip{t * s / 2, s / 2 + t / 2};
    const ModelXY upperLeftTip{0.5 - t / (2 * s), t / 2};
    const ModelXY upperLeftTop{0.5 + t / s, 0};
    const ModelXY upperLeftBottom{0.5 + t / s, t};
    const ModelXY upperRightTop{1.5, 0};
    const ModelXY upperRightBottom{1.5, t};
    const ModelXY upperRightTip{1.5 + t * s / 2, t / 2};
    const ModelXY rightTip{2 - t / (2 * s), s / 2 + t / 2};
    const ModelXY rightTop{2 + t / s, s / 2};
    const ModelXY rightBottom{2 + t / s, s / 2 + t};

    HexShapes shapes;
    shapes.Posts = {TriangleFootprint{leftBottom, leftTop, leftTip},
                    TriangleFootprint{upperLeftTip, upperLeftTop, upperLeftBottom},
                    TriangleFootprint{upperRightBottom, upperRightTop, upperRightTip},
                    TriangleFootprint{rightTip, rightTop, rightBottom}};
    // Wall 0 runs from the left corner down to (0.5, s), wall 5 from (1.5, s) up to the right
    // corner, and wall 4 along the top of the next cell, from x = 2 to 3 at depth s/2.
    shapes.Walls = {
        Footprint{leftTip, ModelXY{0.5 + t / s, s}, ModelXY{0.5 - t / (2 * s), s + t / 2}, leftBottom},
        Footprint{leftTop, upperLeftTip, upperLeftBottom, leftTip},
        Footprint{upperLeftTop, upperRightTop, upperRightBottom, upperLeftBottom},
        Footprint{upperRightTip, rightTop, rightTip, upperRightBottom},
        Footprint{rightTop, ModelXY{3, s / 2}, ModelXY{3, s / 2 + t}, rightBottom},
        Footprint{ModelXY{1.5, s}, rightTip, rightBottom, ModelXY{1.5 + t * s / 2, s + t / 2}},
    };
    // Where the top wall band starts, just past the thickness of the upper-left slant.
    const double inner = 0.5 + t / s;
    // G0 and G1 cover depth 0 to s/2 inside the slants, G2 the strip from s/2 to s/2 + t across
    // the whole width, and G3 the rest down to s.
    shapes.FloorBand = {
        Footprint{ModelXY{inner, 0}, ModelXY{w - inner, 0}, ModelXY{w - inner, t}, ModelXY{inner, t}},
        Footprint{ModelXY{0, s / 2}, ModelXY{w, s / 2}, ModelXY{w - inner, t}, ModelXY{inner, t}},
        Footprint{ModelXY{0, s / 2}, ModelXY{w, s / 2}, ModelXY{w, s / 2 + t}, ModelXY{0, s / 2 + t}},
        Footprint{ModelXY{0, s / 2 + t}, ModelXY{w, s / 2 + t}, ModelXY{w - inner, s}, ModelXY{inner, s}},
    };
    // The pieces above the first band's corner line, from depth 0 to s/2 + t, between x = 0 and 2
    // + t/s; the driver mirrors them for the near edge.
    shapes.FloorEdge = {
        Footprint{upperLeftTip, upperLeftTop, upperRightTop, upperRightTip},
        Footprint{leftTop, upperLeftTip, upperRightTip, rightTop},
        Footprint{leftBottom, leftTop, rightTop, rightBottom},
    };
    return shapes;
}

} // namespace orbivane
