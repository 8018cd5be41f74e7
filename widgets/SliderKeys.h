#pragma once

#include <QObject>

class QAbstractSlider;

namespace orbivane {

// Makes the arrow keys move a slider the way they point on the screen: toward the end where
// its value grows, it grows. (A scroll bar's own keys follow the mouse wheel instead, which
// turns a horizontal bar's right arrow into a step down.) Page Up and Page Down, Home and End
// keep their meaning.
class SliderKeys : public QObject {
public:
    explicit SliderKeys(QAbstractSlider& slider);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractSlider& slider_;
};

} // namespace orbivane
