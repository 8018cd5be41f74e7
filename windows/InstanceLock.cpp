#include "windows/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbivane {

namespace {

int openRegular(const QByteArray& name)
{
    // Non-blocking and not through a link, so whatever stands at the path cannot hold the start.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        return fd;
    ::close(fd);
    errno = EINVAL;
    return -1;
}

// Removes what stands in the lock's place when it cannot be a lock: a link, a FIFO, an empty
// folder. A folder with something in it is left alone.
void removeNonFile(const QByteArray& name)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return;
    if (S_ISDIR(info.st_mode))
        ::rmdir(name.constData());
    else
        ::unlink(name.constData());
}

// Open-file-description record locks: like flock, they belong to the open file and end with
// the process, but unlike flock a lock changes from exclusive to shared atomically, so no
// other copy can take the lock alone between the two.
bool setLock(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void lockShared(int fd)
{
    // Another copy may hold the lock alone for the moment it takes to share it.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (setLock(fd, F_RDLCK) || (errno != EAGAIN && errno != EACCES && errno != EINTR))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

InstanceLock::InstanceLock(const QString& path) : path_(path) {}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int InstanceLock::openLockFile()
{
    const QByteArray name = QFile::encodeName(path_);
    const int fd = openRegular(name);
    if (fd >= 0)
        return fd;
    removeNonFile(name);
    return openRegular(name);
}

bool InstanceLock::acquire()
{
    if (fd_ < 0)
        fd_ = openLockFile();
    if (fd_ < 0) {
        std::fprintf(stderr, "orbivane: cannot use the lock %s (%s); other copies are not looked for\n",
                     qPrintable(path_), std::strerror(errno));
        return true;
    }
    if (setLock(fd_, F_WRLCK)) {
        setLock(fd_, F_RDLCK); // alone: now shared, so later copies count this one
        return true;
    }
    lockShared(fd_); // failing only leaves this copy uncounted
    return false;
}

QString InstanceLock::defaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("orbivane.lock"));
}

} // namespace orbivane
