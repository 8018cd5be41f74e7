#pragma once

#include "mainwindow/SecondaryWindows.h"

#include <QString>

namespace orbivane {

class FenPrin;
struct General;
class SettingsStore;

// Builds the parameters, help, about, records or maze code window afresh each time a command of the
// main window asks for one, and shows it modally over the main window.
class SecondaryWindowOpener {
public:
    // The web address the about window offers, as the build was configured.
    static QString siteAddress();

    SecondaryWindowOpener(FenPrin& mainWindow, SettingsStore& store, const General& general);

    void operator()(SecondaryWindow window) const;

private:
    FenPrin* mainWindow_;
    SettingsStore* store_;
    const General* general_;
};

} // namespace orbivane
