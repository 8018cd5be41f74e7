#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace orbivane {

// The text of an INI store with every line removed that would make Qt's INI reader run past
// its own end: an unclosed quote or a backslash before the line break swallows the lines
// after it, so one damaged value would cost every later key.
struct IniRepair {
    QByteArray text;
    bool damaged = false; // true when a line was removed
};

// Keys under a damaged section header are removed with it: their section cannot be known.
IniRepair RepairIniText(QByteArrayView original);

} // namespace orbivane
