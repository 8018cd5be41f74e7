#pragma once

#include <QAccessibleWidget>

namespace orbivane {

class ZibBttn;

// What assistive tools see of a ZibBttn: a button, or a menu item for the menu look, named by
// its accessible name (the window gives it the tooltip text) or else its caption, and pressed
// as a click would. A disabled button without caption or name is a piece of the frame.
class ZibBttnAccessible : public QAccessibleWidget {
public:
    explicit ZibBttnAccessible(ZibBttn* button);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    ZibBttn* button() const;
    bool isFramePiece() const;
};

// The accessibility factory that makes the interface above for every ZibBttn.
QAccessibleInterface* ZibBttnAccessibleFactory(const QString& className, QObject* object);

} // namespace orbivane
