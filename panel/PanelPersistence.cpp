/*
 * Converts panel property values to and from the forms a property bag keeps. ReadMember looks up a
 * member's key, falls back to the default when the key is absent, and converts what was stored
 * through a per-type helper that returns nothing when the value does not fit. WriteMember turns
 * both the value and the default into the stored form: colours as 64-bit integers, fonts as text,
 * pictures and icons as PNG data addresses. Pictures are not decoded here; ReadStoredPicture only
 * splits a stored value into an image or raw PNG bytes for the caller.
 */
#include "PanelPersistence.h"

#include <QBuffer>
#include <QFont>
#include <QMetaType>
#include <QPixmap>

#include <cmath>
#include <limits>

namespace zibpanel {

namespace {

// EncodePicture writes this prefix and ReadStoredPicture requires it; any other text is not taken
// as a picture.
const QString PngPrefix = QStringLiteral("data:image/png;base64,");

// Bools and strings are not numbers here, so they take their own paths in the helpers below.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A whole number, from a number or from decimal text.
std::optional<long long> wholeNumber(const QVariant& v)
{
    // Text must be a whole decimal number once trimmed: " 42 " gives 42, while "4.2" or "0x10"
    // give nothing.
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const long long n = v.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<long long>(n) : std::nullopt;
    }
    if (!isNumber(v))
        return std::nullopt;
    const double d = v.toDouble();
    // A fraction such as 3.5, an infinity or a magnitude beyond the bound is refused, which keeps
    // the cast below within range.
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9e15)
        return std::nullopt;
    return static_cast<long long>(d);
}

std::optional<QVariant> colourFrom(const QVariant& v)
{
    const auto n = wholeNumber(v);
    // Signed 32-bit values stand for the system colours too.
    if (n && *n >= std::numeric_limits<std::int32_t>::min() && *n <= std::numeric_limits<std::uint32_t>::max())
        return QVariant::fromValue(static_cast<std::uint32_t>(*n));
    return std::nullopt;
}

std::optional<QVariant> flagFrom(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v;
    // Any non-zero number is true, so 0.5 gives true and 0.0 gives false.
    if (isNumber(v))
        return QVariant(v.toDouble() != 0);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    // Only the words true and false are accepted, in any case; the text "1" is refused.
    const QString t = v.toString().trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return QVariant(true);
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return QVariant(false);
    return std::nullopt;
}

std::optional<QVariant> numberFrom(const QVariant& v)
{
    const auto n = wholeNumber(v);
    // The value must fit a short: 40000 gives nothing, and the property keeps its current value.
    if (n && *n >= std::numeric_limits<short>::min() && *n <= std::numeric_limits<short>::max())
        return QVariant::fromValue(static_cast<short>(*n));
    return std::nullopt;
}

std::optional<QVariant> textFrom(const QVariant& v)
{
    // Only strings are taken; a number is not turned into text.
    if (v.typeId() == QMetaType::QString)
        return v;
    return std::nullopt;
}

std::optional<QVariant> fontFrom(const QVariant& v)
{
    if (v.typeId() == QMetaType::QFont)
        return v;
    QFont font;
    // A font's text form is parsed, and text that QFont::fromString rejects gives nothing.
    if (v.typeId() == QMetaType::QString && font.fromString(v.toString()))
        return QVariant::fromValue(font);
    return std::nullopt;
}

// A stored value in the type of the property it is loaded into.
std::optional<QVariant> converted(MemberType type, const QVariant& stored)
{
    switch (type) {
    case MemberType::Colour:
        return colourFrom(stored);
    case MemberType::Flag:
        return flagFrom(stored);
    case MemberType::Number:
        return numberFrom(stored);
    case MemberType::Text:
        return textFrom(stored);
    case MemberType::Font:
        return fontFrom(stored);
    // Picture and Icon end here, but ReadMember handles them before it calls this.
    default:
        return std::nullopt;
    }
}

// A property's value in the form a bag keeps it in, which JSON can carry.
QVariant storedForm(MemberType type, const QVariant& value)
{
    switch (type) {
    case MemberType::Colour:
        // The colour is widened to qlonglong so that a system colour such as 0x80000005 is stored
        // as the positive 2147483653, which colourFrom accepts again.
        return QVariant(static_cast<qlonglong>(value.toUInt()));
    case MemberType::Flag:
        return QVariant(value.toBool());
    case MemberType::Number:
        return QVariant(value.toInt());
    case MemberType::Text:
        return QVariant(value.toString());
    case MemberType::Font:
        return QVariant(value.value<QFont>().toString());
    case MemberType::Picture:
        // A null picture encodes as an empty string.
        return QVariant(EncodePicture(value.value<QImage>()));
    case MemberType::Icon:
        return QVariant(EncodePicture(value.value<QPixmap>().toImage()));
    default:
        return {};
    }
}

} // namespace

QString EncodePicture(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The PNG bytes are carried as Latin-1 base64 text after the prefix, so that JSON can hold
    // them.
    return PngPrefix + QString::fromLatin1(png.toBase64());
}

std::optional<StoredPicture> ReadStoredPicture(const QVariant& value)
{
    // An image held directly by a host's bag is passed on without any encoding step.
    if (value.typeId() == QMetaType::QImage)
        return StoredPicture{value.value<QImage>(), {}};
    // An invalid value or empty text means no picture; a value of another type, or text without
    // the prefix, is not a picture at all.
    if (!value.isValid())
        return StoredPicture{};
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    if (text.isEmpty())
        return StoredPicture{};
    if (!text.startsWith(PngPrefix))
        return std::nullopt;
    // Only the base64 layer is removed here; the PNG bytes are left for the caller to decode.
    return StoredPicture{{}, QByteArray::fromBase64(QStringView(text).mid(PngPrefix.size()).toLatin1())};
}

std::optional<QVariant> ReadMember(const ZibPropertyBag& bag, const ZibPanelMember& member, const QVariant& defaultValue)
{
    const auto stored = bag.readProperty(QString::fromLatin1(member.persistedKey()));
    if (member.type == MemberType::Picture || member.type == MemberType::Icon)
        return stored.value_or(storedForm(member.type, defaultValue));
    if (!stored)
        return defaultValue;
    return converted(member.type, *stored);
}

void WriteMember(ZibPropertyBag& bag, const ZibPanelMember& member, const QVariant& value, const QVariant& defaultValue)
{
    // Both sides go through storedForm, so the bag compares value and default in the same form.
    bag.writeProperty(QString::fromLatin1(member.persistedKey()), storedForm(member.type, value),
                      storedForm(member.type, defaultValue));
}

} // namespace zibpanel
