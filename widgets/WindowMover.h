#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace orbivane {

class ZibBttn;

// Moves a borderless window while its title button is held down, whatever the mouse button:
// the window system moves it when it can; without a window manager the window follows the
// mouse until the button is released. The mover lives as long as its title button.
class WindowMover : public QObject {
public:
    WindowMover(ZibBttn& titleButton, QWidget& window);

private:
    void grab();
    void follow(int buttons);

    QWidget& window_;
    bool movingByHand_ = false;
    QPoint grabAt_;
    QPoint windowAt_;
};

} // namespace orbivane
