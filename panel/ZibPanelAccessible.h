#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace zibpanel {

class ZibPanel;

// What assistive technology is told of a panel: a pane, or a pop-up menu when its host says
// it is one, named by its caption and described by its tooltip text unless the host gave the
// widget a name or description of its own, and disabled whenever its own Enabled is False.
class ZibPanelAccessible final : public QAccessibleWidget {
public:
    explicit ZibPanelAccessible(ZibPanel* panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Has Qt ask for this interface for every panel, subclasses included; once is enough,
    // more is harmless.
    static void install();
    // Tells a listening screen reader that the panel's name, description or disabled state
    // changed.
    static void announce(ZibPanel* panel, QAccessible::Event change);

private:
    const ZibPanel* panel() const;
};

} // namespace zibpanel
