/*
 * Gives the window four shortcuts for maze codes, installed by the constructor: copy the shown
 * maze's code, play the code on the clipboard, ask for a code, and play the day's maze. The day's
 * maze is computed on a worker thread through QtConcurrent; the QFutureWatcher's finished signal
 * brings the result back to this object's thread, where it is played and announced with the date
 * it was made for. The object is a child of the window.
 */
#include "mainwindow/MazeCodeCommands.h"

#include "game/DailyMaze.h"
#include "maze/MazeChooser.h"
#include "mainwindow/MazeCodeMessages.h"
#include "mainwindow/MazeView.h"
#include "mainwindow/WindowKeys.h"
#include "settings/Preferences.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace orbivane {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("MazeCodeCommands", text);
}

} // namespace

MazeCodeCommands::MazeCodeCommands(QWidget& window, MazeView& view, std::function<void(const MazeCode&)> play,
                                   std::function<void()> askForCode, std::function<QDate()> today)
    : QObject(&window), view_(view), play_(std::move(play)), date_(std::move(today))
{
    AddWindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyCode(); });
    AddWindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_V), [this] { pasteCode(); });
    AddWindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_L), std::move(askForCode));
    AddWindowKey(window, QKeySequence(Qt::CTRL | Qt::Key_D), [this] { playToday(); });
    // A cancelled computation has no result to play, so finished does nothing then.
    connect(&today_, &QFutureWatcher<MazeCode>::finished, this, [this] {
        if (today_.isCanceled())
            return;
        play_(today_.result());
        // day_ is the date taken when the computation started, so the notice names the day the
        // maze was made for even if the clock has moved on since.
        view_.showNotice(translated(QT_TRANSLATE_NOOP("MazeCodeCommands", "Le labyrinthe du jour : %1")).arg(day_.toString(QStringLiteral("dd/MM/yyyy"))));
    });
}

void MazeCodeCommands::copyCode()
{
    const auto code = view_.session().code();
    // A maze still being drawn is not copied either.
    if (!code || view_.run().active())
        return; // nothing drawn yet to name
    const QString text = QString::fromStdString(MazeCodeText(*code));
    QGuiApplication::clipboard()->setText(text);
    view_.showNotice(translated(QT_TRANSLATE_NOOP("MazeCodeCommands", "Code copié : %1")).arg(text));
}

void MazeCodeCommands::pasteCode()
{
    // Only the start of the clipboard text is read; an empty clipboard gives the Empty problem,
    // whose empty text falls back to the message below.
    const MazeCodeReading reading = ReadMazeCode(QGuiApplication::clipboard()->text());
    if (reading.code) {
        play_(*reading.code);
        return;
    }
    const QString why = MazeCodeProblemText(reading);
    view_.showNotice(why.isEmpty() ? translated(QT_TRANSLATE_NOOP("MazeCodeCommands", "Pas de code de labyrinthe à coller")) : why);
}

void MazeCodeCommands::playToday()
{
    // The running check makes a second press while computing do nothing.
    if (today_.isRunning())
        return;
    // Everything the worker needs is read here on the window's thread and copied into the lambda
    // by [=], so the worker touches neither the view nor the preferences.
    const MazeStyle style = view_.kit().style();
    day_ = date_();
    // The day is passed in ISO form, yyyy-MM-dd.
    const std::string date = day_.toString(Qt::ISODate).toStdString();
    // The preference defaults are used, not the player's own cell size and hedge thickness, so the
    // day's maze does not depend on local settings.
    const double cell = Preferences::range(Setting::CellSize).defaultValue;
    const double thickness = Preferences::range(Setting::HedgeThickness).defaultValue;
    today_.setFuture(
        QtConcurrent::run([=] { return DailyMazeCode(style, date, cell, thickness, DefaultChooserWorkers()); }));
}

} // namespace orbivane
