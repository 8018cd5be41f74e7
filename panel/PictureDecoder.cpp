/*
 * Decodes raster picture bytes only after they have passed several checks. The format is sniffed
 * from the bytes and must be on the raster list. Icon files have each embedded image's header
 * checked against maxSide. The reader is then pinned to the sniffed format, given an allocation
 * limit, and made to report the header size before any pixels are read. The decoded image is
 * checked again and converted to premultiplied ARGB, and each refusal returns a reason instead of
 * an image.
 */
#include "PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <array>

namespace zibpanel {

namespace {

constexpr std::array<const char*, 5> RasterFormats{"png", "jpeg", "gif", "bmp", "ico"};

DecodedPicture failure(const QString& reason)
{
    return {{}, reason};
}

bool isRaster(const QByteArray& format)
{
    for (const char* raster : RasterFormats)
        if (format == raster)
            return true;
    return false;
}

bool fits(qint64 width, qint64 height, int maxSide)
{
    // Both sides must be positive: a 0 x 10 image does not fit, and neither does 257 x 1 when
    // maxSide is 256.
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

quint32 littleEndian32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// One image of an icon file, which may be a PNG or a device-independent bitmap whose header
// counts the colour and the mask rows together.
bool iconImageFits(const QByteArray& data, qsizetype offset, qsizetype length, int maxSide)
{
    static const QByteArray PngSignature("\x89PNG\r\n\x1a\n", 8);
    // Offsets 16 and 20 are where a PNG header holds width and height, big-endian, so at least 24
    // bytes are needed to read them.
    if (length >= 24 && data.mid(offset, 8) == PngSignature)
        return fits(qFromBigEndian<quint32>(data.constData() + offset + 16),
                    qFromBigEndian<quint32>(data.constData() + offset + 20), maxSide);
    if (length < 12)
        return false;
    // The width and height fields are read as signed; a negative height (top-down rows) counts by
    // its absolute value, and halving it removes the mask rows: a height of 64 means 32 image
    // rows.
    const qint64 width = static_cast<qint32>(littleEndian32(data, offset + 4));
    const qint64 height = static_cast<qint32>(littleEndian32(data, offset + 8));
    return fits(width, (height < 0 ? -height : height) / 2, maxSide);
}

// The icon directory only announces sizes up to 256: the images themselves say what a
// decoder would allocate.
bool iconImagesFit(const QByteArray& data, int maxSide)
{
    if (data.size() < 6)
        return false;
    // The image count sits at offset 4, and 16-byte directory entries follow from offset 6; every
    // entry must lie inside the data before any entry is read.
    const int count = qFromLittleEndian<quint16>(data.constData() + 4);
    if (count == 0 || 6 + 16 * qsizetype(count) > data.size())
        return false;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        const qsizetype length = littleEndian32(data, entry + 8);
        const qsizetype offset = littleEndian32(data, entry + 12);
        // Each image's offset and length must stay inside the data, and the subtraction keeps
        // offset plus length from overflowing.
        if (offset >= data.size() || length > data.size() - offset)
            return false;
        if (!iconImageFits(data, offset, length, maxSide))
            return false;
    }
    return true;
}

// The decoder's own allocation guard, in whole megabytes, for what maxSide allows.
int allocationLimitMb(int maxSide)
{
    // Example: maxSide 4096 gives 4096 × 4096 × 4 bytes, which is 64 MB, and the limit is 65.
    const qint64 bytes = qint64(maxSide) * maxSide * 4;
    return static_cast<int>(bytes / (1024 * 1024) + 1);
}

} // namespace

DecodedPicture DecodePictureData(const QByteArray& data, int maxSide)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // Sniffing reads from the buffer, which is why it is rewound before the reader is built.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format.isEmpty())
        return failure(QStringLiteral("not a picture"));
    if (!isRaster(format))
        return failure(QStringLiteral("picture format %1 refused").arg(QString::fromLatin1(format)));
    if (format == "ico" && !iconImagesFit(data, maxSide))
        return failure(QStringLiteral("icon images larger than %1 pixels or malformed").arg(maxSide));
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    // The reader then cannot switch to another format's plugin, so the checks above apply to the
    // format it really uses.
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(allocationLimitMb(maxSide));
    // The size comes from the header alone, before any pixels are allocated.
    const QSize size = reader.size();
    // A header cut short or damaged gives no size, so there is no size to report.
    if (size.width() <= 0 || size.height() <= 0)
        return failure(QStringLiteral("not a readable picture: truncated or damaged header"));
    if (!fits(size.width(), size.height(), maxSide))
        return failure(QStringLiteral("picture of %1 x %2 pixels, more than %3").arg(size.width()).arg(size.height()).arg(maxSide));
    const QImage image = reader.read();
    if (image.isNull())
        return failure(reader.errorString());
    // The decoded image can differ from what the header announced, so it is checked again.
    if (!fits(image.width(), image.height(), maxSide))
        return failure(QStringLiteral("picture larger than %1 pixels").arg(maxSide));
    return {image.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}};
}

} // namespace zibpanel
