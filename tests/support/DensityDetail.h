#pragma once

#include <QImage>

namespace orbivane::testing_support {

// The aligned 2 x 2 blocks of the image whose four pixels are not all the same colour; a
// picture drawn at the normal density and shown at twice it has none.
inline int FinerThanTwoByTwo(const QImage& image)
{
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            blocks += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                      image.pixel(x + 1, y + 1) != corner;
        }
    return blocks;
}

} // namespace orbivane::testing_support
