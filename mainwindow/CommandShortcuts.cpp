#include "mainwindow/CommandShortcuts.h"

#include "mainwindow/FenPrinControls.h"
#include "widgets/ZibBttn.h"

#include <QScrollBar>
#include <QShortcut>

#include <utility>

namespace orbivane {

namespace {

// A step of the depth bar as its arrows make it, so the bar's change handler runs.
std::function<void()> depthStep(QScrollBar* bar, QAbstractSlider::SliderAction step)
{
    return [bar, step] { bar->triggerAction(step); };
}

} // namespace

std::vector<CommandShortcut> CommandShortcutTable(const FenPrinControls& c, std::function<void()> hidePopUps)
{
    using Add = QAbstractSlider::SliderAction;
    return {
        {QKeySequence(Qt::Key_F2), c.CmdNouveau, {}},
        {QKeySequence(Qt::CTRL | Qt::Key_N), c.CmdNouveau, {}},
        {QKeySequence(Qt::CTRL | Qt::Key_E), c.CmdEffacer, {}},
        {QKeySequence(Qt::CTRL | Qt::Key_S), c.CmdSolution, {}},
        {QKeySequence(Qt::Key_F1), c.CmdAide, {}},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), c.CmdFermer, {}},
        {QKeySequence(Qt::Key_Escape), nullptr, std::move(hidePopUps)},
        // The keypad's + and - reach these too: a shortcut without the keypad is tried for them.
        {QKeySequence(Qt::Key_Plus), nullptr, depthStep(c.VScroll1, Add::SliderSingleStepAdd)},
        {QKeySequence(Qt::Key_Minus), nullptr, depthStep(c.VScroll1, Add::SliderSingleStepSub)},
    };
}

void InstallCommandShortcuts(QWidget& window, const FenPrinControls& c, std::function<void()> hidePopUps)
{
    for (CommandShortcut& entry : CommandShortcutTable(c, std::move(hidePopUps))) {
        auto* shortcut = new QShortcut(entry.keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(entry.button == nullptr); // only the depth and Esc repeat
        if (entry.button)
            QObject::connect(shortcut, &QShortcut::activated, entry.button, &ZibBttn::click);
        else
            QObject::connect(shortcut, &QShortcut::activated, &window, std::move(entry.action));
    }
}

} // namespace orbivane
