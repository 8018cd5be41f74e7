#pragma once

#include "maze/MazeCode.h"

#include <QDate>
#include <QFutureWatcher>
#include <QObject>

#include <functional>

class QWidget;

namespace orbivane {

class MazeView;

// The window's keys for maze codes: Ctrl+C copies the code of the maze shown, Ctrl+V plays
// the code on the clipboard, Ctrl+L asks for one, Ctrl+D plays today's maze. A text that is
// not a code changes nothing: the layer says why for a moment.
class MazeCodeCommands final : public QObject {
public:
    // What the window does to play a code, to ask for one, and the local date (the machine's
    // unless a test fixes it).
    MazeCodeCommands(QWidget& window, MazeView& view, std::function<void(const MazeCode&)> play,
                     std::function<void()> askForCode, std::function<QDate()> today = &QDate::currentDate);

    // The clock the day's maze is dated by.
    void setToday(std::function<QDate()> today) { date_ = std::move(today); }

    void copyCode();
    void pasteCode();
    // Today's maze is chosen away from the window, which goes on meanwhile; a second press
    // while it is chosen does nothing.
    void playToday();
    bool choosingToday() const { return today_.isRunning(); }

private:
    MazeView& view_;
    std::function<void(const MazeCode&)> play_;
    std::function<QDate()> date_;
    QDate day_; // of the maze being chosen
    QFutureWatcher<MazeCode> today_;
};

} // namespace orbivane
