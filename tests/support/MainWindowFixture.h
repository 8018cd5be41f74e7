#pragma once

#include "mainwindow/FenPrin.h"
#include "tests/support/RecordingSoundPlayer.h"
#include "tests/support/SteppingClock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace orbivane::testing_support {

// A main window on a store in a temporary folder, with a stepping clock and a sound player
// that only records.
class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    // Starts the window on the store as it is, and waits for its first maze.
    FenPrin& start()
    {
        window = std::make_unique<FenPrin>(*store, general, clock, sounds);
        window->load();
        waitForMaze();
        return *window;
    }

    // Lets pending events run, then the drawing run to its end without waiting for its timer.
    bool waitForMaze() const
    {
        for (int round = 0; round < 100; ++round) {
            QCoreApplication::processEvents();
            window->mazeView().finishDrawingRun();
            if (run().phase() == Phase::Finished && !run().active() && !window->mazeView().timerActive())
                return true;
        }
        return false;
    }

    const Maze& maze() const { return window->mazeView().state().Maze; }
    const HedgeSettings& settings() const { return window->mazeView().state().Settings; }
    const WalkState& walk() const { return window->mazeView().walk(); }
    const DrawingRun& run() const { return window->mazeView().run(); }
    const FenPrinControls& c() const { return window->controls(); }
    QString stored(Setting setting) const { return SettingsStore(path()).text(setting); }
    QString path() const { return dir.filePath(QStringLiteral("Orbivane.ini")); }
    bool hasKey(const char* key) const { return QSettings(path(), QSettings::IniFormat).contains(QString::fromUtf8(key)); }

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store = std::make_unique<SettingsStore>(path());
    General general;
    SteppingClock clock;
    RecordingSoundPlayer sounds;
    std::unique_ptr<FenPrin> window;
};

} // namespace orbivane::testing_support
