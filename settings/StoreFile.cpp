#include "settings/StoreFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbivane {

namespace {

StoreFile unusable(const QString& why)
{
    return {StoreFile::Kind::Unusable, {}, why};
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

StoreFile ReadStoreFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // A missing folder on the way (or a file in its place) leaves nothing to read; writing
    // will tell whether the store can be made.
    if (::stat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? StoreFile{} : unusable(systemError());
    if (!S_ISREG(info.st_mode))
        return unusable(QStringLiteral("not a regular file"));
    // Non-blocking, and checked again once open: the path may have changed since the look.
    const Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return errno == ENOENT ? StoreFile{} : unusable(systemError());
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return unusable(QStringLiteral("not a regular file"));
    if (info.st_size > maxBytes)
        return unusable(QStringLiteral("larger than %1 bytes").arg(maxBytes));
    StoreFile file{StoreFile::Kind::Read, {}, {}};
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unusable(systemError());
        if (got == 0)
            break;
        file.bytes.append(chunk, got);
        if (file.bytes.size() > maxBytes) // it grew while being read
            return unusable(QStringLiteral("larger than %1 bytes").arg(maxBytes));
    }
    return file;
}

} // namespace orbivane
