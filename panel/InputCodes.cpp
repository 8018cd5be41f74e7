/*
 * Maps Qt mouse-button and keyboard-modifier flags onto the small bit sets of the event arguments,
 * using one table per kind and one shared loop that ORs in the bit of each flag that is set.
 */
#include "InputCodes.h"

#include <cstddef>

namespace zibpanel {

namespace {

template <typename Enum>
struct CodeBit {
    Enum qt;
    short code;
};

constexpr CodeBit<Qt::MouseButton> ButtonBits[] = {
    {Qt::LeftButton, LeftButton}, {Qt::RightButton, RightButton}, {Qt::MiddleButton, MiddleButton}};

constexpr CodeBit<Qt::KeyboardModifier> ModifierBits[] = {
    {Qt::ShiftModifier, ShiftMask}, {Qt::ControlModifier, CtrlMask}, {Qt::AltModifier, AltMask}};

// The bits of the flags that are set; flags without a bit add nothing.
template <typename Enum, std::size_t N>
short codeOf(QFlags<Enum> flags, const CodeBit<Enum> (&bits)[N])
{
    // With left and middle held, the result is 1 | 4 = 5.
    short code = 0;
    for (const CodeBit<Enum>& bit : bits)
        if (flags.testFlag(bit.qt))
            code |= bit.code;
    return code;
}

} // namespace

short MouseButtonCode(Qt::MouseButtons buttons)
{
    return codeOf(buttons, ButtonBits);
}

short ShiftCode(Qt::KeyboardModifiers modifiers)
{
    return codeOf(modifiers, ModifierBits);
}

} // namespace zibpanel
