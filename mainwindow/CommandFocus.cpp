/*
 * Keeps the keyboard focus on the maze and routes it through the commands and menus. The
 * constructor makes the maze the window's focus proxy, builds one Tab chain and watches the three
 * pop-up menus for hiding. openers_ pairs each menu with its command button, so escape and
 * menuWithFocus share one table. maze_ is a QPointer, so focusMaze does nothing once the maze
 * widget is destroyed.
 */
#include "mainwindow/CommandFocus.h"

#include "panel/ZibPanel.h"
#include "widgets/ZibBttn.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <vector>

namespace orbivane {

CommandFocus::CommandFocus(QWidget& window, const FenPrinControls& controls, QWidget& maze)
    : QObject(&window), window_(window), c_(controls), maze_(&maze),
      openers_{{{c_.PopUpStyle, c_.CmdStyle}, {c_.PopUpCoulLab, c_.CmdCoulLaby}, {c_.PopUpInfos, c_.CmdApropos}}}
{
    // Focus given to the window lands on the maze.
    window_.setFocusProxy(&maze);
    // TabFocus lets Tab reach the depth bar while a click on it leaves the focus where it was.
    c_.VScroll1->setFocusPolicy(Qt::TabFocus);
    chainTabOrder();
    // So eventFilter sees each menu's Hide event.
    for (const auto& [menu, opener] : openers_)
        menu->installEventFilter(this);
}

void CommandFocus::chainTabOrder()
{
    // The maze, the commands top to bottom, the open menus' items, then the title bar.
    std::vector<QWidget*> chain{maze_.data(),        c_.CmdNouveau, c_.CmdEffacer, c_.CmdSolution, c_.CmdCoulLaby, c_.CmdParam,
                                c_.CmdStyle,   c_.CmdSons,    c_.VScroll1,   c_.CmdApropos,  c_.CmdAide};
    // Menu items join in child order; only ZibBttn children are taken.
    for (QWidget* menu : {static_cast<QWidget*>(c_.PopUpStyle), static_cast<QWidget*>(c_.PopUpCoulLab),
                          static_cast<QWidget*>(c_.PopUpInfos)})
        for (QObject* child : menu->children())
            if (auto* item = qobject_cast<ZibBttn*>(child))
                chain.push_back(item);
    chain.push_back(c_.CmdReduire);
    chain.push_back(c_.CmdFermer);
    // Pairwise setTabOrder links the whole chain; Shift+Tab walks it backwards.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void CommandFocus::menuOpened(QWidget& menu)
{
    for (QObject* child : menu.children()) {
        auto* item = qobject_cast<ZibBttn*>(child);
        // The first enabled, focusable item wins; with none, the focus stays where it is.
        if (item && item->isEnabled() && item->focusPolicy() != Qt::NoFocus) {
            item->setFocus(Qt::PopupFocusReason);
            return;
        }
    }
}

QWidget* CommandFocus::menuWithFocus() const
{
    const QWidget* focused = QApplication::focusWidget();
    for (const auto& [menu, opener] : openers_)
        if (focused && menu->isAncestorOf(focused))
            return menu;
    return nullptr;
}

void CommandFocus::escape()
{
    // Focus inside a menu goes to that menu's opener and stops there, so the maze is not focused
    // as well.
    if (QWidget* menu = menuWithFocus()) {
        for (const auto& [m, opener] : openers_)
            if (m == menu)
                opener->setFocus(Qt::PopupFocusReason);
        return;
    }
    const bool menuOpen = std::any_of(openers_.begin(), openers_.end(), [](const auto& entry) { return entry.first->isVisible(); });
    // A visible menu without the focus keeps the focus where it is.
    if (!menuOpen)
        focusMaze();
}

void CommandFocus::focusFirstCommand()
{
    c_.CmdNouveau->setFocus(Qt::ShortcutFocusReason);
}

void CommandFocus::focusMaze()
{
    if (maze_)
        maze_->setFocus(Qt::OtherFocusReason);
}

bool CommandFocus::mazeHasFocus() const
{
    const QWidget* focused = window_.focusWidget();
    // No focus widget in the window counts as the maze's.
    return !focused || focused == maze_ || focused == &window_;
}

bool CommandFocus::eventFilter(QObject* watched, QEvent* event)
{
    // A menu hiding with the focus inside would pass it to the next control in the chain.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const QWidget* focused = QApplication::focusWidget();
        // Only when the focus is inside the hiding menu; once escape has moved it to the opener,
        // the opener keeps it.
        if (focused && static_cast<QWidget*>(watched)->isAncestorOf(focused))
            focusMaze();
    }
    // The event is never consumed, so the menu still hides.
    return QObject::eventFilter(watched, event);
}

} // namespace orbivane
