/*
 * Exposes a ZibBttn to assistive tools by reading it afresh on each query, with nothing stored:
 * role, name, checked state and actions all come from the button's flags and caption at the moment
 * they are asked. A caption that ends with the selection mark is read as checked, and the mark is
 * cut from the name that is spoken. A press goes through the button's own click unless a modal
 * window blocks the button. The factory makes the interface only when it is asked with the ZibBttn
 * class name itself.
 */
#include "widgets/ZibBttnAccessible.h"

#include "widgets/ModalWindows.h"
#include "widgets/ZibBttn.h"


namespace orbivane {

namespace {

// The mark a menu ends the caption of its current choice with.
const QString SelectionMark = QStringLiteral(" «");

} // namespace

ZibBttnAccessible::ZibBttnAccessible(ZibBttn* button) : QAccessibleWidget(button, QAccessible::Button) {}

ZibBttn* ZibBttnAccessible::button() const
{
    // The constructor hands this button to the base, so widget() is always that ZibBttn and the
    // cast holds.
    return static_cast<ZibBttn*>(widget());
}

// Example: a caption "Grande «" gives "Grande"; a caption without the mark comes back whole.
QString ZibBttnAccessible::captionWithoutMark() const
{
    QString caption = button()->caption();
    if (caption.endsWith(SelectionMark))
        caption.chop(SelectionMark.size()); // read as the checked state instead
    return caption;
}

QAccessible::Role ZibBttnAccessible::role() const
{
    if (button()->decorative())
        return QAccessible::Graphic;
    // Decorative is checked before the look, so a decorative menu item is still a Graphic.
    return button()->look() == ZibBttn::Look::MenuItem ? QAccessible::MenuItem : QAccessible::Button;
}

QString ZibBttnAccessible::text(QAccessible::Text t) const
{
    const ZibBttn* b = button();
    if (b->movesWindow() && !b->caption().isEmpty()) {
        // The title bar reads as the window's title; what it does is its description.
        if (t == QAccessible::Name)
            return b->caption();
        if (t == QAccessible::Description)
            return b->accessibleName();
    }
    // Outside the title bar, only the name is replaced; every other text comes from the base.
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    return b->accessibleName().isEmpty() ? captionWithoutMark() : b->accessibleName();
}

QAccessible::State ZibBttnAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const ZibBttn* b = button();
    if (b->decorative())
        s.invisible = true;
    if (b->checkable()) {
        s.checkable = true;
        // For a button that is not checkable, the base's checkable and checked flags are left as
        // they are.
        s.checked = b->caption().endsWith(SelectionMark);
    }
    return s;
}

QStringList ZibBttnAccessible::actionNames() const
{
    if (button()->decorative())
        return {};
    // The press action is listed first, ahead of the base's own actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void ZibBttnAccessible::doAction(const QString& actionName)
{
    if (BlockedByModalWindow(*button()))
        return; // a mouse could not reach it either
    if (actionName == pressAction()) {
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* ZibBttnAccessibleFactory(const QString& className, QObject* object)
{
    auto* b = qobject_cast<ZibBttn*>(object);
    // Any other class name, or an object that is not a ZibBttn, returns null so that another
    // factory may answer.
    if (!b || className != QLatin1String(ZibBttn::staticMetaObject.className()))
        return nullptr;
    return new ZibBttnAccessible(b);
}

} // namespace orbivane
