#include "ZibPanelAccessible.h"

#include "PanelPainting.h"
#include "ZibPanel.h"
#include "ZibPanelHost.h"

namespace zibpanel {

namespace {

// Qt calls a factory for each class of an object's hierarchy, most derived first, so a
// subclass of ZibPanel gets this interface unless a factory of its own answers first.
QAccessibleInterface* panelInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(ZibPanel::staticMetaObject.className()))
        return nullptr;
    auto* panel = qobject_cast<ZibPanel*>(object);
    return panel ? new ZibPanelAccessible(panel) : nullptr;
}

} // namespace

ZibPanelAccessible::ZibPanelAccessible(ZibPanel* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

void ZibPanelAccessible::install()
{
    QAccessible::installFactory(panelInterface); // Qt keeps one copy of a factory
}

const ZibPanel* ZibPanelAccessible::panel() const
{
    return static_cast<const ZibPanel*>(widget());
}

QAccessible::Role ZibPanelAccessible::role() const
{
    return panel()->popupMenu() ? QAccessible::PopupMenu : QAccessible::Pane;
}

QString ZibPanelAccessible::text(QAccessible::Text t) const
{
    const ZibPanel* p = panel();
    QString own;
    if (t == QAccessible::Name)
        own = p->accessibleName().isEmpty() ? DisplayText(p->caption()) : p->accessibleName();
    else if (t == QAccessible::Description)
        own = p->accessibleDescription().isEmpty() ? p->toolTipText() : p->accessibleDescription();
    // Without a caption or a tooltip text, what Qt finds for any widget: a buddy label, a
    // window title, Qt's own tooltip.
    return own.isEmpty() ? QAccessibleWidget::text(t) : own;
}

// A disabled parent already makes the widget disabled; the panel's own Enabled does too.
QAccessible::State ZibPanelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (!panel()->panelEnabled())
        state.disabled = true;
    return state;
}

// Nobody listening, Qt would still build and keep the panel's interface for the event.
void ZibPanelAccessible::announce(ZibPanel* panel, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    if (change != QAccessible::StateChanged) {
        QAccessibleEvent event(panel, change);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(panel, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace zibpanel
