#pragma once

#include <QByteArray>
#include <QFile>

#include <optional>

// The process's resident memory as the kernel counts it, which includes what Qt's network
// thread buffers. Under AddressSanitizer these figures mean little: freed memory stays
// resident in its quarantine, and every allocation carries shadow memory.
#if defined(__SANITIZE_ADDRESS__)
#define ORBIVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBIVANE_ADDRESS_SANITIZER 1
#endif
#endif

namespace peakmemory {

inline constexpr bool Meaningful =
#if defined(ORBIVANE_ADDRESS_SANITIZER)
    false;
#else
    true;
#endif

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
inline std::optional<qint64> statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return std::nullopt;
}

// Starts the high-water mark again from the current resident size; false where the kernel
// does not allow it.
inline bool resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace peakmemory
