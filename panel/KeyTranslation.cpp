/*
 * Turns Qt key input into the numeric codes a host expects. VirtualKeyCode tries keypad keys, then
 * digits and letters, then function keys, then the named-key and US punctuation tables, and gives
 * 0 when none applies. AnsiKeyCodes converts text one character at a time into Windows-1252 codes,
 * using '?' where there is none. A lookup result of 0 means not found, and no table entry holds 0.
 */
#include "KeyTranslation.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace zibpanel {

namespace {

using KeyPair = std::pair<int, short>;

// Keys whose code does not follow from their character.
constexpr KeyPair NamedKeys[] = {
    {Qt::Key_Cancel, 3},         {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},        {Qt::Key_Clear, 12},         {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},         {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},           {Qt::Key_AltGr, 18},         {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},      {Qt::Key_Hangul, 21},        {Qt::Key_Kana_Lock, 21},
    {Qt::Key_Hangul_Hanja, 25},  {Qt::Key_Kanji, 25},         {Qt::Key_Escape, 27},
    {Qt::Key_Henkan, 28},        {Qt::Key_Muhenkan, 29},      {Qt::Key_Mode_switch, 31},
    {Qt::Key_Space, 32},         {Qt::Key_PageUp, 33},        {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},           {Qt::Key_Home, 36},          {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},            {Qt::Key_Right, 39},         {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},        {Qt::Key_Printer, 42},       {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},         {Qt::Key_SysReq, 44},        {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},        {Qt::Key_Help, 47},          {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},       {Qt::Key_Super_R, 92},       {Qt::Key_Menu, 93},
    {Qt::Key_Sleep, 95},         {Qt::Key_NumLock, 144},      {Qt::Key_ScrollLock, 145},
    {Qt::Key_Back, 166},         {Qt::Key_Forward, 167},      {Qt::Key_Refresh, 168},
    {Qt::Key_Stop, 169},         {Qt::Key_Search, 170},       {Qt::Key_Favorites, 171},
    {Qt::Key_HomePage, 172},     {Qt::Key_VolumeMute, 173},   {Qt::Key_VolumeDown, 174},
    {Qt::Key_VolumeUp, 175},     {Qt::Key_MediaNext, 176},    {Qt::Key_MediaPrevious, 177},
    {Qt::Key_MediaStop, 178},    {Qt::Key_MediaTogglePlayPause, 179}, {Qt::Key_MediaPlay, 179},
    {Qt::Key_MediaPause, 179},   {Qt::Key_LaunchMail, 180},   {Qt::Key_LaunchMedia, 181},
    {Qt::Key_Launch0, 182},      {Qt::Key_Launch1, 183},      {Qt::Key_Play, 250},
    {Qt::Key_Zoom, 251},
};

// The punctuation of a US keyboard, unshifted and shifted.
constexpr KeyPair UsPunctuation[] = {
    {Qt::Key_Semicolon, 186},    {Qt::Key_Colon, 186},        {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},         {Qt::Key_Comma, 188},        {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Underscore, 189},   {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},      {Qt::Key_Slash, 191},        {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},    {Qt::Key_AsciiTilde, 192},   {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},    {Qt::Key_Backslash, 220},    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},   {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},     {Qt::Key_Exclam, '1'},       {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},   {Qt::Key_Dollar, '4'},       {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},  {Qt::Key_Ampersand, '7'},    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},    {Qt::Key_ParenRight, '0'},
};

// The keypad's own codes, when its keys type characters.
constexpr KeyPair KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109}, {Qt::Key_Period, 110},
    {Qt::Key_Comma, 110},    {Qt::Key_Slash, 111}, {Qt::Key_Clear, 12},
};

// Returns the code of the first entry for key, found by a linear scan, or 0 when the table has
// none.
template <std::size_t N>
short lookUp(const KeyPair (&table)[N], int key)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [key](const KeyPair& pair) { return pair.first == key; });
    return found == std::end(table) ? 0 : found->second;
}

// Windows-1252 between 0x80 and 0x9F; the other codes are the Latin-1 characters themselves.
constexpr std::array<char16_t, 32> Cp1252High{
    u'\u20AC', 0,        u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0,        u'\u017D', 0,
    0,        u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', 0,        u'\u017E', u'\u0178'};

// Code points below 0x80 and from 0xA0 to 0xFF are their own code. Anything else is searched in
// the table, where the index plus 0x80 is the code and zero entries are skipped. Code points 0x80
// to 0x9F themselves are not in the table, so they become '?'.
short ansiCode(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<short>(character);
    for (std::size_t i = 0; i < Cp1252High.size(); ++i)
        if (Cp1252High[i] != 0 && Cp1252High[i] == character)
            return static_cast<short>(0x80 + i);
    return '?';
}

} // namespace

short VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad is checked first, so the same Qt key can give two codes: Key_Plus is 107 on the
    // keypad and 187 elsewhere.
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Keypad digits count from 96: Key_5 with the keypad modifier gives 96 + 5 = 101.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<short>(96 + (key - Qt::Key_0));
    if (keypad)
        if (const short code = lookUp(KeypadKeys, key))
            return code;
    // Qt's codes for 0 to 9 and A to Z equal their ASCII values, so the key itself is the code.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<short>(key);
    // F1 is 112 and each following key is one more, so F13 gives 124.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<short>(112 + (key - Qt::Key_F1));
    if (const short code = lookUp(NamedKeys, key))
        return code;
    // A key in neither table gives 0 from this last lookup.
    return lookUp(UsPunctuation, key);
}

std::vector<short> AnsiKeyCodes(const QString& text)
{
    std::vector<short> codes;
    // toUcs4 joins surrogate pairs, so a character outside the Basic Multilingual Plane yields one
    // '?' rather than two.
    for (const char32_t character : QStringView(text).toUcs4())
        codes.push_back(ansiCode(character));
    return codes;
}

} // namespace zibpanel
