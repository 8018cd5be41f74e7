/*
 * The main window builds its MazeView and its controls, then wires each button, menu item, key and
 * the depth bar to a handler that steers the view and writes the change to the settings store.
 * load() runs the start-up in a fixed order, because later steps read what earlier ones set. Walk
 * keys go through keyPressEvent to the view only while the maze has the focus. Closing always goes
 * through closeProgram, which keeps the walk for the next start before any window closes. The
 * colour commands are defined in FenPrinColours.cpp on the same class.
 */
#include "mainwindow/FenPrin.h"

#include "widgets/CommandPictures.h"
#include "mainwindow/CommandFocus.h"
#include "mainwindow/CommandShortcuts.h"
#include "mainwindow/DialogColourChooser.h"
#include "mainwindow/DisplaySync.h"
#include "mainwindow/KeyCodes.h"
#include "mainwindow/MazeCodeCommands.h"
#include "mainwindow/MenuMark.h"
#include "mainwindow/PlayerAids.h"
#include "mainwindow/StyleMenu.h"
#include "mainwindow/WindowKeys.h"
#include "widgets/ModalWindows.h"
#include "widgets/WindowAccessible.h"
#include "settings/Preferences.h"
#include "settings/SavedWalkStore.h"
#include "settings/SettingValues.h"
#include "widgets/TooltipSwitch.h"
#include "widgets/WindowMover.h"
#include "maze/SeedText.h"
#include "panel/ZibColors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace orbivane {

namespace {

// The tooltip switch's caption; readTooltips and switchTooltips add MenuMark to it while tooltips
// are on.
QString tooltipsCaption()
{
    return FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Affichage des info-bulles"));
}

// Sorts the controls by the colour role ApplyColourRoles gives them. The three pop-ups are listed
// both as panels and as menus, so they take both kinds of colour.
ColourRoles mainWindowRoles(QWidget& window, const FenPrinControls& c)
{
    ColourRoles r;
    r.window = &window;
    r.windowButtons = {c.CmdDeplaceFen, c.CmdReduire, c.CmdFermer};
    r.startFirstPieces = {c.Forme1, c.Forme4, c.Forme7};
    r.endFirstPieces = {c.Forme3, c.Forme5, c.Forme6};
    r.panels = {c.Forme2, c.PopUpInfos, c.PopUpCoulLab, c.PopUpStyle};
    r.menus = {c.PopUpInfos, c.PopUpCoulLab, c.PopUpStyle};
    r.items = c.menuItems();
    r.texts = {c.LblChangerCoul};
    r.lines = {c.Line1, c.Line2, c.Line3}; // Line4 of the colour menu keeps its own colour
    return r;
}

} // namespace

// The order of the steps matters: c_ must exist before roles_, the connections, focus_ and the
// geometry read below; focus_ must exist before the Esc and F10 keys, which call it.
FenPrin::FenPrin(SettingsStore& store, General& general, SecondsClock& clock, SoundPlayer& sounds, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), store_(store), general_(general), clock_(clock),
      sounds_(sounds)
{
    MakeWindowsAccessible(staticMetaObject.className(), QAccessible::Window);
    setObjectName(QStringLiteral("FenPrin"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(1000, 750);
    // The geometry callback reads Forme1, Forme6 and Forme7 from c_, which BuildFenPrinControls
    // sets only a few lines below.
    view_ = new MazeView(clock, sounds_, [this] { return drawingGeometry(); }, this);
    view_->setGeometry(rect());
    // A clip holds the window until it ends: what has been drawn goes to the screen first.
    sounds_.setBeforeClip([this] {
        view_->showNow();
        SyncWithDisplay();
    });
    c_ = BuildFenPrinControls(*this, this);
    roles_ = mainWindowRoles(*this, c_);
    chooser_ = std::make_unique<DialogColourChooser>();
    view_->lower(); // under the frame, the column and the menus
    // While a drawing run goes on, erasing the walk and showing the solution are disabled;
    // runFinished enables them again.
    connect(view_, &MazeView::runStarted, this, [this] {
        c_.CmdEffacer->setEnabled(false);
        c_.CmdSolution->setEnabled(false);
    });
    connect(view_, &MazeView::runFinished, this, [this] {
        c_.CmdEffacer->setEnabled(true);
        c_.CmdSolution->setEnabled(true);
    });
    connectCommands();
    connectMenus();
    connectColourCommands();
    focus_ = new CommandFocus(*this, c_, *view_);
    c_.Forme2->setAccessibleName(FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "Commandes")));
    // Esc runs escape(), which moves the focus out of a menu and then closes every pop-up.
    InstallCommandShortcuts(*this, c_, [this] { escape(); });
    AddWindowKey(*this, QKeySequence(Qt::Key_F10), [this] { focus_->focusFirstCommand(); });
    aids_ = new PlayerAids(*this, *view_, store_, *c_.CmdNouveau, [this] {
        HidePopUps();
        open(SecondaryWindow::Records);
    });
    codes_ = new MazeCodeCommands(*this, *view_, [this](const MazeCode& code) { playCode(code); }, [this] {
        HidePopUps();
        open(SecondaryWindow::MazeCode);
    });
    // The view's first row below Forme3 counts as uncovered: a Forme3 whose bottom row is 29 gives
    // 30.
    view_->setCoveredTop(c_.Forme3->geometry().bottom() + 1);
    // Dragging the title button moves the whole borderless window.
    new WindowMover(*c_.CmdDeplaceFen, *this);
}

FenPrin::~FenPrin() = default;

// --- start-up ---------------------------------------------------------------------------

void FenPrin::load(QWidget* startWindow)
{
    // Each step relies on the ones before it: the colours are read before ProcCoulDefUtil applies
    // them, the divisors before markPreset compares them, and the perspective before applyDepth
    // clamps it. The window is shown last.
    general_.AppTitle = QStringLiteral("Orbivane");
    setWindowTitle(general_.AppTitle);
    c_.CmdDeplaceFen->setCaption(general_.AppTitle);
    if (startWindow)
        startWindow->close();
    readInterfaceColours();
    ProcCoulDefUtil();
    readTooltips();
    readSounds();
    aids_->load();
    readMazeValues();
    applyDepth();
    markPreset();
    setStyleCaptions();
    applyStoredSize();

    show();
}

void FenPrin::readTooltips()
{
    // Both the stored text and its flag are kept, so switchTooltips can write them back in step.
    general_.TooltipSetting = store_.text(Setting::Tooltips);
    general_.TooltipsOn = store_.flag(Setting::Tooltips);
    c_.CmdBulAide->setCaption(general_.TooltipsOn ? tooltipsCaption() + MenuMark : tooltipsCaption());
}

void FenPrin::readSounds()
{
    sounds_.setOn(store_.flag(Setting::Sounds));
    showSoundPicture();
}

void FenPrin::showSoundPicture()
{
    const bool on = sounds_.isOn();
    // On shows the button's down picture, off its disabled one; the hover picture follows the same
    // state.
    c_.CmdSons->setPicture(on ? c_.CmdSons->downPicture() : c_.CmdSons->disabledPicture());
    c_.CmdSons->setHoverPicture(CommandPicture(on ? QStringLiteral("soundon-hover") : QStringLiteral("soundoff-hover")));
}

void FenPrin::readMazeValues()
{
    HedgeSettings& m = view_->settings();
    // The three ramp divisors come from the store as reals; markPreset later finds which preset
    // they match.
    view_->setDivisors({store_.real(Setting::RampDivR), store_.real(Setting::RampDivG), store_.real(Setting::RampDivB)});
    const MazeParameters sizes = Preferences(store_).mazeParameters();
    m.HedgeHeight = sizes.HedgeHeight;
    m.HedgeThickness = sizes.HedgeThickness;
    m.CellSize = sizes.CellSize;
    // A stored style text the menu cannot read falls back to the style setting's default text.
    view_->setStyle(StyleMenu::fromStoredText(store_.text(Setting::Style), SettingsStore::defaultText(Setting::Style)).style());
    // Taken as stored, out of range included; applyDepth brings it into the bar's range.
    m.PerspectiveValue = store_.integer(Setting::Perspective);
}

void FenPrin::applyDepth()
{
    // The bar limits the stored value to 30..60; a value other than the design position runs
    // the change handler, which stores it back.
    HedgeSettings& m = view_->settings();
    c_.VScroll1->setValue(m.PerspectiveValue);
    // Reads the clamped value back: a stored 80 becomes 60 on the bar and in the settings.
    m.PerspectiveValue = static_cast<std::int16_t>(c_.VScroll1->value());
}

void FenPrin::setStyleCaptions()
{
    StyleMenu(c_.CmdStyleItem).mark(view_->kit());
}

// --- colours ----------------------------------------------------------------------------

// --- hedge colour -----------------------------------------------------------------------

// --- sizes ------------------------------------------------------------------------------

void FenPrin::setFirstMaze(const MazeCode& code)
{
    firstMaze_ = code;
}

void FenPrin::takeUpKeptWalk()
{
    // The kept walk is read as a walk or as a message; any other alternative leaves firstMaze_
    // unset, so the clock chooses the first maze.
    auto kept = SavedWalkStore(store_).read();
    if (auto* walk = std::get_if<SavedWalk>(&kept)) {
        firstMaze_ = *walk;
    } else if (auto* problem = std::get_if<std::string>(&kept)) {
        std::fprintf(stderr, "orbivane: %s; a new maze is made\n", problem->c_str());
        // Cleared so the damaged walk is not read again at the next start.
        SavedWalkStore(store_).clear();
    }
}

void FenPrin::playCode(const MazeCode& code)
{
    // Once closing has begun, a code plays nothing.
    if (view_->run().closing())
        return;
    HidePopUps();
    view_->hideSolution();
    view_->playCode(code);
    // The code's style becomes the chosen style, so the menu mark and the stored style follow it.
    keepStyleShown();
}

void FenPrin::keepStyleShown()
{
    StyleMenu(c_.CmdStyleItem).mark(view_->kit());
    store_.setText(Setting::Style, StyleMenu::storedText(view_->kit()));
}

void FenPrin::keepWalk()
{
    SavedWalkStore kept(store_);
    // With no walk to keep, the one kept from an earlier close is dropped, so the next start does
    // not take it up.
    if (const auto walk = view_->session().walkToKeep())
        kept.write(*walk);
    else
        kept.clear();
}

std::string FenPrin::freshSeed()
{
    // The seed depends only on the clock's seconds since midnight, so two requests within the same
    // second can give the same seed.
    return SeedFromSeconds(static_cast<float>(clock_.secondsSinceMidnight()));
}

// --- drawing ----------------------------------------------------------------------------

void FenPrin::paintHandler()
{
    // Any repaint request restarts the run from phase 0, unless the window is closing.
    if (view_->run().closing())
        return;
    view_->restartRun();
}

MazeParameters FenPrin::mazeParameters() const
{
    // Built in the order CellSize, thickness, height, which MazeParameters must follow.
    const HedgeSettings& s = view_->state().Settings;
    return {s.CellSize, s.HedgeThickness, s.HedgeHeight};
}

void FenPrin::applyParameters(const MazeParameterChange& change)
{
    HedgeSettings& s = view_->settings();
    // value_or keeps each size that the change leaves unset.
    s.HedgeThickness = change.HedgeThickness.value_or(s.HedgeThickness);
    s.HedgeHeight = change.HedgeHeight.value_or(s.HedgeHeight);
    // A new passage width returns early: the new maze is drawn anyway, so no repaint is asked for.
    if (change.CellSize) {
        s.CellSize = *change.CellSize;
        view_->requestNewMaze(freshSeed()); // a new seed, no solution shown, no walk end
        return;
    }
    // Without any set size, nothing is drawn again.
    if (change.HedgeThickness || change.HedgeHeight)
        paintHandler();
}

WindowGeometry FenPrin::drawingGeometry() const
{
    // Passed in the order width, height, Forme1's width, Forme6's height, Forme7's height.
    return {width(), height(), c_.Forme1->width(), c_.Forme6->height(), c_.Forme7->height()};
}

void FenPrin::focusMaze()
{
    focus_->focusMaze();
}

void FenPrin::focusMazeAfter(QWidget& window)
{
    // Tied to the focus keeper, so a window destroyed with the main window calls nothing.
    connect(&window, &QObject::destroyed, focus_, [focus = focus_] { focus->focusMaze(); });
}

void FenPrin::escape()
{
    // The focus moves first, so it leaves a menu before that menu is hidden.
    focus_->escape();
    HidePopUps();
}

void FenPrin::keyPressEvent(QKeyEvent* event)
{
    // The maze takes no key while the colour chooser is open, nor while a command has the focus.
    if (choosing_ || !focus_->mazeHasFocus()) {
        event->ignore();
        return;
    }
    // A key with no walk meaning gives 0 and is passed on as Ignored.
    const int key = VirtualKeyFromQt(event->key(), event->modifiers());
    // A repeat is dropped when it was stamped before the previous key's handling ended. For
    // example, a key stamped at 1000 whose step took 400 ms sets the limit to 1400, so repeats
    // stamped earlier are dropped. A repeat of the key that last bumped is also dropped.
    if (key != 0 && event->isAutoRepeat() && (event->timestamp() < repeatsHeldUntil_ || key == bumpedKey_)) {
        event->accept(); // queued while a clip played, or held against a hedge: one step per clip, one bump
        return;
    }
    QElapsedTimer handling;
    handling.start();
    // Steps counted before the key, so a consumed key that added no step counts as a bump.
    const int stepsBefore = view_->session().counts().steps;
    const KeyOutcome outcome = key == 0 ? KeyOutcome::Ignored : view_->walkKey(key);
    // Event timestamps are milliseconds, as is the elapsed time, so the limit is the time the
    // handling ended.
    repeatsHeldUntil_ = event->timestamp() + static_cast<quint64>(handling.elapsed());
    const bool bumped = outcome == KeyOutcome::Consumed && view_->session().counts().steps == stepsBefore;
    // Any key that is not a bump clears the mark, so the next bump of that key is heard again.
    bumpedKey_ = bumped ? key : 0;
    if (outcome == KeyOutcome::Ignored) {
        // The base class passes the key on, so the window shortcuts and the parent can still act
        // on it.
        QWidget::keyPressEvent(event);
        return;
    }
    if (outcome == KeyOutcome::Beep)
        QApplication::beep();
    event->accept();
}

void FenPrin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    focusMaze(); // the walk keys reach the window through the maze
}

void FenPrin::erasePath()
{
    HidePopUps();
    view_->eraseWalk();
}

void FenPrin::showSolution()
{
    HidePopUps();
    view_->showSolution();
}

void FenPrin::switchSounds()
{
    HidePopUps();
    // The sound picture and the stored flag both read the new state after the switch.
    sounds_.setOn(!sounds_.isOn());
    showSoundPicture();
    store_.setFlag(Setting::Sounds, sounds_.isOn());
}

// --- depth ------------------------------------------------------------------------------

void FenPrin::depthChanged(int value)
{
    if (BlockedByModalWindow(*c_.VScroll1)) { // set by an assistive tool behind a modal window
        // Blocked so that putting the old value back does not run this handler again.
        const QSignalBlocker quiet(c_.VScroll1);
        c_.VScroll1->setValue(view_->state().Settings.PerspectiveValue);
        return;
    }
    HidePopUps();
    // Only when no run is going on is the drawing restarted here; the stored depth is written in
    // both cases.
    view_->setDepth(value);
    if (!view_->run().active())
        paintHandler();
    store_.setInteger(Setting::Perspective, static_cast<std::int16_t>(value));
}

void FenPrin::depthDragged(int value)
{
    HidePopUps();
    // While dragging, the live depth reaches the view only during a run; the value is stored in
    // any case.
    if (view_->run().active())
        view_->setDepth(value);
    store_.setInteger(Setting::Perspective, static_cast<std::int16_t>(value));
}

// --- commands and menus -----------------------------------------------------------------

void FenPrin::HidePopUps()
{
    // Hides all three pop-ups; menu commands call it before acting.
    c_.PopUpCoulLab->hide();
    c_.PopUpStyle->hide();
    c_.PopUpInfos->hide();
}

void FenPrin::toggleMenu(zibpanel::ZibPanel* menu, int smallTop, int largeTop)
{
    // A click on an open menu's button closes every menu rather than only that one.
    if (menu->isVisible()) {
        HidePopUps();
        return;
    }
    // Menus share the same left edge; the top depends on which layout is applied.
    menu->move(MenuLeft, largeApplied_ ? largeTop : smallTop);
    menu->show();
    menu->raise();
    // The focus keeper is told, so the keys can move into the opened menu.
    focus_->menuOpened(*menu);
}

void FenPrin::chooseStyle(int index)
{
    // The index is the item's place in CmdStyleItem, as set up in connectMenus.
    view_->setStyle(StyleMenu::kitAt(static_cast<std::size_t>(index)).style());
    view_->hideSolution();
    c_.PopUpStyle->hide();
    // runResizeHandler asks for a new maze when the size is usable, so a new style also makes a
    // new maze.
    runResizeHandler();
    keepStyleShown();
}

void FenPrin::newMaze()
{
    view_->hideSolution();
    HidePopUps();
    // A new maze is made by the same path a resize takes.
    runResizeHandler();
}

void FenPrin::switchTooltips()
{
    c_.PopUpInfos->hide();
    general_.TooltipsOn = !general_.TooltipsOn;
    // The text form is rebuilt from the flag, so both stay in step with the caption and the store.
    general_.TooltipSetting = setting_text::fromFlag(general_.TooltipsOn);
    c_.CmdBulAide->setCaption(general_.TooltipsOn ? tooltipsCaption() + MenuMark : tooltipsCaption());
    store_.setFlag(Setting::Tooltips, general_.TooltipsOn);
}

void FenPrin::uninstall()
{
    c_.PopUpInfos->hide();
    QMessageBox question(QMessageBox::Critical, FenPrinText(QT_TRANSLATE_NOOP("FenPrin", "DÉSINSTALLATION")),
                         FenPrinText(QT_TRANSLATE_NOOP("FenPrin",
                                                       "Cette opération ne devrait être effectuée que si vous souhaitez "
                                                       "désinstaller le programme.\nEtes-vous sûr(e) de vouloir supprimer "
                                                       "la clé d'enregistrement des données d'initialisation dans la base "
                                                       "du Registre ?")),
                         QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so Enter alone deletes nothing.
    question.setDefaultButton(QMessageBox::No);
    // Only Yes removes every stored setting; the program keeps running with its current values.
    if (question.exec() == QMessageBox::Yes)
        store_.DeleteAllSettings();
}

void FenPrin::closeProgram()
{
    // The loop below also closes this window; closeEvent accepts it only once run().closing()
    // holds.
    if (!view_->run().closing())
        keepWalk(); // once, while the walk is still there
    view_->close();
    // Every window closes, newest first; the program ends with the last one.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Walks the list backwards and closes only the visible windows.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->isVisible())
            (*it)->close();
}

void FenPrin::closeEvent(QCloseEvent* event)
{
    // A close from the window system is refused and turned into closeProgram, so the walk is kept
    // the same way.
    if (!view_->run().closing()) {
        event->ignore();
        closeProgram(); // closed by the window system: the same as the close button
        return;
    }
    event->accept();
}

void FenPrin::connectCommands()
{
    connect(c_.CmdNouveau, &ZibBttn::Click, this, &FenPrin::newMaze);
    connect(c_.CmdReduire, &ZibBttn::Click, this, &QWidget::showMinimized);
    connect(c_.CmdFermer, &ZibBttn::Click, this, &FenPrin::closeProgram);
    connect(c_.CmdEffacer, &ZibBttn::Click, this, &FenPrin::erasePath);
    connect(c_.CmdSolution, &ZibBttn::Click, this, &FenPrin::showSolution);
    connect(c_.CmdSons, &ZibBttn::Click, this, &FenPrin::switchSounds);
    connect(c_.CmdParam, &ZibBttn::Click, this, [this] {
        HidePopUps();
        open(SecondaryWindow::Parameters);
    });
    connect(c_.CmdAide, &ZibBttn::Click, this, [this] {
        HidePopUps();
        open(SecondaryWindow::Help);
    });
    connect(c_.VScroll1, &QScrollBar::valueChanged, this, &FenPrin::depthChanged);
    connect(c_.VScroll1, &QScrollBar::sliderMoved, this, &FenPrin::depthDragged);
    // Each button gets its tooltip text, shown or hidden with the general tooltip switch.
    for (const auto& [b, text] : c_.tooltips())
        FollowTooltipSwitch(*b, text, general_);
}

void FenPrin::connectMenus()
{
    // Each menu button toggles its own menu, placed at the top for the small or the large layout.
    connect(c_.CmdStyle, &ZibBttn::Click, this, [this] { toggleMenu(c_.PopUpStyle, SmallLayout.popUpStyleTop, LargeLayout.popUpStyleTop); });
    connect(c_.CmdCoulLaby, &ZibBttn::Click, this,
            [this] { toggleMenu(c_.PopUpCoulLab, SmallLayout.popUpCoulLabTop, LargeLayout.popUpCoulLabTop); });
    connect(c_.CmdApropos, &ZibBttn::Click, this, [this] { toggleMenu(c_.PopUpInfos, SmallLayout.popUpInfosTop, LargeLayout.popUpInfosTop); });
    for (std::size_t i = 0; i < c_.CmdStyleItem.size(); ++i)
        connect(c_.CmdStyleItem[i], &ZibBttn::Click, this, [this, i] { chooseStyle(static_cast<int>(i)); });
    connect(c_.CmdBulAide, &ZibBttn::Click, this, &FenPrin::switchTooltips);
    connect(c_.CmdChangeTaille, &ZibBttn::Click, this, &FenPrin::changeSize);
    connect(c_.CmdSupprCle, &ZibBttn::Click, this, &FenPrin::uninstall);
    // The close items hide their menu directly, without going through HidePopUps.
    auto hides = [](ZibBttn* item, zibpanel::ZibPanel* menu) { QObject::connect(item, &ZibBttn::Click, menu, &QWidget::hide); };
    hides(c_.CmdFerMnu, c_.PopUpInfos);
    hides(c_.CmdFerMnuCoulLab, c_.PopUpCoulLab);
    connect(c_.CmdApropos2, &ZibBttn::Click, this, [this] {
        c_.PopUpInfos->hide();
        open(SecondaryWindow::About);
    });
}

void FenPrin::setWindowOpener(WindowOpener opener)
{
    opener_ = std::move(opener);
}

void FenPrin::open(SecondaryWindow window)
{
    // Without an opener, the commands have only hidden the menus.
    if (opener_)
        opener_(window);
}

std::optional<QString> FenPrin::toolTipFor(const zibpanel::ZibPanel& panel) const
{
    // The panels' tooltips live on the panels themselves.
    return panel.toolTip();
}

bool FenPrin::setToolTipFor(zibpanel::ZibPanel& panel, const QString& text)
{
    panel.setToolTip(text);
    // Setting a tooltip always reports success.
    return true;
}

} // namespace orbivane
