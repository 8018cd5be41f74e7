#include "settings/StoreLock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbivane {

namespace {

using Clock = std::chrono::steady_clock;

// How long an unheld lock file must stay unheld before it counts as left over: Qt holds its
// lock file from a moment after creating it.
constexpr std::chrono::milliseconds SettleTime{20};

enum class LockState { Absent, Held, Unheld, Unusable };

struct Look {
    LockState state = LockState::Absent;
    QString why;
    ino_t inode = 0;
};

Look unusable(const QString& why)
{
    return {LockState::Unusable, why, 0};
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Looks at the lock without following a link or waiting on what stands at its path. A file
// nobody holds is locked for the look, as Qt does before it removes a stale lock.
Look lookAt(const QByteArray& name, bool removeIfUnheld, ino_t expectedInode)
{
    struct stat info {};
    // No lock, or no folder for one: Qt's own attempt then fails at once.
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Look{} : unusable(systemError());
    if (!S_ISREG(info.st_mode))
        return unusable(QStringLiteral("not a regular file"));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Look{} : unusable(systemError());
    Look look;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        look = unusable(QStringLiteral("not a regular file"));
    else if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        look = {LockState::Unheld, {}, info.st_ino};
    else if (errno == EWOULDBLOCK)
        look = {LockState::Held, {}, info.st_ino};
    else
        look = unusable(systemError());
    if (look.state == LockState::Unheld && removeIfUnheld && info.st_ino == expectedInode)
        look.state = ::unlink(name.constData()) == 0 || errno == ENOENT ? LockState::Absent : LockState::Unusable;
    if (look.state == LockState::Unusable && look.why.isEmpty())
        look.why = QStringLiteral("a lock left over that cannot be removed (%1)").arg(systemError());
    ::close(fd);
    return look;
}

} // namespace

StoreLockCheck CheckStoreLock(const QString& lockPath, std::chrono::milliseconds patience)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const auto deadline = Clock::now() + patience;
    Look previous = lookAt(name, false, 0);
    for (;;) {
        if (previous.state == LockState::Absent)
            return {};
        if (previous.state == LockState::Unusable)
            return {false, previous.why};
        if (Clock::now() >= deadline)
            return {false, QStringLiteral("held by another program for too long")};
        std::this_thread::sleep_for(SettleTime);
        // Unheld twice in a row, the same file is left over from a program that ended.
        previous = lookAt(name, previous.state == LockState::Unheld, previous.inode);
    }
}

} // namespace orbivane
