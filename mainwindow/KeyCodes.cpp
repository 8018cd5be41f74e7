/*
 * Maps a Qt key and its modifiers to the vk codes the walk uses, 0 for any key it does not handle.
 */
#include "mainwindow/KeyCodes.h"

#include "game/Walk.h"

namespace orbivane {

int VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers)
{
    // Keypad digits count up from Numpad0: keypad 7 gives vk::Numpad0 + 7.
    if ((modifiers & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
        return vk::Numpad0 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    case Qt::Key_Home:
        return vk::Home;
    case Qt::Key_End:
        return vk::End;
    case Qt::Key_PageUp:
        return vk::PageUp;
    case Qt::Key_PageDown:
        return vk::PageDown;
    default:
        return 0;
    }
}

} // namespace orbivane
