#pragma once

#include "ZibPanel6Export.h"

#include <Qt>

namespace zibpanel {

// The Button argument of the mouse and drag events: one bit per button.
enum MouseButtonBits : short { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
// The Shift argument of the mouse, key and drag events: one bit per modifier key held.
enum ShiftBits : short { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// The Button value of Qt's buttons; buttons other than these three add nothing. Shared with
// the program's controls, so that every control of a window reports the mouse alike.
ZIBPANEL6_EXPORT short MouseButtonCode(Qt::MouseButtons buttons);

// The Shift value of Qt's modifiers; the keypad and meta modifiers add nothing.
ZIBPANEL6_EXPORT short ShiftCode(Qt::KeyboardModifiers modifiers);

} // namespace zibpanel
