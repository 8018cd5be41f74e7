#pragma once

#include "ZibPanel6Export.h"

#include <QObject>

namespace zibpanel {
Q_NAMESPACE_EXPORT(ZIBPANEL6_EXPORT)

// The enumerations of the panel control, with their members' exact names.
enum frameBorderStyleConstants : short { Raised = 0, Sunken = 1, Etched = 2, bump = 3, SoftRaised = 4, SoftSunken = 5, Single = 6, Flat = 7 };
Q_ENUM_NS(frameBorderStyleConstants)

enum CaptionAlignConstants : short {
    CaptionLeftTop = 0,
    CaptionCenterTop = 1,
    CaptionRightTop = 2,
    CaptionLeftMiddle = 3,
    CaptionCenterMiddle = 4,
    CaptionRightMiddle = 5,
    CaptionLeftBottom = 6,
    CaptionCenterBottom = 7,
    CaptionRightBottom = 8,
};
Q_ENUM_NS(CaptionAlignConstants)

enum GradateSensConstant : short { Horizontal = 0, Vertical = 1 };
Q_ENUM_NS(GradateSensConstant)

enum CaptionSensConstants : short { CaptionHorizontal = 0, CaptionVertical = 1 };
Q_ENUM_NS(CaptionSensConstants)

// The host framework's mouse pointers; PointerCustom shows MouseIcon. A layout may hold a number
// outside the list, which shows the arrow.
enum MousePointerConstants : short {
    PointerDefault = 0,
    PointerArrow = 1,
    PointerCross = 2,
    PointerIBeam = 3,
    PointerIcon = 4,
    PointerSize = 5,
    PointerSizeNESW = 6,
    PointerSizeNS = 7,
    PointerSizeNWSE = 8,
    PointerSizeWE = 9,
    PointerUpArrow = 10,
    PointerHourglass = 11,
    PointerNoDrop = 12,
    PointerArrowHourglass = 13,
    PointerArrowQuestion = 14,
    PointerSizeAll = 15,
    PointerCustom = 99,
};
Q_ENUM_NS(MousePointerConstants)

// Whether the panel takes drops: OLEDropManual raises OLEDragOver and OLEDragDrop.
enum OLEDropConstants : short { OLEDropNone = 0, OLEDropManual = 1 };
Q_ENUM_NS(OLEDropConstants)

} // namespace zibpanel
