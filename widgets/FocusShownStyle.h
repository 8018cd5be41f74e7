#pragma once

#include <QProxyStyle>

namespace orbivane {

// The application's style with a dotted frame around a slider that has the keyboard focus,
// which the style itself leaves unmarked. Give it to the sliders alone.
class FocusShownStyle : public QProxyStyle {
public:
    FocusShownStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

} // namespace orbivane
