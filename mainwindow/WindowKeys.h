#pragma once

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <functional>

namespace orbivane {

// A key of a window's own: it acts while the window is the active one, once per press.
inline void AddWindowKey(QWidget& window, const QKeySequence& keys, std::function<void()> action)
{
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(action));
}

} // namespace orbivane
