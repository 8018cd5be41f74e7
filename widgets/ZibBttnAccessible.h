#pragma once

#include <QAccessibleWidget>

namespace orbivane {

class ZibBttn;

// What assistive tools see of a ZibBttn: a button, or a menu item for the menu look, named by
// its accessible name (the window gives it the tooltip text) or else its caption, and pressed
// as a click would. A title bar is a button named by the window's title; a piece of the frame
// is an invisible decoration, which the windows leave out of their children.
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
    QString captionWithoutMark() const;
};

// The accessibility factory that makes the interface above for every ZibBttn.
QAccessibleInterface* ZibBttnAccessibleFactory(const QString& className, QObject* object);

} // namespace orbivane
