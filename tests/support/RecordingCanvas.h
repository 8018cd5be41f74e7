/*
 * Records each fill, line and clear in its own list, in call order, and counts every call in
 * calls, so a test can check order within one kind and the total across kinds. Nothing is drawn.
 */
#pragma once

#include "render/Canvas.h"

#include <vector>

namespace orbivane::testing_support {

// Keeps every drawing call in order, for tests to read back.
class RecordingCanvas final : public Canvas {
public:
    struct Polygon {
        std::vector<Point> points;
        int colour = 0;
        friend bool operator==(const Polygon&, const Polygon&) = default;
    };
    struct Line {
        Point from;
        Point to;
        int colour = 0;
    };

    // The points are copied into the record, since the span is only valid during the call.
    void fillPolygon(std::span<const Point> points, int colourIndex) override
    {
        polygons.push_back({{points.begin(), points.end()}, colourIndex});
        ++calls;
    }
    void drawLine(Point from, Point to, int colourIndex) override
    {
        lines.push_back({from, to, colourIndex});
        ++calls;
    }
    void clear(Rgb colour) override
    {
        clears.push_back(colour);
        ++calls;
    }

    // The colour index of each filled polygon, in fill order; lines and clears are not included.
    std::vector<int> colours() const
    {
        std::vector<int> result;
        for (const auto& p : polygons)
            result.push_back(p.colour);
        return result;
    }

    // Assigning a fresh instance empties all three lists and zeroes the count.
    void reset() { *this = RecordingCanvas(); }

    std::vector<Polygon> polygons;
    std::vector<Line> lines;
    std::vector<Rgb> clears;
    int calls = 0;
};

} // namespace orbivane::testing_support
