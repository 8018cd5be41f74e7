#pragma once

#include <QKeySequence>

#include <functional>
#include <vector>

class QWidget;

namespace orbivane {

class ZibBttn;
struct FenPrinControls;

// One key of the commands and what it does: click a button, or run an action of the window.
struct CommandShortcut {
    QKeySequence keys;
    ZibBttn* button = nullptr;
    std::function<void()> action;
};

// The keys of the main window's commands. None of them is a key of the walk; each does what
// its button does, and nothing while that button is disabled.
std::vector<CommandShortcut> CommandShortcutTable(const FenPrinControls& c, std::function<void()> hidePopUps);

// Puts the table's keys on the window; they act while the window is the active one.
void InstallCommandShortcuts(QWidget& window, const FenPrinControls& c, std::function<void()> hidePopUps);

} // namespace orbivane
