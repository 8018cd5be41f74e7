/*
 * Tells a control whether another window's modality should stop it.
 */
#include "widgets/ModalWindows.h"

#include <QApplication>
#include <QWidget>

namespace orbivane {

bool BlockedByModalWindow(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // Walks up from the widget's window through each owner's window; meeting the modal one means
    // the widget is not blocked.
    for (const QWidget* w = widget.window(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == modal)
            return false;
    return true;
}

} // namespace orbivane
