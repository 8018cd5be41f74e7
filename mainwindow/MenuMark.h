#pragma once

#include <QString>

namespace orbivane {

// What the caption of a chosen menu item ends with.
inline const QString MenuMark = QStringLiteral(" «");

} // namespace orbivane
