/*
 * Turns a member table row into the value a new instance starts with and a saved layout leaves
 * out, choosing the QVariant type from the member's kind.
 */
#include "ZibPanelMembers.h"

#include <QPixmap>

namespace zibpanel {

using enum MemberType;

QVariant ZibPanelMember::defaultValue(const QFont& ambientFont) const
{
    switch (type) {
    case Colour:
        return QVariant::fromValue(static_cast<std::uint32_t>(defaultNumber));
    case Flag:
        return QVariant(defaultNumber != 0);
    case Number:
        return QVariant::fromValue(static_cast<short>(defaultNumber));
    case Text:
        return QVariant(QString());
    case Font:
        return QVariant::fromValue(ambientFont);
    case Picture:
    case Icon:
        return QVariant::fromValue(QPixmap());
    // Handles, methods and events have no default and fall through to an invalid QVariant.
    case Handle:
    case Method:
    case Event:
        break;
    }
    return {};
}

} // namespace zibpanel
