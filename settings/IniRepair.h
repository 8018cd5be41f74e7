#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace orbivane {

// The text of an INI store with every line removed that Qt's INI reader would misread. Lines
// are judged as that reader splits them: a line feed or a lone carriage return ends a line,
// ';' starts a comment, and '#' is plain text. Two kinds of line are damaged:
// - a line that runs on past its own end (an unclosed quote, or a backslash before the line
//   break), because it would swallow every line after it;
// - a value in one of Qt's typed forms ("@Variant(", "@ByteArray(", ...), which the store
//   never writes and whose decoding a hostile file can make recurse without bound. The text
//   form "@String(", which Qt writes for a text holding a NUL, is kept.
struct IniRepair {
    QByteArray text;
    bool damaged = false; // true when a line was removed
};

// Keys under a damaged section header are removed with it: their section cannot be known.
IniRepair RepairIniText(QByteArrayView original);

} // namespace orbivane
