/*
 * Builds the requested secondary window on the heap, with the main window as its owner, and shows
 * it.
 */
#include "windows/SecondaryWindowOpener.h"

#include "mainwindow/FenPrin.h"
#include "windows/Apropos.h"
#include "windows/FenAide.h"
#include "windows/FenParam.h"
#include "windows/MazeCodeWindow.h"
#include "windows/RecordsWindow.h"

namespace orbivane {

QString SecondaryWindowOpener::siteAddress()
{
    return QString::fromUtf8(ORBIVANE_SITE_ADDRESS);
}

SecondaryWindowOpener::SecondaryWindowOpener(FenPrin& mainWindow, SettingsStore& store, const General& general)
    : mainWindow_(&mainWindow), store_(&store), general_(&general)
{
}

void SecondaryWindowOpener::operator()(SecondaryWindow window) const
{
    FramedWindow* opened = nullptr;
    switch (window) {
    case SecondaryWindow::Parameters:
        // The callback captures the main window pointer rather than the opener, so it does not
        // depend on the opener's lifetime. It applies the change and then reports the sizes the
        // main window actually uses.
        opened = new FenParam(*mainWindow_, Preferences(*store_), *general_,
                              [mainWindow = mainWindow_](const MazeParameterChange& change) {
                                  mainWindow->applyParameters(change);
                                  return mainWindow->mazeParameters();
                              });
        break;
    case SecondaryWindow::Help:
        opened = new FenAide(*mainWindow_, *general_);
        break;
    case SecondaryWindow::About:
        opened = new Apropos(*mainWindow_, *general_, siteAddress());
        break;
    case SecondaryWindow::Records:
        // Each opening wraps the settings store in a fresh RecordStore and Preferences, so the
        // window reads the stored values as they are now.
        opened = new RecordsWindow(*mainWindow_, *general_, RecordStore(*store_));
        break;
    case SecondaryWindow::MazeCode:
        opened = new MazeCodeWindow(*mainWindow_, *general_,
                                    [mainWindow = mainWindow_](const MazeCode& code) { mainWindow->playCode(code); });
        break;
    }
    // A value matching none of the cases leaves opened null, and nothing is shown.
    if (!opened)
        return;
    // This is arranged before the window is shown.
    mainWindow_->focusMazeAfter(*opened);
    opened->show();
}

} // namespace orbivane
