#pragma once

#include <QString>

#include <chrono>

namespace orbivane {

// What stands at the path of the lock Qt's settings take while they write the store.
struct StoreLockCheck {
    bool usable = true;
    QString why; // when not usable
};

// Makes sure Qt's lock beside the store can be taken at once, since Qt waits for it without
// a bound and reads whatever stands at its path. A lock that no live program holds is
// removed; a live holder is waited for, at most for patience. Anything but a regular file
// (a folder, a FIFO, a link, a device) is not usable and is left as it is.
StoreLockCheck CheckStoreLock(const QString& lockPath, std::chrono::milliseconds patience);

} // namespace orbivane
