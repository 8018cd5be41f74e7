/*
 * Draws a one-pixel rule filled in its colour, lets mouse events pass through it, and installs
 * once a factory that reports it to assistive tools as a separator.
 */
#include "widgets/SeparatorLine.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace orbivane {

namespace {

QAccessibleInterface* separatorFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(SeparatorLine::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
}

} // namespace

SeparatorLine::SeparatorLine(QWidget* parent, int x1, int y, int x2) : QWidget(parent)
{
    // The function-local static runs installFactory only on the first construction.
    static const bool accessible = (QAccessible::installFactory(&separatorFactory), true);
    Q_UNUSED(accessible);
    // Both ends are inclusive: x1 10 and x2 19 give a width of 10.
    setGeometry(x1, y, x2 - x1 + 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SeparatorLine::setColour(const QColor& colour)
{
    colour_ = colour;
    update();
}

void SeparatorLine::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), colour_);
}

} // namespace orbivane
