/*
 * Sets translated accessible names on a scroll area's two scroll bars.
 */
#include "widgets/ScrollBarNames.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

namespace orbivane {

void NameScrollBars(QAbstractScrollArea& area)
{
    // Translated under the ScrollBarNames context, which the translations must use.
    area.verticalScrollBar()->setAccessibleName(QCoreApplication::translate("ScrollBarNames", "Défilement vertical"));
    area.horizontalScrollBar()->setAccessibleName(QCoreApplication::translate("ScrollBarNames", "Défilement horizontal"));
}

} // namespace orbivane
