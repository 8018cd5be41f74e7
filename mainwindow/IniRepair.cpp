/*
 * Rebuilds INI text line by line, copying each kept line with a '\n' and dropping the lines that
 * would run past their end, together with every line after a damaged section header up to the next
 * header; the damaged flag records that something was dropped. Comment lines are kept whatever
 * they hold.
 */
#include "mainwindow/IniRepair.h"

namespace orbivane {

namespace {

// Called on trimmed text, so a comment may be indented.
bool isComment(QByteArrayView line)
{
    return line.startsWith(';') || line.startsWith('#');
}

bool isSectionHeader(QByteArrayView line)
{
    return line.startsWith('[');
}

// True when the line leaves a quote open or escapes its own line break; a ';' outside quotes
// starts a comment, whose quotes do not count.
bool runsPastItsEnd(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash skips the character after it, so an escaped quote does not toggle the state:
        // in k="a\"b" the quote opens, \" is skipped and the last quote closes, giving false.
        if (c == '\\') {
            if (i + 1 == line.size())
                return true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';' && !quoted) {
            return false;
        }
    }
    return quoted;
}

} // namespace

IniRepair RepairIniText(QByteArrayView original)
{
    IniRepair repair;
    repair.text.reserve(original.size());
    bool inDamagedSection = false;
    qsizetype start = 0;
    while (start < original.size()) {
        // A last line without '\n' ends at the text's end; start then passes the size and the loop
        // stops. Every kept line, the last one included, is written back with a '\n'.
        qsizetype end = original.indexOf('\n', start);
        if (end < 0)
            end = original.size();
        const QByteArrayView line = original.sliced(start, end - start);
        start = end + 1;
        // Trimming only serves the tests; the line is kept as it was, surrounding spaces and any
        // '\r' included.
        const QByteArrayView content = line.trimmed();
        const bool header = isSectionHeader(content);
        // Each header closes the previous section's damage; a damaged header opens it again just
        // below.
        if (header)
            inDamagedSection = false;
        const bool damaged = !isComment(content) && runsPastItsEnd(content);
        if (damaged && header)
            inDamagedSection = true;
        // Lines under a damaged header are dropped even when they are whole themselves.
        if (damaged || (inDamagedSection && !header)) {
            repair.damaged = true;
            continue;
        }
        repair.text.append(line);
        repair.text.append('\n');
    }
    return repair;
}

} // namespace orbivane
