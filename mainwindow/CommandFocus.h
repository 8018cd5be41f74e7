#pragma once

#include "mainwindow/FenPrinControls.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>
#include <utility>

namespace orbivane {

// Where the main window's keyboard focus goes. The maze holds it, so the walk keys walk; Tab
// and Shift+Tab run through the command column and the title bar's buttons, F10 goes to the
// first command, and an open menu takes the focus into its items. Esc leaves a menu for the
// button that opened it; a menu closed any other way, or a window that closes, gives the focus
// back to the maze.
class CommandFocus : public QObject {
public:
    CommandFocus(QWidget& window, const FenPrinControls& controls, QWidget& maze);

    // The menu was just opened: its first item takes the focus.
    void menuOpened(QWidget& menu);
    // Esc: out of a menu to its opening button, or from a command back to the maze.
    void escape();
    void focusFirstCommand();
    void focusMaze();
    // Whether the walk keys are the maze's: the focus is on it, or on nothing of the window.
    bool mazeHasFocus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chainTabOrder();
    // The menu that holds the focus, or none.
    QWidget* menuWithFocus() const;

    QWidget& window_;
    const FenPrinControls& c_;
    QPointer<QWidget> maze_;
    // Each menu with the command that opens it.
    std::array<std::pair<QWidget*, QWidget*>, 3> openers_;
};

} // namespace orbivane
