#pragma once

#include "game/TimerDispatch.h"
#include "render/Projection.h"
#include "render/qt/QImageCanvas.h"
#include "tests/support/TestDriverHost.h"

#include <QColor>
#include <QImage>

namespace orbivane::testing_support {

// A maze drawn whole by its style's driver into the picture of the small window, on the
// window colour, and read back at model points.
struct DrawnMaze {
    MazeWindowState state;
    QImage image{780, 585, QImage::Format_RGB32};

    void draw(MazeStyle style)
    {
        QImageCanvas canvas(image, state.Palette);
        canvas.clear(Rgb::fromBgr(0x808000));
        TestDriverHost host(canvas, style);
        RunDrawingToEnd(state, host);
    }

    QColor at(double x, double y, double z) const
    {
        const Point p = ProjectPoint({x, y, z}, state.ViewParams);
        return image.pixelColor(p.x, p.y);
    }

    // The maze colour index showing at a model point, -1 where none does.
    int shadeAt(double x, double y, double z) const
    {
        const QColor shown = at(x, y, z);
        for (int i = 0; i < 16; ++i) {
            const Rgb c = state.Palette.colour(i);
            if (shown == QColor(c.r, c.g, c.b))
                return i;
        }
        return -1;
    }
};

} // namespace orbivane::testing_support
