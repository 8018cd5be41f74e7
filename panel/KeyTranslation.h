#pragma once

#include <QString>
#include <Qt>

#include <vector>

namespace zibpanel {

// The virtual-key code a host receives for a Qt key: letters and digits as their capitals,
// keypad keys (with the keypad modifier) as the keypad codes, punctuation as the US key that
// types the character, and 0 for a key that has no code (accented letters, dead keys).
short VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The 8-bit codes of typed text, one per character, in Windows-1252, the Western code page
// of the program's text: the euro sign is 128. A character that code page lacks is given as
// '?' (63), as the system's own conversion of text does.
std::vector<short> AnsiKeyCodes(const QString& text);

} // namespace zibpanel
