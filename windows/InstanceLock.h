#pragma once

#include <QString>

namespace orbivane {

// Tells whether another copy of the program runs. Every running copy holds a shared lock on
// one file in the user's runtime folder; a copy that can lock it alone is the only one, and
// shares it at once without letting go, so two copies starting together cannot both be alone. The
// system drops the lock of a copy that ends or crashes, and the file's contents mean nothing,
// so no lock is ever stale.
class InstanceLock {
public:
    explicit InstanceLock(const QString& path = defaultPath());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Counts this copy as running until it ends, and tells whether it is the only one. A lock
    // that cannot be made at all counts as no other copy, after one line on stderr.
    bool acquire();

    static QString defaultPath();

private:
    int openLockFile();

    QString path_;
    int fd_ = -1;
};

} // namespace orbivane
