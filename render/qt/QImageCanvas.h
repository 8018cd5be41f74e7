#pragma once

#include "render/Canvas.h"
#include "render/MazePalette.h"

#include <QImage>
#include <QPainter>

#include <optional>

namespace orbivane {

// Paints the maze into a QImage, aliased, resolving colour indices through a maze palette.
// The painter stays open between calls; flush() closes it so the image can be shown or saved.
// Coordinates are the image's own pixels whatever its device pixel ratio.
class QImageCanvas final : public Canvas {
public:
    QImageCanvas(QImage& image, const MazePalette& palette, int lineWidth = 2)
        : image_(image), palette_(palette), lineWidth_(lineWidth)
    {
    }
    ~QImageCanvas() override { flush(); }
    QImageCanvas(const QImageCanvas&) = delete;
    QImageCanvas& operator=(const QImageCanvas&) = delete;

    void fillPolygon(std::span<const Point> points, int colourIndex) override;
    void drawLine(Point from, Point to, int colourIndex) override;
    void clear(Rgb colour) override;

    void flush();
    // The width of the path lines in pixels; a denser surface takes wider lines.
    void setLineWidth(int width) { lineWidth_ = width; }

private:
    QPainter& painter();
    QColor colourOf(int index) const;

    QImage& image_;
    const MazePalette& palette_;
    int lineWidth_;
    std::optional<QPainter> painter_;
};

} // namespace orbivane
