#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zibpanel {

struct DecodedPicture {
    QImage image;  // premultiplied ARGB, ready to tile
    QString error; // empty when the picture decoded
};

// Decodes a raster picture (PNG, JPEG, GIF, BMP or ICO) only when every image it holds is at
// most maxSide x maxSide, checked before decoding. Vector pictures (SVG) and other formats
// are refused: their cost cannot be bounded by their size. Safe on any thread.
DecodedPicture DecodePictureData(const QByteArray& data, int maxSide);

} // namespace zibpanel
