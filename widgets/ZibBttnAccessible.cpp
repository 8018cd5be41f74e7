#include "widgets/ZibBttnAccessible.h"

#include "widgets/ZibBttn.h"

namespace orbivane {

namespace {

// The mark a menu ends the caption of its current choice with.
const QString SelectionMark = QStringLiteral(" «");

} // namespace

ZibBttnAccessible::ZibBttnAccessible(ZibBttn* button) : QAccessibleWidget(button, QAccessible::Button) {}

ZibBttn* ZibBttnAccessible::button() const
{
    return static_cast<ZibBttn*>(widget());
}

bool ZibBttnAccessible::isFramePiece() const
{
    const ZibBttn* b = button();
    return !b->isEnabled() && b->caption().isEmpty() && b->accessibleName().isEmpty();
}

QAccessible::Role ZibBttnAccessible::role() const
{
    if (button()->look() == ZibBttn::Look::MenuItem)
        return QAccessible::MenuItem;
    return isFramePiece() ? QAccessible::Border : QAccessible::Button;
}

QString ZibBttnAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const ZibBttn* b = button();
    if (!b->accessibleName().isEmpty())
        return b->accessibleName();
    QString caption = b->caption();
    if (caption.endsWith(SelectionMark))
        caption.chop(SelectionMark.size()); // read as the checked state instead
    return caption;
}

QAccessible::State ZibBttnAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (button()->caption().endsWith(SelectionMark)) {
        s.checkable = true;
        s.checked = true;
    }
    return s;
}

QStringList ZibBttnAccessible::actionNames() const
{
    if (isFramePiece())
        return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ZibBttnAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction()) {
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* ZibBttnAccessibleFactory(const QString& className, QObject* object)
{
    auto* b = qobject_cast<ZibBttn*>(object);
    if (!b || className != QLatin1String(ZibBttn::staticMetaObject.className()))
        return nullptr;
    return new ZibBttnAccessible(b);
}

} // namespace orbivane
