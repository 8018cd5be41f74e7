#include "settings/IniRepair.h"

#include <cstdint>
#include <optional>

namespace orbivane {

namespace {

bool isBreak(char c)
{
    return c == '\n' || c == '\r';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || isBreak(c);
}

bool startsWithBom(QByteArrayView text)
{
    return text.startsWith("\xEF\xBB\xBF");
}

// One line as Qt's INI reader takes it: [start, end) is its text, equals the first '=' outside
// quotes (or -1), and crossesBreak tells that it ran on past a line break.
struct ReaderLine {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    bool crossesBreak = false;
};

// The position after the character a backslash at i - 1 escapes; an escaped line break takes
// its partner of a CR LF or LF CR pair with it.
qsizetype afterEscape(QByteArrayView data, qsizetype i, ReaderLine& line)
{
    if (i >= data.size())
        return i;
    const char escaped = data[i++];
    if (!isBreak(escaped))
        return i;
    line.crossesBreak = true;
    if (i < data.size() && isBreak(data[i]) && data[i] != escaped)
        ++i;
    return i;
}

// Passes over a comment at i - 1 and the spaces after it.
qsizetype afterComment(QByteArrayView data, qsizetype i)
{
    while (i < data.size() && !isBreak(data[i]))
        ++i;
    while (i < data.size() && isSpace(data[i]))
        ++i;
    return i;
}

// Reads the line at pos as Qt's reader does; at the end of the text, start equals end.
ReaderLine readLine(QByteArrayView data, qsizetype pos)
{
    ReaderLine line;
    while (pos < data.size() && isSpace(data[pos]))
        ++pos;
    line.start = pos;
    bool quoted = false;
    qsizetype i = pos;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
        } else if (isBreak(c)) {
            if (!quoted) {
                --i;
                break;
            }
            line.crossesBreak = true;
        } else if (c == '\\') {
            i = afterEscape(data, i, line);
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && i == line.start + 1) {
            i = afterComment(data, i);
            line.start = i; // a comment line: the reader goes on with the next one
        } else if (c == ';' && !quoted) {
            --i; // a comment after the value: the next read passes over it
            break;
        }
    }
    line.end = i;
    return line;
}

// What a backslash escape of a value adds when Qt unescapes it, and how long it is.
struct ValueEscape {
    qsizetype length = 2;
    std::optional<std::uint32_t> adds;
};

int digitValue(char c, int base)
{
    const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
    return value < base ? value : -1;
}

// A numeric escape: Qt reads every digit of its base that follows, from firstDigit on.
ValueEscape numericEscape(QByteArrayView value, qsizetype at, qsizetype firstDigit, int base)
{
    std::uint32_t code = 0;
    qsizetype i = firstDigit;
    for (int digit = 0; i < value.size() && (digit = digitValue(value[i], base)) >= 0; ++i)
        code = code * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    return {i - at, code};
}

ValueEscape readValueEscape(QByteArrayView value, qsizetype at)
{
    if (at + 1 >= value.size())
        return {1, std::nullopt};
    const char c = value[at + 1];
    if (QByteArrayView("abfnrtv\"?'\\").contains(c))
        return {2, static_cast<std::uint32_t>(c)}; // a character, and none of them is '@'
    if (c == 'x' && at + 2 < value.size() && digitValue(value[at + 2], 16) >= 0)
        return numericEscape(value, at, at + 2, 16);
    if (digitValue(c, 8) >= 0)
        return numericEscape(value, at, at + 1, 8);
    return {2, std::nullopt}; // Qt drops an unknown escape
}

bool isAt(std::uint32_t code)
{
    return code == '@' || (code & 0xFFFFu) == '@';
}

// True when an item of the value, as Qt unescapes it, starts with a single '@': Qt would then
// decode it as one of its typed forms. Only "@String(", the form Qt writes a text holding a
// NUL in, alone or as a list item, stays a text. Doubtful cases count as typed, since the
// store never writes a value that starts with an escape.
bool holdsTypedValue(QByteArrayView value)
{
    bool quoted = false;
    bool itemStart = true;
    qsizetype i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (c == '"') {
            quoted = !quoted;
            ++i;
        } else if (c == ',' && !quoted) {
            itemStart = true;
            ++i;
        } else if (!itemStart) {
            i += c == '\\' ? 2 : 1;
        } else if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '\\') {
            const ValueEscape escape = readValueEscape(value, i);
            if (escape.adds && isAt(*escape.adds))
                return true;
            itemStart = !escape.adds;
            i += escape.length;
        } else if (c == '@') {
            if (!value.sliced(i).startsWith("@@") && !value.sliced(i).startsWith("@String("))
                return true;
            itemStart = false;
            i += 2;
        } else {
            itemStart = false;
            ++i;
        }
    }
    return false;
}

qsizetype firstBreak(QByteArrayView data, qsizetype from)
{
    while (from < data.size() && !isBreak(data[from]))
        ++from;
    return from;
}

} // namespace

IniRepair RepairIniText(QByteArrayView original)
{
    IniRepair repair;
    repair.text.reserve(original.size());
    qsizetype kept = 0; // the original up to here is already in the repaired text
    qsizetype pos = startsWithBom(original) ? 3 : 0;
    bool inDamagedSection = false;
    for (ReaderLine line = readLine(original, pos); line.start < line.end; line = readLine(original, pos)) {
        const QByteArrayView text = original.sliced(line.start, line.end - line.start);
        const bool header = text.startsWith('[');
        if (header)
            inDamagedSection = line.crossesBreak;
        const bool typed = !header && line.equals >= 0 && holdsTypedValue(original.sliced(line.equals + 1, line.end - line.equals - 1));
        pos = line.end;
        if (!line.crossesBreak && !typed && !(inDamagedSection && !header))
            continue;
        // Only the line's own text goes; the line break stays, so the next line reads as before.
        const qsizetype dropEnd = line.crossesBreak ? firstBreak(original, line.start) : line.end;
        repair.text.append(original.sliced(kept, line.start - kept));
        kept = pos = dropEnd;
        repair.damaged = true;
    }
    repair.text.append(original.sliced(kept));
    return repair;
}

} // namespace orbivane
