/*
 * Runs the toolkit's colour dialog window-modally on its owner, starting from the low 24 bits of
 * the given value; a cancel or an invalid pick gives nothing, a pick gives its 24-bit value.
 */
#include "mainwindow/DialogColourChooser.h"

#include "panel/ZibColors.h"

#include <QColorDialog>

namespace orbivane {

std::optional<std::uint32_t> DialogColourChooser::choose(std::uint32_t start, QWidget& owner)
{
    QColorDialog dialog(zibpanel::TranslateColor(start & 0xFFFFFFu), &owner);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor picked = dialog.selectedColor();
    if (!picked.isValid())
        return std::nullopt;
    return zibpanel::ColorValue(picked) & 0xFFFFFFu;
}

} // namespace orbivane
