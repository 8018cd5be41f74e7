// Orbivane: the start window, the second-copy question, then the main window.
#include "windows/CommandLine.h"
#include "windows/Demarrer.h"
#include "mainwindow/FenPrin.h"
#include "widgets/General.h"
#include "windows/InstanceLock.h"
#include "translations/Translations.h"
#include "windows/SecondCopyQuestion.h"
#include "windows/SecondaryWindowOpener.h"
#include "windows/SignalCloser.h"
#include "sound/SdlSoundPlayer.h"
#include "maze/MazeChooser.h"
#include "maze/SecondsClock.h"
#include "settings/SettingsStore.h"
#include "mainwindow/X11WorkspaceProbe.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <memory>

namespace {

// Closes every window, newest first, as the close command does once the main window is there.
void closeAllWindows()
{
    // The list is a copy, so windows that close during the loop do not change what is walked.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->isVisible())
            (*it)->close();
    // Quits the event loop even when no window was visible or one stayed open, so exec returns and
    // main can finish.
    QCoreApplication::quit();
}

int run(int argc, char** argv, const orbivane::CommandLine& line)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbivane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ORBIVANE_APP_ID));
    orbivane::LoadGameTranslations(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/orbivane.svg")));

    // Declared before the closer so its callback can tell whether the main window exists yet; it
    // stays empty until the start window calls back.
    std::unique_ptr<orbivane::FenPrin> mainWindow;
    // Before the main window exists, a signal closes whatever is open instead, such as the
    // second-copy question or the start window.
    const orbivane::SignalCloser closer([&mainWindow] {
        if (mainWindow)
            mainWindow->closeProgram();
        else
            closeAllWindows();
    });

    orbivane::InstanceLock lock;
    // Only when another copy holds the lock is the user asked; declining returns 0 before any
    // window is shown.
    if (!lock.acquire() && !orbivane::ConfirmSecondCopy())
        return 0;
    // Returning here still lets main end the process as the signal would.
    if (orbivane::SignalCloser::receivedSignal() != 0)
        return 0; // ended while the question was asked

    orbivane::SettingsStore store;
    orbivane::General general;
    orbivane::SystemSecondsClock clock;
    orbivane::SdlSoundPlayer sounds;
    // The main window is built only when the start window calls back, and it borrows the store,
    // general, clock and sounds by reference.
    orbivane::Demarrer start([&](orbivane::Demarrer& startWindow) {
        mainWindow = std::make_unique<orbivane::FenPrin>(store, general, clock, sounds);
        mainWindow->setWorkspaceProbe(orbivane::X11WorkspaceProbe::forThisPlatform());
        mainWindow->mazeView().setChooserWorkers(orbivane::DefaultChooserWorkers());
        mainWindow->setWindowOpener(orbivane::SecondaryWindowOpener(*mainWindow, store, general));
        // A maze named on the command line is used instead of taking up the kept walk.
        if (line.maze)
            mainWindow->setFirstMaze(*line.maze);
        else
            mainWindow->takeUpKeptWalk();
        mainWindow->load(&startWindow);
    });
    start.show();
    const int status = QApplication::exec();
    // Being declared before them, it would otherwise be destroyed after them.
    mainWindow.reset(); // before the sounds and the store it uses
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // Answered before the application exists, so they work without a display.
    const orbivane::CommandLine line = orbivane::ReadCommandLine({argv + 1, argv + argc}, ORBIVANE_VERSION);
    // A reply ends with status 0 and an error with status 2, without starting the application.
    if (line.reply) {
        std::fputs(line.reply->c_str(), stdout);
        return 0;
    }
    if (line.error) {
        std::fputs(line.error->c_str(), stderr);
        return 2;
    }
    const int status = run(argc, argv, line);
    // Runs after run returns, so every window and the application are already gone.
    orbivane::SignalCloser::endAsSignalled();
    return status;
}
