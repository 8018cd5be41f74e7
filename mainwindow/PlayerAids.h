#pragma once

#include "game/RecordBook.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace orbivane {

class MazeView;
class SettingsStore;
class ZibBttn;

// What the main window adds for the player over the picture: the keys I (the layer on or
// off, remembered), P (pause), H (a hint) and Ctrl+H (the records), Return after the exit
// (a new maze), the pause of an inactive window, and the records a finished walk is judged
// against. None of the keys is a key of the walk.
class PlayerAids final : public QObject {
public:
    PlayerAids(QWidget& window, MazeView& view, SettingsStore& store, ZibBttn& newMaze, std::function<void()> openRecords);

    // The stored switch of the layer.
    void load();
    void toggleLayer();
    void togglePause();
    void hint();
    // The window became the active one or stopped being it: a walk going on is paused.
    void windowActivated(bool active);

private:
    void installKeys(QWidget& window, std::function<void()> openRecords);
    void walkFinished();
    void showBest();
    RecordKey keyOfMazeShown() const;

    MazeView& view_;
    SettingsStore& store_;
    ZibBttn& newMaze_;
};

} // namespace orbivane
