/*
 * Gives the program's windows an accessible interface: MakeWindowsAccessible records a class name
 * with its role and installs the factory once, and the factory answers only for widgets whose
 * class name was recorded. The interface names the window by its title and reports its modality.
 * Its children are the direct child widgets that are not windows, rubber bands or decorative
 * ZibBttn pieces, and childCount, child and indexOfChild each rebuild that list, so their indexes
 * agree.
 */
#include "widgets/WindowAccessible.h"

#include "widgets/ZibBttn.h"

#include <QRubberBand>
#include <map>
#include <string>

namespace orbivane {

namespace {

// The window classes the factory knows, with their roles.
std::map<std::string, QAccessible::Role>& windowRoles()
{
    // A function-local static, so the map exists before the first registration or factory call.
    static std::map<std::string, QAccessible::Role> roles;
    return roles;
}

QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const auto found = windowRoles().find(className.toStdString());
    if (found == windowRoles().end())
        return nullptr;
    return new WindowAccessible(static_cast<QWidget*>(object), found->second);
}

bool decorative(const QWidget* w)
{
    const auto* b = qobject_cast<const ZibBttn*>(w);
    return b && b->decorative();
}

} // namespace

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

QString WindowAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return widget()->windowTitle();
    return QAccessibleWidget::text(t);
}

QAccessible::State WindowAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.modal = widget()->isModal();
    return s;
}

QList<QWidget*> WindowAccessible::shownChildren() const
{
    // The children Qt itself lists for a widget, without the frame's decorations.
    QList<QWidget*> shown;
    for (QObject* o : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !qobject_cast<QRubberBand*>(w) && !decorative(w))
            shown.append(w);
    }
    return shown;
}

int WindowAccessible::childCount() const
{
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const
{
    const QList<QWidget*> shown = shownChildren();
    // An index outside the rebuilt list gives nullptr.
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object())
        return -1;
    // A child that is left out of the list, or is not a widget, makes indexOf give -1.
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

void MakeWindowsAccessible(const char* className, QAccessible::Role role)
{
    static const bool installed = (QAccessible::installFactory(&windowFactory), true);
    Q_UNUSED(installed);
    // A second call for the same class name replaces its role.
    windowRoles()[className] = role;
}

} // namespace orbivane
