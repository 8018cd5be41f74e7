#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

// Pictures the panel tests make, and the forms addresses and layouts carry them in.
namespace testpictures {

inline QImage solidImage(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A large picture that is cheap to make and to store: one bit per pixel.
inline QImage monoImage(int w, int h)
{
    QImage image(w, h, QImage::Format_Mono);
    image.fill(1);
    return image;
}

inline QByteArray png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// A picture as a saved layout holds it.
inline QString pngAddress(const QImage& image)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(image).toBase64());
}

inline bool sameImage(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace testpictures
