#pragma once

#include <QProxyStyle>

namespace orbivane {

// The look of the depth bar: the application's own style with short arrows and a small
// minimum thumb, so a bar of 25 × 50 pixels still has a thumb to see and drag. Give it to the
// bar alone; the rest of the program keeps the application's style.
class DepthBarStyle : public QProxyStyle {
public:
    DepthBarStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};

} // namespace orbivane
