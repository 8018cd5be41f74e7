/*
 * Paints a panel into an image in layers, each drawn over the last: background colour, optional
 * two-pixel gradient stripes, the tiled picture, the caption, then the border. The
 * caption-placement helpers take the alignment as 0 to 8, three columns by three rows, and return
 * 0,0 for any other value.
 */
#include "PanelPainting.h"

#include "ZibPanelEnums.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace zibpanel {

// Rounds with nearbyint, which under the default rounding mode sends halves to the even neighbour
// (2.5 to 2, 3.5 to 4). NaN and infinity give 0, and the clamp keeps the cast to int in range.
int roundEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

// Produces n + 1 colours, stepping from start towards end by (end - start) / n per channel. Each
// step is added before the entry is stored, so going from red 0 to 100 with n = 4 the table begins
// 25, 50, 75, 100. A negative n counts as 0, which gives one entry equal to start.
std::vector<QRgb> BuildGradientTable(QColor start, QColor end, int n)
{
    n = std::max(n, 0);
    double r = start.red();
    double g = start.green();
    double b = start.blue();
    const double dr = n == 0 ? 0 : (end.red() - r) / n;
    const double dg = n == 0 ? 0 : (end.green() - g) / n;
    const double db = n == 0 ? 0 : (end.blue() - b) / n;
    auto limit = [](double v) { return std::max(std::min(v, 255.0), 0.0); };
    std::vector<QRgb> table(static_cast<std::size_t>(n) + 1);
    for (auto& entry : table) {
        r = limit(r + dr);
        g = limit(g + dg);
        b = limit(b + db);
        entry = qRgb(roundEven(r), roundEven(g), roundEven(b));
    }
    return table;
}

// Drops each single '&' and turns each "&&" into one '&': "Save &As && Close" shows as "Save As &
// Close".
QString DisplayText(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) {
            text += caption[i];
            continue;
        }
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            text += QLatin1Char('&');
            ++i;
        }
    }
    return text;
}

// Looks at the first '&' and the next one after it, skipping a doubled marker. "&&Save &As" gives
// 'a', and in "&Open &Close" the second marker wins with 'c'. Markers after those two are not
// examined, and a trailing '&' marks nothing.
std::optional<QChar> AccessKeyFromCaption(const QString& caption)
{
    std::optional<QChar> key;
    auto markedAt = [&](qsizetype amp) -> bool { return amp + 1 < caption.size() && caption[amp + 1] != QLatin1Char('&'); };
    qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0)
        return key;
    if (markedAt(at))
        key = caption[at + 1].toLower();
    else
        ++at; // a doubled marker shows one "&"
    const qsizetype next = caption.indexOf(QLatin1Char('&'), at + 1);
    if (next >= 0 && markedAt(next))
        key = caption[next + 1].toLower();
    return key;
}

QPoint HorizontalCaptionPosition(int align, double sw, double sh, int w, int h)
{
    if (align < 0 || align > 8)
        return {0, 0};
    // Alignment 5, for example, is column 2 (right) and row 1 (middle).
    const int column = align % 3;
    const int row = align / 3;
    // Left and right placements keep 3 pixels off the edge, top and bottom placements 2.
    const int x = column == 0 ? 3 : column == 1 ? roundEven(sw - w) / 2 : roundEven(sw - w - 3);
    const int y = row == 0 ? 2 : row == 1 ? roundEven(sh - h) / 2 : roundEven(sh - h - 2);
    return {x, y};
}

QPoint VerticalCaptionPosition(int align, double sw, double sh, int w, int h)
{
    if (align < 0 || align > 8)
        return {0, 0};
    const int column = align % 3;
    const int row = align / 3;
    // The text is drawn turned, so its height spans x and its width spans y. The point is where
    // the upward-running text starts, so the top row puts it w + 5 down and the text ends 5 pixels
    // below the top.
    const int x = column == 0 ? 0 : column == 1 ? roundEven(sw - h) / 2 : roundEven(sw - h);
    const int y = row == 0 ? w + 5 : row == 1 ? roundEven(sh) / 2 + w / 2 : roundEven(sh - 5);
    return {x, y};
}

namespace {

void drawGradient(QPainter& painter, const PanelLook& look, int width, int height)
{
    const bool vertical = look.gradientSens == Vertical;
    if (!vertical && look.gradientSens != Horizontal)
        return;
    const int length = vertical ? height : width;
    // length / 2 steps give length / 2 + 1 colours, one per two-pixel stripe from 0 to length.
    // With a height of 101 there are 51 stripes, and the surface clips the last one, which starts
    // at 100.
    const auto table = BuildGradientTable(look.gradientStart, look.gradientEnd, length / 2);
    for (int at = 0; at <= length; at += 2) {
        const QColor colour = QColor::fromRgb(table[static_cast<std::size_t>(at / 2)]);
        painter.fillRect(vertical ? QRect(0, at, width, 2) : QRect(at, 0, 2, height), colour);
    }
}

// One texture fill puts the tiles at every multiple of the tile's size from the origin,
// the last row and column clipped, however small the tile.
void drawTiledPicture(QPainter& painter, const QImage& tile, QRect r)
{
    if (tile.isNull())
        return;
    painter.fillRect(r, QBrush(tile));
}

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;

void drawText(QPainter& painter, QPoint at, const QString& caption, QColor colour)
{
    painter.setPen(colour);
    // The 32768-pixel box means the single line is never clipped or wrapped by the rectangle;
    // TextShowMnemonic hides the markers and underlines the access key.
    painter.drawText(QRect(at, QSize(1 << 15, 1 << 15)), TextFlags, caption);
}

void drawCaption(QPainter& painter, const PanelLook& look, int width, int height)
{
    if (look.caption.isEmpty())
        return;
    painter.setFont(look.font);
    const QFontMetrics metrics(look.font);
    const QString shown = DisplayText(look.caption);
    // Measured on the text without markers, since the caption is drawn with them and Qt removes
    // them while drawing.
    const int w = metrics.horizontalAdvance(shown);
    const int h = metrics.height();
    if (look.captionSens == CaptionHorizontal) {
        const QPoint at = HorizontalCaptionPosition(look.captionAlign, width, height, w, h);
        if (look.enabled) {
            drawText(painter, at, look.caption, look.fore);
        } else {
            // The embossed look: the highlight one pixel right and down, the shadow on top.
            drawText(painter, at + QPoint(1, 1), look.caption, look.palette.color(QPalette::Active, QPalette::Light));
            drawText(painter, at, look.caption, look.palette.color(QPalette::Active, QPalette::Dark));
        }
        return;
    }
    // Turned by 90 degrees, running upwards; never greyed.
    const QPoint at = VerticalCaptionPosition(look.captionAlign, width, height, w, h);
    painter.save();
    painter.translate(at);
    painter.rotate(-90);
    drawText(painter, QPoint(0, 0), look.caption, look.fore);
    painter.restore();
}

// One frame line around r: top and left in one colour, bottom and right in the other.
void frame(QPainter& painter, QRect r, QColor topLeft, QColor bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const int l = r.left();
    const int t = r.top();
    const int rt = r.right();
    const int b = r.bottom();
    // Top and left stop one pixel short, so the bottom and right lines own the far corners. For a
    // 10 by 10 rectangle the top covers x 0 to 8, and the right line fills x 9 over all 10 rows.
    painter.fillRect(QRect(l, t, r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(l, t, 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(l, b, r.width(), 1), bottomRight);
    painter.fillRect(QRect(rt, t, 1, r.height()), bottomRight);
}

void drawBorder(QPainter& painter, const PanelLook& look, QRect r)
{
    const QPalette& p = look.palette;
    // The style decides the edge colours, whether the panel is enabled or not.
    const QColor highlight = p.color(QPalette::Active, QPalette::Light);
    const QColor light = p.color(QPalette::Active, QPalette::Midlight);
    const QColor shadow = p.color(QPalette::Active, QPalette::Dark);
    const QColor darkShadow = p.color(QPalette::Active, QPalette::Shadow);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    switch (look.borderStyle) {
    case Raised:
        frame(painter, r, light, darkShadow);
        frame(painter, inner, highlight, shadow);
        break;
    case Sunken:
        frame(painter, r, shadow, highlight);
        frame(painter, inner, darkShadow, light);
        break;
    case Etched:
        frame(painter, r, shadow, highlight);
        frame(painter, inner, highlight, shadow);
        break;
    case bump:
        frame(painter, r, light, darkShadow);
        frame(painter, inner, darkShadow, light);
        break;
    case SoftRaised:
        frame(painter, r, highlight, shadow);
        break;
    case SoftSunken:
        frame(painter, r, shadow, highlight);
        break;
    case Single:
        frame(painter, r, darkShadow, darkShadow);
        break;
    default: // Flat, or a value outside the enumeration: no border
        break;
    }
}

} // namespace

void PaintPanel(QImage& surface, const PanelLook& look)
{
    if (surface.isNull())
        return;
    QPainter painter(&surface);
    // Sized by the device-independent size, so a surface with a device pixel ratio above 1 is
    // painted in logical pixels while the painter scales.
    const QRect r(QPoint(0, 0), surface.deviceIndependentSize().toSize());
    painter.fillRect(r, look.back);
    if (look.gradient)
        drawGradient(painter, look, r.width(), r.height());
    drawTiledPicture(painter, look.tile, r);
    drawCaption(painter, look, r.width(), r.height());
    drawBorder(painter, look, r);
}

} // namespace zibpanel
