#pragma once

#include "render/View.h"

namespace orbivane::testing_support {

// Looking straight down on hedges of no height, 100 pixels to the model unit: a model point
// (x, y) lands on pixel (100 x, 100 y).
inline View TopDownView(double modelWidth, double modelDepth)
{
    View v;
    v.ModelWidth = modelWidth;
    v.ModelDepth = modelDepth;
    v.CosTilt = 0;
    v.SinTilt = 1;
    v.ViewDistance = 10;
    v.ScaleX = v.ScaleY = 100;
    v.AreaBottom = static_cast<int>(100 * modelDepth);
    return v;
}

} // namespace orbivane::testing_support
