#pragma once

#include "render/View.h"

#include <QRect>

namespace orbivane {

// Every window is laid out in twips, 15 to a pixel at the design's 96 dots per inch; the
// conversion rounds towards zero, as the layouts were measured with.
constexpr int TwipsToPixels(int twips)
{
    return twips / static_cast<int>(TwipsPerPixel);
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

} // namespace orbivane
