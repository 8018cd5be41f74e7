#include "widgets/SliderKeys.h"

#include <QAbstractSlider>
#include <QKeyEvent>

namespace orbivane {

namespace {

// +1 when the arrow points where the slider's value grows on the screen, -1 when it points
// the other way, 0 when it is not an arrow along the slider.
int arrowSense(const QAbstractSlider& slider, int key)
{
    const bool horizontal = slider.orientation() == Qt::Horizontal;
    int sense = 0;
    if (horizontal && (key == Qt::Key_Left || key == Qt::Key_Right))
        sense = key == Qt::Key_Right ? 1 : -1;
    if (!horizontal && (key == Qt::Key_Up || key == Qt::Key_Down))
        sense = key == Qt::Key_Down ? 1 : -1; // a vertical bar's value grows downward
    if (horizontal && slider.layoutDirection() == Qt::RightToLeft)
        sense = -sense;
    return slider.invertedAppearance() ? -sense : sense;
}

} // namespace

SliderKeys::SliderKeys(QAbstractSlider& slider) : QObject(&slider), slider_(slider)
{
    slider_.installEventFilter(this);
}

bool SliderKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &slider_ || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int sense = arrowSense(slider_, key->key());
    if (sense == 0)
        return false;
    slider_.triggerAction(sense > 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    return true;
}

} // namespace orbivane
