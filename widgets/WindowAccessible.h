#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace orbivane {

// What assistive tools see of one of the program's borderless windows: a frame (the main
// window) or a dialog, named by its window title, modal when it holds the program, with the
// pieces of its frame left out of its children.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> shownChildren() const;
};

// Installs, once, the factory that makes the interface above for windows of the class named
// (its meta-object's class name) with the role given.
void MakeWindowsAccessible(const char* className, QAccessible::Role role);

} // namespace orbivane
