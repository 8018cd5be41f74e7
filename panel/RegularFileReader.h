#pragma once

#include <QByteArray>
#include <QString>

namespace zibpanel {

struct FileBytes {
    QByteArray bytes;
    QString error; // empty when the bytes were read
};

// Reads a regular file of at most maxBytes. Anything else (a FIFO, a device, a directory)
// is refused at once: the file is opened without blocking and checked before any read.
FileBytes ReadRegularFile(const QString& path, qint64 maxBytes);

} // namespace zibpanel
