/*
 * Connects the main window's player keys to the maze view and keeps the records of finished walks.
 * The constructor installs window-wide shortcuts and listens to two view signals. The end of a
 * drawing run looks up the stored best time for the maze shown and hands it to the view. Reaching
 * the exit judges the walk against the record store and raises the banner. The layer switch is
 * read from and written back to the settings store, while pause and hints go straight to the view.
 * Records are keyed by the style's stored letter and the grid's columns and rows.
 */
#include "mainwindow/PlayerAids.h"

#include "game/WalkClock.h"
#include "mainwindow/MazeView.h"
#include "mainwindow/WindowKeys.h"
#include "settings/RecordStore.h"
#include "settings/SettingsStore.h"
#include "widgets/ZibBttn.h"

#include <QDate>

namespace orbivane {

// Parented to the window, so Qt deletes it with the window. The view, store and button are held by
// reference and must outlive it.
PlayerAids::PlayerAids(QWidget& window, MazeView& view, SettingsStore& store, ZibBttn& newMaze,
                       std::function<void()> openRecords)
    : QObject(&window), view_(view), store_(store), newMaze_(newMaze)
{
    installKeys(window, std::move(openRecords));
    connect(&view_, &MazeView::exitReached, this, &PlayerAids::walkFinished);
    connect(&view_, &MazeView::runFinished, this, &PlayerAids::showBest);
}

void PlayerAids::installKeys(QWidget& window, std::function<void()> openRecords)
{
    AddWindowKey(window, QKeySequence(Qt::Key_I), [this] { toggleLayer(); });
    AddWindowKey(window, QKeySequence(Qt::Key_P), [this] { togglePause(); });
    AddWindowKey(window, QKeySequence(Qt::Key_H), [this] { hint(); });
    AddWindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_H), std::move(openRecords));
    // Return and keypad Enter act only while a finished walk's banner shows and the new-maze
    // button is enabled. They then click that button rather than starting a maze themselves.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        AddWindowKey(window, QKeySequence(key), [this] {
            if (view_.bannerShown() && newMaze_.isEnabled())
                newMaze_.click();
        });
}

void PlayerAids::load()
{
    view_.setLayerOn(store_.flag(Setting::PlayerAids));
}

void PlayerAids::toggleLayer()
{
    // The view's state is read back after the toggle, so the stored flag always matches what the
    // view holds.
    view_.setLayerOn(!view_.layerOn());
    store_.setFlag(Setting::PlayerAids, view_.layerOn());
}

void PlayerAids::togglePause()
{
    view_.setPaused(!view_.paused());
}

void PlayerAids::hint()
{
    // While paused the veil covers the picture, so no hint is asked for.
    if (!view_.paused())
        view_.showHint();
}

void PlayerAids::windowActivated(bool active)
{
    view_.setActive(active);
    const WalkClock& clock = view_.session().walkClock();
    // Pauses only a walk whose clock has started and not yet stopped, and only if not already
    // paused. Becoming active again never unpauses; the player presses P.
    if (!active && clock.started() && !clock.stopped() && !view_.paused())
        view_.setPaused(true); // the veil is there when the player comes back
}

RecordKey PlayerAids::keyOfMazeShown() const
{
    const GridDims& dims = view_.state().Maze.Dims;
    return {view_.kit().storedLetter(), dims.Cols, dims.Rows};
}

void PlayerAids::showBest()
{
    // An empty string clears the best shown when no record exists for this style and size.
    const auto record = RecordStore(store_).find(keyOfMazeShown());
    view_.setBest(record ? QString::fromStdString(FormatWalkTime(record->bestMs)) : QString());
}

void PlayerAids::walkFinished()
{
    // With no finished walk, nothing is recorded and no banner shows.
    const auto walk = view_.session().finishedWalk();
    if (!walk)
        return;
    const RecordKey key = keyOfMazeShown();
    RecordStore records(store_);
    const std::optional<Record> kept = records.find(key);
    // The date goes in as ISO text. The record is written only when ApplyWalk returns one that
    // differs from the kept one, so a walk that beats nothing leaves the store untouched.
    const RecordOutcome outcome = ApplyWalk(kept, *walk, QDate::currentDate().toString(Qt::ISODate).toStdString());
    if (outcome.record && outcome.record != kept)
        records.write(key, *outcome.record);
    const auto& counts = view_.session().counts();
    view_.setBanner(WalkBanner{QString::fromStdString(FormatWalkTime(walk->ms)), walk->steps,
                               view_.session().shortestRouteSteps(), counts.hints, counts.solutionShown,
                               outcome.bestTime, outcome.fewestSteps});
}

} // namespace orbivane
