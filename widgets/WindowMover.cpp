/*
 * Moves a window from its title button's signals: through the window system when it accepts the
 * move, otherwise by following the cursor from the positions recorded at the press.
 */
#include "widgets/WindowMover.h"

#include "widgets/ZibBttn.h"

#include <QCursor>
#include <QWidget>
#include <QWindow>

namespace orbivane {

WindowMover::WindowMover(ZibBttn& titleButton, QWidget& window) : QObject(&titleButton), window_(window)
{
    connect(&titleButton, &ZibBttn::MouseDown, this, &WindowMover::grab);
    connect(&titleButton, &ZibBttn::MouseMove, this, [this](int buttons) { follow(buttons); });
}

void WindowMover::grab()
{
    QWindow* handle = window_.windowHandle();
    if (handle && handle->startSystemMove())
        return;
    movingByHand_ = true;
    grabAt_ = QCursor::pos();
    windowAt_ = window_.pos();
}

void WindowMover::follow(int buttons)
{
    if (!movingByHand_)
        return;
    if (buttons == 0) {
        movingByHand_ = false;
        return;
    }
    // Grabbed at cursor (500, 300) with the window at (100, 50), a cursor at (520, 310) puts the
    // window at (120, 60).
    window_.move(windowAt_ + QCursor::pos() - grabAt_);
}

} // namespace orbivane
