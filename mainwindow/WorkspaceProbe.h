#pragma once

class QWidget;

namespace orbivane {

// Tells a window that the window manager only hid, because the user went to another
// workspace, from one the user minimised: both reach the program as "minimised".
class WorkspaceProbe {
public:
    virtual ~WorkspaceProbe() = default;
    // True only when the window surely belongs to a workspace other than the one shown.
    virtual bool onAnotherWorkspace(const QWidget& window) const = 0;
};

// For a platform that cannot tell: every hidden window counts as minimised.
class NoWorkspaceProbe final : public WorkspaceProbe {
public:
    bool onAnotherWorkspace(const QWidget&) const override { return false; }
};

} // namespace orbivane
