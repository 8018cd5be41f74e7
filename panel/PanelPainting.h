#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zibpanel {

// Round to the nearest integer, halves to even.
int roundEven(double value);

// The n + 1 strip colours from start to end. Each entry is one step further than the one
// before, the first one step past the start colour; channels stay within 0..255.
std::vector<QRgb> BuildGradientTable(QColor start, QColor end, int n);

// The caption as shown: a single "&" removed, "&&" shown as one "&".
QString DisplayText(const QString& caption);

// The access key the "&" markers of a caption give (lower case), if any.
std::optional<QChar> AccessKeyFromCaption(const QString& caption);

// The top-left corner of a horizontal caption of size textW x textH on a surface of
// surfaceW x surfaceH, for an alignment 0..8 (anything else: the origin).
QPoint HorizontalCaptionPosition(int align, double surfaceW, double surfaceH, int textW, int textH);
// The starting point of a vertical caption (running upwards) of length textW and thickness textH.
QPoint VerticalCaptionPosition(int align, double surfaceW, double surfaceH, int textW, int textH);

// Everything one painting of a panel reads.
struct PanelLook {
    QColor back;
    QColor fore;
    QFont font;
    bool enabled = true;
    QString caption;
    int captionAlign = 0;
    int captionSens = 0;
    int borderStyle = 0;
    QImage tile; // the picture as tiled, its transparent pixels already cleared (MaskedTileCache)
    bool gradient = false;
    QColor gradientStart;
    QColor gradientEnd;
    int gradientSens = 0;
    QPalette palette; // its active colours draw the 3-D edges and the embossed disabled caption
};

// Repaints the whole surface: background, gradient, tiled picture, caption, border. A surface
// with a device pixel ratio is painted in its logical units, its text at its full density.
void PaintPanel(QImage& surface, const PanelLook& look);

} // namespace zibpanel
