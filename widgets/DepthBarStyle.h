#pragma once

#include "widgets/FocusShownStyle.h"

namespace orbivane {

// The look of the depth bar: the application's own style with short arrows and a small
// minimum thumb, so a bar of 25 × 50 pixels still has a thumb to see and drag, and the focus
// shown. Give it to the bar alone; the rest of the program keeps the application's style.
class DepthBarStyle : public FocusShownStyle {
public:
    DepthBarStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};

} // namespace orbivane
