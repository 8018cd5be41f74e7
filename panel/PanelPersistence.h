#pragma once

#include "ZibPropertyBag.h"
#include "ZibPanelMembers.h"

#include <QImage>

#include <optional>

namespace zibpanel {

// Reads a property's key: its default when the key is absent, the stored value converted to
// the property's type, or nothing when it does not convert (the property stays as it was).
// Pictures and icons come back as stored (an absent one as its default would be stored), so
// that the caller can bound and place their decoding.
std::optional<QVariant> ReadMember(const ZibPropertyBag& bag, const ZibPanelMember& member, const QVariant& defaultValue);

// Writes a property's value under its key in the form the property's type is kept in; the bag
// leaves out a value equal to the default.
void WriteMember(ZibPropertyBag& bag, const ZibPanelMember& member, const QVariant& value, const QVariant& defaultValue);

// A picture as stored in a bag: a PNG data address, which JSON can carry.
QString EncodePicture(const QImage& image);

// A stored picture, not yet decoded: an image a host's own bag holds, or the bytes of a
// PNG data address. Both empty for none.
struct StoredPicture {
    QImage image;
    QByteArray png;
};
// Empty when the value is not a picture.
std::optional<StoredPicture> ReadStoredPicture(const QVariant& value);

} // namespace zibpanel
