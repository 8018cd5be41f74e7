#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

namespace orbivane {

// The finished walk the banner tells of.
struct WalkBanner {
    QString time;
    int steps = 0;
    int shortest = 0;
    int hints = 0;
    bool solutionShown = false;
    bool newBestTime = false;
    bool newFewestSteps = false;
};

// What the player's layer shows over the picture, in the view's logical pixels. The layer is
// drawn over the finished picture, never into it.
struct LayerPicture {
    QRectF area;                   // the drawing area
    std::optional<QPointF> walker; // where the walker stands
    std::optional<QPointF> hintTo; // the centre the next step leads to, while a hint shows
    QString clock;
    int steps = 0;
    int shortest = 0;
    QString best; // the record's time for this style and size, or empty
    QString code; // of the maze drawn, once it is drawn
    QString notice; // a short message at the foot of the picture, or empty
    std::optional<WalkBanner> banner;
    bool paused = false;
    QColor veil;     // the window's colour
    QColor veilText; // its text colour
    qreal devicePixelRatio = 1;
};

// Paints the layer: the figures and the maze's code on a plate in the far right corner (the
// entrance is at the far left), the walker's marker, a hint's arrow, a notice at the foot, and
// over everything the banner of a finished walk or the pause veil.
class PlayerLayer {
public:
    static void paint(QPainter& painter, const LayerPicture& picture);
    // The layer's words as a screen reader reads them, in the order drawn: the plate's lines
    // but the running clock, the notice, then the banner; or the pause veil's.
    static QStringList texts(const LayerPicture& picture);
    // The corner plate's place, at least as wide as its widest line.
    static QRectF platePlace(const QRectF& area, qreal textWidth = 0);
    static constexpr qreal MarkerRadius = 5;
};

} // namespace orbivane
