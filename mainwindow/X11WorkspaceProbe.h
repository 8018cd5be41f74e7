#pragma once

#include "mainwindow/WorkspaceProbe.h"

#include <memory>

namespace orbivane {

// Compares the window's desktop (_NET_WM_DESKTOP) with the desktop the window manager shows
// (_NET_CURRENT_DESKTOP). Without either property, or off X11, it cannot tell.
class X11WorkspaceProbe final : public WorkspaceProbe {
public:
    bool onAnotherWorkspace(const QWidget& window) const override;

    // The probe for the platform the program runs on.
    static std::unique_ptr<WorkspaceProbe> forThisPlatform();
};

} // namespace orbivane
