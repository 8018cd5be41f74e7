#pragma once

#include "render/Footprint.h"
#include "render/MazePalette.h"
#include "render/Projection.h"
#include "render/qt/QImageCanvas.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace orbivane::testing_support {

// A model line on top of the hedges, from one point to another.
using ModelLine = std::pair<ModelXY, ModelXY>;

// Path lines drawn into a picture, read back by colour: where a colour shows along a model
// line, and which of its pixels lie off every line expected of it.
class LinePicture {
public:
    explicit LinePicture(const View& view)
        : view_(view), image_(static_cast<int>(view.ScaleX * view.ModelWidth) + 20, view.AreaBottom + 20,
                              QImage::Format_RGB32)
    {
        image_.fill(Qt::black);
        canvas_.emplace(image_, palette_);
    }

    Canvas& canvas() { return *canvas_; }
    const QImage& image()
    {
        canvas_->flush();
        return image_;
    }

    // True when the colour shows within a pixel of the line's points at a quarter, half and
    // three quarters of its length.
    bool showsAlong(const ModelLine& line, int colourIndex)
    {
        for (double f : {0.25, 0.5, 0.75}) {
            const ModelXY p{line.first.x + f * (line.second.x - line.first.x),
                            line.first.y + f * (line.second.y - line.first.y)};
            if (!showsNear(p, colourIndex))
                return false;
        }
        return true;
    }

    // True when the colour shows within a pixel of the model point.
    bool showsNear(ModelXY p, int colourIndex)
    {
        const Point at = project(p);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (colourAt(at.x + dx, at.y + dy) == colourIndex)
                    return true;
        return false;
    }

    // The pixels of the colour farther than two pixels from every one of the lines.
    int strayPixels(int colourIndex, const std::vector<ModelLine>& lines)
    {
        const QImage& picture = image();
        const QColor wanted = colour(colourIndex);
        int strays = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) == wanted &&
                    std::none_of(lines.begin(), lines.end(), [&](const ModelLine& l) { return near(l, x, y); }))
                    ++strays;
        return strays;
    }

private:
    Point project(ModelXY p) const { return ProjectPoint({p.x, p.y, view_.HedgeHeight}, view_); }

    QColor colour(int colourIndex) const
    {
        const Rgb c = palette_.colour(colourIndex);
        return QColor(c.r, c.g, c.b);
    }

    std::optional<int> colourAt(int x, int y)
    {
        const QImage& picture = image();
        if (!picture.valid(x, y))
            return std::nullopt;
        for (int i = 13; i <= 15; ++i)
            if (picture.pixelColor(x, y) == colour(i))
                return i;
        return std::nullopt;
    }

    // Within two pixels of the projected line (the lines are 2 pixels wide, their ends whole pixels).
    bool near(const ModelLine& line, int x, int y) const
    {
        const Point a = project(line.first);
        const Point b = project(line.second);
        const double abx = b.x - a.x;
        const double aby = b.y - a.y;
        const double length2 = abx * abx + aby * aby;
        const double f = length2 == 0 ? 0 : std::clamp(((x - a.x) * abx + (y - a.y) * aby) / length2, 0.0, 1.0);
        return std::hypot(a.x + f * abx - x, a.y + f * aby - y) <= 2.0;
    }

    View view_;
    MazePalette palette_ = BuildSurfacePalette({});
    QImage image_;
    std::optional<QImageCanvas> canvas_;
};

} // namespace orbivane::testing_support
