/*
 * Paints the player's layer over the finished maze picture and lists its words for screen readers.
 * paint clips to the drawing area. When paused it draws only the veil; otherwise it draws, in
 * order, the corner plate, the hint arrow, the walker's marker, the notice and the banner, each
 * later one over the earlier. texts reuses the same line builders as the painting, so spoken and
 * drawn words agree. Sizes are logical pixels taken from fixed constants, and every text goes
 * through Qt's translation under the "PlayerLayer" context.
 */
#include "mainwindow/PlayerLayer.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orbivane {

namespace {

// Light text on a dark plate reads on any hedge colour and window colour.
const QColor PlateColour(0, 0, 0, 210);
const QColor PlateText(Qt::white);
// The gap between the area's edge and a plate, and between a plate's edge and its first line.
constexpr qreal PlateMargin = 4;
// The least width of the corner plate; a wider line widens it.
constexpr qreal PlateWidth = 118;
// The height of one plate line, also used as the notice's text height.
constexpr qreal LineHeight = 15;
// The shortest arrow drawn, in logical pixels.
constexpr qreal MinArrowLength = 22;

// The QT_TRANSLATE_NOOP marks use the same context, so the extracted strings match these lookups
// at run time.
QString translated(const char* text)
{
    return QCoreApplication::translate("PlayerLayer", text);
}

QFont layerFont(int points, bool bold)
{
    // If Verdana is absent, Qt substitutes another font, and the measured widths follow whichever
    // font is used.
    QFont font(QStringLiteral("Verdana"), points);
    font.setBold(bold);
    return font;
}

void paintPlate(QPainter& painter, const QRectF& place)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(PlateColour);
    painter.drawRoundedRect(place, 4, 4);
}

QStringList figures(const LayerPicture& picture)
{
    // The clock must stay the first line: texts drops the first line to leave out the running
    // clock.
    QStringList lines{translated(QT_TRANSLATE_NOOP("PlayerLayer", "Temps %1")).arg(picture.clock), translated(QT_TRANSLATE_NOOP("PlayerLayer", "Pas %1 (min. %2)")).arg(picture.steps).arg(picture.shortest)};
    if (!picture.best.isEmpty())
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Record %1")).arg(picture.best));
    if (!picture.code.isEmpty())
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Code %1")).arg(picture.code));
    return lines;
}

void paintFigures(QPainter& painter, const LayerPicture& picture)
{
    const QStringList lines = figures(picture);
    const QFont font = layerFont(8, true);
    const QFontMetrics metrics(font);
    qreal width = 0;
    // The plate is the widest line plus 14 px of padding. platePlace then keeps it no narrower
    // than PlateWidth.
    for (const QString& line : lines)
        width = std::max<qreal>(width, metrics.horizontalAdvance(line) + 14);
    QRectF place = PlayerLayer::platePlace(picture.area, width);
    // Replaces platePlace's three-line height with one for the 2 to 4 lines actually built. For
    // example, 4 lines give 4 × 15 + 2 × 4 = 68.
    place.setHeight(lines.size() * LineHeight + 2 * PlateMargin);
    paintPlate(painter, place);
    painter.setFont(font);
    painter.setPen(PlateText);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(place.left() + 6, place.top() + PlateMargin + i * LineHeight, place.width() - 8, LineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
}

// A dark ring round a light disc: one of the two stands out on any colour under it.
void paintMarker(QPainter& painter, QPointF at)
{
    painter.setPen(QPen(Qt::black, 2.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, PlayerLayer::MarkerRadius, PlayerLayer::MarkerRadius);
}

void paintArrow(QPainter& painter, QPointF from, QPointF towards)
{
    QLineF shaft(from, towards);
    // A shaft under one pixel has no usable direction, so nothing is drawn.
    if (shaft.length() < 1)
        return;
    // Shorter shafts are stretched to 22 px along the same direction; longer ones keep their
    // length.
    shaft.setLength(std::max<qreal>(shaft.length(), MinArrowLength)); // far cells are small
    const QPointF to = shaft.p2();
    // A 9 px unit back from the tip toward the walker. Turned by +28 and −28 degrees, it gives the
    // two barbs.
    QLineF back = QLineF(to, from).unitVector();
    back.setLength(9);
    QPainterPath arrow;
    arrow.moveTo(from);
    arrow.lineTo(to);
    for (const qreal turn : {28.0, -28.0}) {
        QLineF wing = back;
        wing.setAngle(back.angle() + turn);
        arrow.moveTo(to);
        arrow.lineTo(wing.p2());
    }
    painter.setBrush(Qt::NoBrush);
    // The path is drawn twice, a 6 px black stroke under a 3 px yellow one, so the outline shows
    // on both light and dark hedges.
    painter.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
    painter.setPen(QPen(QColor(255, 220, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(arrow);
}

QStringList bannerLines(const WalkBanner& b)
{
    QStringList lines{translated(QT_TRANSLATE_NOOP("PlayerLayer", "Temps %1 : %2 pas (le plus court : %3)")).arg(b.time).arg(b.steps).arg(b.shortest)};
    if (b.hints > 0)
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Indices : %1")).arg(b.hints));
    if (b.solutionShown)
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Solution montrée")));
    // Any hint or shown solution replaces every record line. Otherwise exactly one of the three
    // record lines is chosen, or none when nothing was beaten.
    if (b.hints > 0 || b.solutionShown)
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Pas de record avec une aide")));
    else if (b.newBestTime && b.newFewestSteps)
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Nouveau record de temps et de pas !")));
    else if (b.newBestTime)
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Nouveau record de temps !")));
    else if (b.newFewestSteps)
        lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Nouveau record de pas !")));
    lines.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Entrée ou F2 : un nouveau labyrinthe")));
    return lines;
}

void paintBanner(QPainter& painter, const QRectF& area, const WalkBanner& banner)
{
    const QStringList lines = bannerLines(banner);
    const QFont bodyFont = layerFont(9, true);
    const QFontMetrics metrics(bodyFont);
    qreal width = 180;
    for (const QString& line : lines)
        width = std::max<qreal>(width, metrics.horizontalAdvance(line) + 32);
    // 40 px for the title row, 18 per line and 12 below. With 4 lines that is 40 + 72 + 12 = 124,
    // and the plate is centred in the area.
    const qreal height = 40 + lines.size() * 18 + 12;
    const QRectF place(area.center().x() - width / 2, area.center().y() - height / 2, width, height);
    paintPlate(painter, place);
    painter.setPen(PlateText);
    painter.setFont(layerFont(16, true));
    painter.drawText(QRectF(place.left(), place.top() + 6, width, 34), Qt::AlignCenter, translated(QT_TRANSLATE_NOOP("PlayerLayer", "Bravo !")));
    painter.setFont(bodyFont);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(QRectF(place.left(), place.top() + 40 + i * 18, width, 18), Qt::AlignCenter, lines[i]);
}

// A one-line plate centred at the foot of the picture.
void paintNotice(QPainter& painter, const QRectF& area, const QString& text)
{
    const QFont font = layerFont(9, true);
    const QFontMetricsF metrics(font);
    // Capped at the area's width less both margins. Text longer than the plate less 12 px is cut
    // with an ellipsis.
    const qreal width = std::min(area.width() - 2 * PlateMargin, metrics.horizontalAdvance(text) + 24);
    const qreal height = LineHeight + 2 * PlateMargin + 4;
    // The plate's bottom sits PlateMargin above the area's bottom edge.
    const QRectF place(area.center().x() - width / 2, area.bottom() - PlateMargin - height, width, height);
    paintPlate(painter, place);
    painter.setFont(font);
    painter.setPen(PlateText);
    painter.drawText(place, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, width - 12));
}

void paintVeil(QPainter& painter, const LayerPicture& picture)
{
    painter.fillRect(picture.area, picture.veil);
    painter.setPen(picture.veilText);
    painter.setFont(layerFont(24, true));
    painter.drawText(picture.area, Qt::AlignCenter, translated(QT_TRANSLATE_NOOP("PlayerLayer", "Pause")));
    painter.setFont(layerFont(9, false));
    // The second line is centred in the area shifted 60 px down, so it falls below the large
    // title.
    painter.drawText(picture.area.adjusted(0, 60, 0, 0), Qt::AlignCenter, translated(QT_TRANSLATE_NOOP("PlayerLayer", "P pour reprendre")));
}

} // namespace

QRectF PlayerLayer::platePlace(const QRectF& area, qreal textWidth)
{
    // Anchored PlateMargin in from the top right corner, with a three-line height that
    // paintFigures resets to its real line count.
    const qreal width = std::max(PlateWidth, textWidth);
    return QRectF(area.right() - PlateMargin - width, area.top() + PlateMargin, width, 3 * LineHeight + 2 * PlateMargin);
}

QStringList PlayerLayer::texts(const LayerPicture& picture)
{
    if (picture.paused) // the veil hides everything else
        return {translated(QT_TRANSLATE_NOOP("PlayerLayer", "Pause")), translated(QT_TRANSLATE_NOOP("PlayerLayer", "P pour reprendre"))};
    QStringList said = figures(picture);
    // Dropping the first line relies on figures always building the clock first.
    said.removeFirst(); // the clock, which changes every tenth: read aloud, it would never stop
    if (!picture.notice.isEmpty())
        said.append(picture.notice);
    if (picture.banner) {
        said.append(translated(QT_TRANSLATE_NOOP("PlayerLayer", "Bravo !")));
        said.append(bannerLines(*picture.banner));
    }
    return said;
}

void PlayerLayer::paint(QPainter& painter, const LayerPicture& picture)
{
    // Every path restores the painter, including the early return when paused, so the clip and
    // antialiasing never reach the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(picture.area);
    if (picture.paused) {
        paintVeil(painter, picture);
        painter.restore();
        return;
    }
    paintFigures(painter, picture);
    // The arrow needs both points. It is drawn before the marker, so the marker covers the arrow's
    // start.
    if (picture.hintTo && picture.walker)
        paintArrow(painter, *picture.walker, *picture.hintTo);
    if (picture.walker)
        paintMarker(painter, *picture.walker);
    if (!picture.notice.isEmpty())
        paintNotice(painter, picture.area, picture.notice);
    if (picture.banner)
        paintBanner(painter, picture.area, *picture.banner);
    painter.restore();
}

} // namespace orbivane
