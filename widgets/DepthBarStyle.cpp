#include "widgets/DepthBarStyle.h"


namespace orbivane {

namespace {

constexpr int ArrowLength = 10;  // pixels along the bar, each end
constexpr int ThumbMinimum = 8;  // pixels: room for 30 positions over the rest of the groove

} // namespace

DepthBarStyle::DepthBarStyle() = default;

int DepthBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return ArrowLength;
    case PM_ScrollBarSliderMin:
        return ThumbMinimum;
    default:
        return FocusShownStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace orbivane
