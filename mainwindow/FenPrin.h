#pragma once

#include "mainwindow/ColourChooser.h"
#include "widgets/ColourRoles.h"
#include "mainwindow/FenPrinControls.h"
#include "widgets/General.h"
#include "settings/MazeParameters.h"
#include "mainwindow/MazeView.h"
#include "mainwindow/SecondaryWindows.h"
#include "settings/SettingsStore.h"
#include "mainwindow/WindowLayouts.h"
#include "mainwindow/WorkspaceProbe.h"
#include "maze/SecondsClock.h"
#include "panel/ZibPanelHost.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundSwitch.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace orbivane {

// The main window: a borderless frame of gradient buttons around the maze picture, the
// command column and three pop-up menus. The picture is its MazeView; the window steers it
// from its commands, its size and its keys.
class PlayerAids;
class MazeCodeCommands;
class CommandFocus;

class FenPrin : public QWidget, public zibpanel::ZibPanelHost {
    Q_OBJECT

public:
    FenPrin(SettingsStore& store, General& general, SecondsClock& clock, SoundPlayer& sounds, QWidget* parent = nullptr);
    ~FenPrin() override;

    // The start-up sequence: settings, colours, captions, depth and size, then show. Closes
    // the start window first.
    void load(QWidget* startWindow = nullptr);

    // Closes every window of the program, newest first, as the close command does.
    void closeProgram();

    // How the window tells a switch to another workspace from a minimise; by default it cannot.
    void setWorkspaceProbe(std::unique_ptr<WorkspaceProbe> probe);

    // The interface colours onto the window's parts.
    void ProcCoulDefUtil();
    // Lets the user pick the colour of the slot being edited; a cancel keeps the colour.
    void ProcChangeCoul();
    // After the maze view's divisors changed (and with them its palette): the picture drawn
    // again from phase 0 with the same maze, and the divisors stored.
    void ChangeCouleur();
    // The chooser the colour commands open; the toolkit's colour dialog by default.
    void setColourChooser(std::unique_ptr<ColourChooser> chooser);
    void HidePopUps();
    void ToggleWindowSize();
    // Runs after every size change: a usable size asks for a new maze, a window too small
    // (or minimised) stops the drawing.
    void runResizeHandler();
    // What every repaint the program asks for does: restart the drawing run from phase 0.
    void paintHandler();

    // The first maze is the code's rather than one chosen from the clock; call before load().
    void setFirstMaze(const MazeCode& code);
    // The walk kept at the last close is the first maze, taken up where it was left; a damaged
    // one is said on stderr, forgotten, and a new maze is made. Call before load().
    void takeUpKeptWalk();
    // The maze of a code, in its style (which becomes the style chosen), drawn at its own grid.
    void playCode(const MazeCode& code);

    // The sizes the maze is drawn with.
    MazeParameters mazeParameters() const;
    // New sizes from the parameters dialog: a new passage width makes a new maze with a fresh
    // seed, a new thickness or height draws the same maze again, no change draws nothing.
    void applyParameters(const MazeParameterChange& change);
    // What opens the parameters, help and about windows; without one their commands only
    // close the menus.
    void setWindowOpener(WindowOpener opener);

    // The maze takes the keyboard focus, as after a menu closes.
    void focusMaze();
    // Once the window is gone the maze takes the keys again, whatever had the focus before.
    void focusMazeAfter(QWidget& window);

    MazeView& mazeView() { return *view_; }
    MazeCodeCommands& mazeCodes() { return *codes_; }
    const MazeView& mazeView() const { return *view_; }
    const FenPrinControls& controls() const { return c_; }
    bool largeLayoutApplied() const { return largeApplied_; }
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
    void readInterfaceColours();
    void readTooltips();
    void readSounds();
    void readMazeValues();
    void applyDepth();
    void markPreset();
    void captionPresets(std::size_t marked);
    void choosePreset(std::size_t preset);
    void changeInterfaceColour(InterfaceColour colour);
    void resetInterfaceColours();
    std::optional<std::uint32_t> pickColour(std::uint32_t start);
    void showWindowBackInPicture();
    void connectColourCommands();
    void setStyleCaptions();
    void applyStoredSize();
    void applyLayout(const FrameLayout& layout);
    void toggleMenu(zibpanel::ZibPanel* menu, int smallTop, int largeTop);
    // Esc: out of a menu to its button, then every menu closed.
    void escape();
    void chooseStyle(int index);
    void newMaze();
    void switchTooltips();
    void changeSize();
    void uninstall();
    void depthChanged(int value);
    void depthDragged(int value);
    void erasePath();
    void showSolution();
    void switchSounds();
    void open(SecondaryWindow window);
    std::string freshSeed();
    // The style shown marked in the menu and stored.
    void keepStyleShown();
    // The walk going on kept in the store for the next start, or the store's kept walk forgotten.
    void keepWalk();
    void showSoundPicture();
    Rgb windowBack() const;

    SettingsStore& store_;
    General& general_;
    SecondsClock& clock_;
    SoundSwitch sounds_;
    MazeView* view_;
    FenPrinControls c_;
    ColourRoles roles_;

    std::unique_ptr<ColourChooser> chooser_;
    // The colour the chooser gave last in this run: the next choice starts from it.
    std::optional<std::uint32_t> lastPicked_;
    bool choosing_ = false;
    // The background the maze picture is drawn on, once the window has set it.
    std::optional<Rgb> pictureBack_;

    bool sizeToggleLarge_ = false;
    bool largeApplied_ = false;

    std::unique_ptr<WorkspaceProbe> workspace_ = std::make_unique<NoWorkspaceProbe>();
    bool hiddenByWorkspace_ = false;
    PlayerAids* aids_ = nullptr;
    MazeCodeCommands* codes_ = nullptr;
    CommandFocus* focus_ = nullptr;
    // What the first maze is instead of one chosen from the clock.
    std::optional<std::variant<MazeCode, SavedWalk>> firstMaze_;
    // A repeat of a held key stamped before this was sent while a clip held the window.
    quint64 repeatsHeldUntil_ = 0;
    // The walk key that last bumped into a hedge: held, it does not bump again.
    int bumpedKey_ = 0;

    WindowOpener opener_;
};

} // namespace orbivane
