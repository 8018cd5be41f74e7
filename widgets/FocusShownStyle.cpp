/*
 * Passes every complex control to the wrapped copy of the application's style, then marks a
 * focused scroll bar or slider with a dotted two-pixel frame in the palette's highlight colour.
 */
#include "widgets/FocusShownStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace orbivane {

// Built on a fresh copy of the application's style, which the proxy then owns.
FocusShownStyle::FocusShownStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FocusShownStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control != CC_ScrollBar && control != CC_Slider) || !(option->state & State_HasFocus))
        return;
    painter->save();
    QPen pen(option->palette.color(QPalette::Highlight));
    pen.setStyle(Qt::DotLine);
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Inset by one pixel so the two-pixel pen stays within the control's rectangle.
    painter->drawRect(option->rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace orbivane
