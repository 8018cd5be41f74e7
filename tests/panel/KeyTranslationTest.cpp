// The codes a host receives from the panel's KeyDown, KeyPress and KeyUp for the keys a
// keyboard can send.
#include "panel/ZibPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include <ostream>
#include <vector>

namespace zibpanel {
namespace {

// One key to check: the Qt key and modifiers, the text the key event carries, the code both
// KeyDown and KeyUp must report, and every value KeyPress must give in order, where an empty list
// means no KeyPress at all.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
    short keyCode;
    std::vector<short> keyPress;
};

// Lets a failing row read as its name with the Qt key in hex and the expected code, instead of raw
// bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name << " (Qt key 0x" << std::hex << c.key << std::dec << ", KeyCode " << c.keyCode << ")";
}

class KeyTableTest : public testing::TestWithParam<KeyCase> {};

// A single press and release must give exactly one KeyDown and one KeyUp with the same code, and
// KeyPress values exactly as listed, so a missing or repeated signal fails too.
TEST_P(KeyTableTest, GivesTheVirtualKeyCodeAndTheTypedCharacters)
{
    const auto& c = GetParam();
    // A new panel per row, so no connection or key state carries over between rows.
    ZibPanel panel;
    std::vector<short> downs, presses, ups;
    // The signals pass pointers to shorts; these handlers read the value through them, and ignore
    // the second pointer of KeyDown and KeyUp.
    QObject::connect(&panel, &ZibPanel::KeyDown, [&](short* code, short*) { downs.push_back(*code); });
    QObject::connect(&panel, &ZibPanel::KeyPress, [&](short* ascii) { presses.push_back(*ascii); });
    QObject::connect(&panel, &ZibPanel::KeyUp, [&](short* code, short*) { ups.push_back(*code); });
    // The row's text ends at its null character, so an empty text gives an empty QString.
    const QString text = QString::fromUtf16(c.text);
    // Press and release carry the same text, so the release alone could not change what KeyPress
    // gave.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, text);
    // sendEvent delivers each event before it returns, so the three lists are filled by the time
    // they are checked.
    QApplication::sendEvent(&panel, &press);
    QApplication::sendEvent(&panel, &release);
    EXPECT_EQ(downs, std::vector<short>{c.keyCode});
    EXPECT_EQ(ups, std::vector<short>{c.keyCode});
    EXPECT_EQ(presses, c.keyPress);
}

// Short names for the modifiers that most rows use.
constexpr auto None = Qt::NoModifier;
constexpr auto Keypad = Qt::KeypadModifier;

// The table shows the rules: the keypad modifier turns digits into their own codes (5 gives 53
// plain, 101 on the keypad) while KeyPress still gives the digit; keypad keys without their digit,
// such as Clear and Home, give 12 and 36 and no character; keypad period and comma share 110.
// Shifted symbols report their digit's code ("!" gives 49). Delete carries text but gives no
// KeyPress. F1 to F24 run 112 to 135, F25 gives 0. Characters with no key code give 0 on KeyDown
// and one KeyPress byte each, 63 where no byte fits.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTableTest,
    testing::Values(
        KeyCase{"LetterA", Qt::Key_A, None, u"a", 65, {97}},
        KeyCase{"ShiftedA", Qt::Key_A, Qt::ShiftModifier, u"A", 65, {65}},
        KeyCase{"Digit5", Qt::Key_5, None, u"5", 53, {53}},
        KeyCase{"Keypad5", Qt::Key_5, Keypad, u"5", 101, {53}},
        KeyCase{"Keypad0", Qt::Key_0, Keypad, u"0", 96, {48}},
        KeyCase{"Keypad5WithoutNumLock", Qt::Key_Clear, Keypad, u"", 12, {}},
        KeyCase{"KeypadHomeWithoutNumLock", Qt::Key_Home, Keypad, u"", 36, {}},
        KeyCase{"KeypadMultiply", Qt::Key_Asterisk, Keypad, u"*", 106, {42}},
        KeyCase{"KeypadAdd", Qt::Key_Plus, Keypad, u"+", 107, {43}},
        KeyCase{"KeypadSubtract", Qt::Key_Minus, Keypad, u"-", 109, {45}},
        KeyCase{"KeypadDecimal", Qt::Key_Period, Keypad, u".", 110, {46}},
        KeyCase{"KeypadDecimalComma", Qt::Key_Comma, Keypad, u",", 110, {44}},
        KeyCase{"KeypadDivide", Qt::Key_Slash, Keypad, u"/", 111, {47}},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Keypad, u"\r", 13, {13}},
        KeyCase{"Comma", Qt::Key_Comma, None, u",", 188, {44}},
        KeyCase{"Minus", Qt::Key_Minus, None, u"-", 189, {45}},
        KeyCase{"Period", Qt::Key_Period, None, u".", 190, {46}},
        KeyCase{"Semicolon", Qt::Key_Semicolon, None, u";", 186, {59}},
        KeyCase{"Equal", Qt::Key_Equal, None, u"=", 187, {61}},
        KeyCase{"Slash", Qt::Key_Slash, None, u"/", 191, {47}},
        KeyCase{"Grave", Qt::Key_QuoteLeft, None, u"`", 192, {96}},
        KeyCase{"BracketLeft", Qt::Key_BracketLeft, None, u"[", 219, {91}},
        KeyCase{"Backslash", Qt::Key_Backslash, None, u"\\", 220, {92}},
        KeyCase{"BracketRight", Qt::Key_BracketRight, None, u"]", 221, {93}},
        KeyCase{"Apostrophe", Qt::Key_Apostrophe, None, u"'", 222, {39}},
        KeyCase{"ShiftedOne", Qt::Key_Exclam, Qt::ShiftModifier, u"!", 49, {33}},
        KeyCase{"ShiftedZero", Qt::Key_ParenRight, Qt::ShiftModifier, u")", 48, {41}},
        KeyCase{"Asterisk", Qt::Key_Asterisk, Qt::ShiftModifier, u"*", 56, {42}},
        KeyCase{"CapsLock", Qt::Key_CapsLock, None, u"", 20, {}},
        KeyCase{"Pause", Qt::Key_Pause, None, u"", 19, {}},
        KeyCase{"NumLock", Qt::Key_NumLock, None, u"", 144, {}},
        KeyCase{"ScrollLock", Qt::Key_ScrollLock, None, u"", 145, {}},
        KeyCase{"PrintScreen", Qt::Key_Print, None, u"", 44, {}},
        KeyCase{"Insert", Qt::Key_Insert, None, u"", 45, {}},
        KeyCase{"Delete", Qt::Key_Delete, None, u"\x7f", 46, {}},
        KeyCase{"Backspace", Qt::Key_Backspace, None, u"\b", 8, {8}},
        KeyCase{"Tab", Qt::Key_Tab, None, u"\t", 9, {9}},
        KeyCase{"Return", Qt::Key_Return, None, u"\r", 13, {13}},
        KeyCase{"Escape", Qt::Key_Escape, None, u"\x1b", 27, {27}},
        KeyCase{"Space", Qt::Key_Space, None, u" ", 32, {32}},
        KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, u"\x03", 67, {3}},
        KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, u"", 16, {}},
        KeyCase{"Control", Qt::Key_Control, Qt::ControlModifier, u"", 17, {}},
        KeyCase{"Alt", Qt::Key_Alt, Qt::AltModifier, u"", 18, {}},
        KeyCase{"LeftWindows", Qt::Key_Super_L, None, u"", 91, {}},
        KeyCase{"RightWindows", Qt::Key_Super_R, None, u"", 92, {}},
        KeyCase{"Menu", Qt::Key_Menu, None, u"", 93, {}},
        KeyCase{"PageDown", Qt::Key_PageDown, None, u"", 34, {}},
        KeyCase{"Left", Qt::Key_Left, None, u"", 37, {}},
        KeyCase{"Down", Qt::Key_Down, None, u"", 40, {}},
        KeyCase{"F1", Qt::Key_F1, None, u"", 112, {}},
        KeyCase{"F12", Qt::Key_F12, None, u"", 123, {}},
        KeyCase{"F13", Qt::Key_F13, None, u"", 124, {}},
        KeyCase{"F24", Qt::Key_F24, None, u"", 135, {}},
        KeyCase{"F25HasNoCode", Qt::Key_F25, None, u"", 0, {}},
        KeyCase{"BrowserBack", Qt::Key_Back, None, u"", 166, {}},
        KeyCase{"VolumeUp", Qt::Key_VolumeUp, None, u"", 175, {}},
        KeyCase{"MediaPlayPause", Qt::Key_MediaTogglePlayPause, None, u"", 179, {}},
        KeyCase{"LaunchMail", Qt::Key_LaunchMail, None, u"", 180, {}},
        KeyCase{"EAcuteIsLatin1", Qt::Key_Eacute, None, u"\u00e9", 0, {233}},
        KeyCase{"EuroIsInTheCodePage", 0x20AC, None, u"\u20ac", 0, {128}},
        KeyCase{"OeLigature", 0x153, None, u"\u0153", 0, {156}},
        KeyCase{"OutsideTheCodePage", 0x151, None, u"\u0151", 0, {63}},
        KeyCase{"OutsideTheBasicPlane", Qt::Key_unknown, None, u"\U0001F600", 0, {63}},
        KeyCase{"ComposedText", Qt::Key_unknown, None, u"ab", 0, {97, 98}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zibpanel
