/*
 * Reads a whole local file, but only a regular file within a byte limit. The file is opened
 * without blocking, checked with fstat, and then read in chunks, with the limit applied both
 * before and during reading. Errors come back as text taken from errno. The descriptor is closed
 * in every case.
 */
#include "RegularFileReader.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zibpanel {

namespace {

FileBytes failure(const QString& reason)
{
    return {{}, reason};
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

class Descriptor {
public:
    // The wrapper owns the descriptor: a negative one, from a failed open, is never closed.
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

// Reads to the end, or until more than maxBytes came.
FileBytes readAll(int fd, qint64 maxBytes)
{
    QByteArray bytes;
    constexpr qint64 Chunk = 64 * 1024;
    // The loop stops once more than maxBytes are held, so a file that grew after fstat is still
    // refused.
    while (bytes.size() <= maxBytes) {
        const qsizetype at = bytes.size();
        bytes.resize(at + Chunk);
        const ssize_t got = ::read(fd, bytes.data() + at, Chunk);
        // An interrupted read drops the chunk it grew and tries again.
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0)
            return failure(systemError());
        bytes.resize(at + got);
        // Only end of file, a read of zero, ends the loop successfully.
        if (got == 0)
            return {bytes, {}};
    }
    return failure(QStringLiteral("file larger than %1 bytes").arg(maxBytes));
}

} // namespace

FileBytes ReadRegularFile(const QString& path, qint64 maxBytes)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one for ever.
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return failure(systemError());
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        return failure(systemError());
    if (!S_ISREG(status.st_mode))
        return failure(QStringLiteral("not a regular file"));
    // A file already too large by its size is refused before anything is read.
    if (status.st_size > maxBytes)
        return failure(QStringLiteral("file larger than %1 bytes").arg(maxBytes));
    return readAll(fd.get(), maxBytes);
}

} // namespace zibpanel
