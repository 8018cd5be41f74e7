#pragma once

#include "mainwindow/FenPrinControls.h"
#include "mainwindow/General.h"
#include "mainwindow/MazeView.h"
#include "mainwindow/SettingsStore.h"
#include "mainwindow/WindowLayouts.h"
#include "mainwindow/WorkspaceProbe.h"
#include "maze/SecondsClock.h"
#include "panel/ZibPanelHost.h"
#include "play/SoundPlayer.h"
#include "play/SoundSwitch.h"

#include <QWidget>

#include <memory>

namespace orbivane {

// The main window: a borderless frame of gradient buttons around the maze picture, the
// command column and three pop-up menus. The picture is its MazeView; the window steers it
// from its commands, its size and its keys.
class FenPrin : public QWidget, public zibpanel::ZibPanelHost {
    Q_OBJECT

public:
    FenPrin(SettingsStore& store, General& general, SecondsClock& clock, SoundPlayer& sounds, QWidget* parent = nullptr);
    ~FenPrin() override;

    // The start-up sequence: settings, colours, captions, depth and size, then show. Closes
    // the start window first.
    void load(QWidget* startWindow = nullptr);

    // How the window tells a switch to another workspace from a minimise; by default it cannot.
    void setWorkspaceProbe(std::unique_ptr<WorkspaceProbe> probe);

    void ProcCoulDefUtil();
    void HidePopUps();
    void ToggleWindowSize();
    // Runs after every size change: a usable size asks for a new maze, a window too small
    // (or minimised) stops the drawing.
    void runResizeHandler();
    // What every repaint the program asks for does: restart the drawing run from phase 0.
    void paintHandler();

    MazeView& mazeView() { return *view_; }
    const MazeView& mazeView() const { return *view_; }
    const FenPrinControls& controls() const { return c_; }
    bool largeLayoutApplied() const { return largeApplied_; }
    // True when the first style item is captioned "Nid d'abeilles «".
    bool honeycombSelected() const;
    bool soundOn() const { return sounds_.isOn(); }
    // The window around the drawing area.
    WindowGeometry drawingGeometry() const;

    // ZibPanelHost: the window keeps the tooltips of its panels.
    QFont ambientFont() const override { return font(); }
    std::optional<QString> toolTipFor(const zibpanel::ZibPanel& panel) const override;
    bool setToolTipFor(zibpanel::ZibPanel& panel, const QString& text) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectCommands();
    void connectMenus();
    void connectWindowMove();
    void readInterfaceColours();
    void readTooltips();
    void readSounds();
    void readMazeValues();
    void applyDepth();
    void markPreset();
    void setStyleCaptions();
    void applyStoredSize();
    void applyLayout(const FrameLayout& layout);
    void toggleMenu(zibpanel::ZibPanel* menu, int smallTop, int largeTop);
    void chooseStyle(int index);
    void newMaze();
    void switchTooltips();
    void changeSize();
    void uninstall();
    void closeProgram();
    void depthChanged(int value);
    void depthDragged(int value);
    void erasePath();
    void showSolution();
    void switchSounds();
    void showSoundPicture();
    Rgb windowBack() const;

    SettingsStore& store_;
    General& general_;
    SecondsClock& clock_;
    SoundSwitch sounds_;
    MazeView* view_;
    FenPrinControls c_;

    bool sizeToggleLarge_ = false;
    bool largeApplied_ = false;

    std::unique_ptr<WorkspaceProbe> workspace_ = std::make_unique<NoWorkspaceProbe>();
    bool hiddenByWorkspace_ = false;

    bool movingByHand_ = false;
    QPoint grabAt_;
    QPoint windowAt_;
};

} // namespace orbivane
