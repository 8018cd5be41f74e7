#include "widgets/DepthBarStyle.h"

#include <QApplication>
#include <QStyleFactory>

namespace orbivane {

namespace {

constexpr int ArrowLength = 10;  // pixels along the bar, each end
constexpr int ThumbMinimum = 8;  // pixels: room for 30 positions over the rest of the groove

} // namespace

// Built on a fresh copy of the application's style, which the proxy then owns.
DepthBarStyle::DepthBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int DepthBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return ArrowLength;
    case PM_ScrollBarSliderMin:
        return ThumbMinimum;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace orbivane
