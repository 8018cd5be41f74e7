#pragma once

#include <QByteArray>
#include <QString>

namespace orbivane {

// What reading the store's file found. Only a regular file is read, and only up to a bound,
// so a FIFO, a device or a huge file in its place cannot hold the program.
struct StoreFile {
    enum class Kind {
        Missing,  // nothing there yet: the first run
        Read,     // a regular file, read whole into bytes
        Unusable, // something else, or unreadable: why says what
    };
    Kind kind = Kind::Missing;
    QByteArray bytes;
    QString why;
};

StoreFile ReadStoreFile(const QString& path, qint64 maxBytes);

} // namespace orbivane
