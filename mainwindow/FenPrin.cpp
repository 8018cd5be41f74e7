#include "mainwindow/FenPrin.h"

#include "mainwindow/CommandPictures.h"
#include "mainwindow/KeyCodes.h"
#include "mainwindow/SettingValues.h"
#include "maze/SeedText.h"
#include "panel/ZibColors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace orbivane {

namespace {

const QString Mark = QStringLiteral(" «");
const QString HoneycombMarked = QStringLiteral("Nid d'abeilles «");
const QString TooltipsCaption = QStringLiteral("Affichage des info-bulles");
const QString ToLargeCaption = QStringLiteral("Fenêtre en 1024x768");
const QString ToSmallCaption = QStringLiteral("Fenêtre en 800x600");

// The divisors of the eight hedge colour presets, in the order of their buttons.
constexpr std::array<RampDivisors, 8> PresetDivisors{{
    {2, 2, 1}, {2, 1, 1}, {1, 1, 1}, {1, 1, 3}, {1, 2, 1}, {1, 2, 4}, {1, 4, 4}, {2, 1, 3},
}};

constexpr std::array<Setting, InterfaceColourCount> ColourSettings{
    Setting::GradStart, Setting::GradEnd,    Setting::ButtonText, Setting::ButtonLight,
    Setting::OtherText, Setting::WindowBack, Setting::DisplayBack,
};

int px(int twips)
{
    return twips / static_cast<int>(TwipsPerPixel);
}

} // namespace

FenPrin::FenPrin(SettingsStore& store, General& general, SecondsClock& clock, SoundPlayer& sounds, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), store_(store), general_(general), clock_(clock),
      sounds_(sounds)
{
    setObjectName(QStringLiteral("FenPrin"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(1000, 750);
    view_ = new MazeView(clock, sounds_, [this] { return drawingGeometry(); }, this);
    view_->setGeometry(rect());
    // A clip holds the window until it ends: what has been drawn goes to the screen first.
    sounds_.setBeforeClip([this] { view_->showNow(); });
    c_ = BuildFenPrinControls(*this, this);
    view_->lower(); // under the frame, the column and the menus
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
    connectWindowMove();
}

FenPrin::~FenPrin() = default;

// --- start-up ---------------------------------------------------------------------------

void FenPrin::load(QWidget* startWindow)
{
    general_.AppTitle = QStringLiteral("Orbivane");
    setWindowTitle(general_.AppTitle);
    c_.CmdDeplaceFen->setCaption(general_.AppTitle);
    if (startWindow)
        startWindow->close();
    readInterfaceColours();
    ProcCoulDefUtil();
    readTooltips();
    readSounds();
    readMazeValues();
    applyDepth();
    markPreset();
    setStyleCaptions();
    applyStoredSize();

    show();
}

void FenPrin::readInterfaceColours()
{
    for (std::size_t i = 0; i < InterfaceColourCount; ++i)
        general_.Colours[i].Value = store_.colour(ColourSettings[i]);
}

void FenPrin::readTooltips()
{
    general_.TooltipSetting = store_.text(Setting::Tooltips);
    general_.TooltipsOn = store_.flag(Setting::Tooltips);
    c_.CmdBulAide->setCaption(general_.TooltipsOn ? TooltipsCaption + Mark : TooltipsCaption);
}

void FenPrin::readSounds()
{
    sounds_.setOn(store_.flag(Setting::Sounds));
    showSoundPicture();
}

void FenPrin::showSoundPicture()
{
    const bool on = sounds_.isOn();
    c_.CmdSons->setPicture(on ? c_.CmdSons->downPicture() : c_.CmdSons->disabledPicture());
    c_.CmdSons->setHoverPicture(CommandPicture(on ? QStringLiteral("soundon-hover") : QStringLiteral("soundoff-hover")));
}

void FenPrin::readMazeValues()
{
    MazeState& m = view_->maze();
    view_->setDivisors({store_.real(Setting::RampDivR), store_.real(Setting::RampDivG), store_.real(Setting::RampDivB)});
    // The parameters dialog writes nothing outside its sliders' ranges; a hand-edited value is
    // brought back into them rather than making no maze at all.
    m.HedgeHeight = std::clamp(store_.real(Setting::HedgeHeight), 0.2, 4.0);
    m.HedgeThickness = std::clamp(store_.real(Setting::HedgeThickness), 0.2, 0.5);
    m.CellSize = std::clamp(store_.real(Setting::CellSize), 0.2, 0.5);
    // "C" is the classic style; any other letter the honeycomb.
    view_->setStyle(store_.text(Setting::Style) == QStringLiteral("C") ? MazeStyle::Classic : MazeStyle::Honeycomb);
    m.PerspectiveValue = store_.integer(Setting::Perspective);
}

void FenPrin::applyDepth()
{
    // The bar limits the stored value to 30..60; a value other than the design position runs
    // the change handler, which stores it back.
    MazeState& m = view_->maze();
    c_.VScroll1->setValue(m.PerspectiveValue);
    m.PerspectiveValue = static_cast<std::int16_t>(c_.VScroll1->value());
}

void FenPrin::markPreset()
{
    const RampDivisors& d = view_->state().Divisors;
    for (std::size_t i = 0; i < PresetDivisors.size(); ++i) {
        const RampDivisors& p = PresetDivisors[i];
        if (p.R != d.R || p.G != d.G || p.B != d.B)
            continue;
        for (std::size_t k = 0; k < c_.Presets.size(); ++k)
            c_.Presets[k]->setCaption(QString::fromLatin1(PresetNames[k]) + (k == i ? Mark : QString()));
        return;
    }
}

void FenPrin::setStyleCaptions()
{
    const bool classic = view_->kit().style() == MazeStyle::Classic;
    c_.CmdStyleItem[0]->setCaption(classic ? QStringLiteral("Nid d'abeilles") : HoneycombMarked);
    c_.CmdStyleItem[1]->setCaption(classic ? QStringLiteral("Classique") + Mark : QStringLiteral("Classique"));
}

void FenPrin::applyStoredSize()
{
    sizeToggleLarge_ = store_.flag(Setting::WindowSize);
    c_.CmdChangeTaille->setCaption(sizeToggleLarge_ ? ToSmallCaption : ToLargeCaption);
    ToggleWindowSize();
}

// --- colours ----------------------------------------------------------------------------

void FenPrin::ProcCoulDefUtil()
{
    using zibpanel::ZibPanel;
    const auto start = general_.colour(InterfaceColour::GradStart);
    const auto end = general_.colour(InterfaceColour::GradEnd);
    const auto buttonText = general_.colour(InterfaceColour::ButtonText);
    const auto buttonLight = general_.colour(InterfaceColour::ButtonLight);
    const auto otherText = general_.colour(InterfaceColour::OtherText);
    const std::array<ZibBttn*, 6> startFirst{c_.CmdDeplaceFen, c_.CmdReduire, c_.CmdFermer, c_.Forme1, c_.Forme4, c_.Forme7};
    const std::array<ZibBttn*, 3> endFirst{c_.Forme3, c_.Forme5, c_.Forme6};
    const std::array<ZibPanel*, 4> panels{c_.Forme2, c_.PopUpInfos, c_.PopUpCoulLab, c_.PopUpStyle};
    for (ZibBttn* b : startFirst) {
        b->setGradientColorStart(start);
        b->setGradientColorEnd(end);
    }
    for (ZibBttn* b : endFirst) {
        b->setGradientColorEnd(start);
        b->setGradientColorStart(end);
    }
    for (ZibPanel* p : panels) {
        p->setPropertyById(ZibPanel::IdGradientColorEnd, start);
        p->setPropertyById(ZibPanel::IdGradientColorStart, end);
    }
    for (ZibBttn* b : {c_.CmdDeplaceFen, c_.CmdReduire, c_.CmdFermer}) {
        b->setForeColor(buttonText);
        b->setHighlightColor(buttonLight);
    }
    for (ZibPanel* p : {c_.PopUpInfos, c_.PopUpCoulLab, c_.PopUpStyle})
        p->setPropertyById(ZibPanel::IdForeColor, buttonText);
    for (ZibBttn* item : c_.menuItems()) {
        item->setHighlightColor(buttonLight);
        item->setForeColor(otherText);
    }
    const QColor other = zibpanel::TranslateColor(otherText);
    QPalette label = c_.LblChangerCoul->palette();
    label.setColor(QPalette::WindowText, other);
    c_.LblChangerCoul->setPalette(label);
    for (SeparatorLine* line : {c_.Line1, c_.Line2, c_.Line3})
        line->setColour(other);
    QPalette window = palette();
    window.setColor(QPalette::Window, zibpanel::TranslateColor(general_.colour(InterfaceColour::WindowBack)));
    setPalette(window);
    view_->setBackground(windowBack());
}

Rgb FenPrin::windowBack() const
{
    const QColor c = zibpanel::TranslateColor(general_.colour(InterfaceColour::WindowBack));
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

// --- sizes ------------------------------------------------------------------------------

void FenPrin::ToggleWindowSize()
{
    const bool large = sizeToggleLarge_;
    sizeToggleLarge_ = !large;
    applyLayout(large ? LargeLayout : SmallLayout);
    largeApplied_ = large;
    store_.setFlag(Setting::WindowSize, large);
}

void FenPrin::applyLayout(const FrameLayout& l)
{
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = display ? display->geometry() : QRect(0, 0, 1024, 768);
    const QSize window(px(l.windowWidth), px(l.windowHeight));
    const QPoint centred(screenArea.x() + (screenArea.width() - window.width()) / 2,
                         screenArea.y() + (screenArea.height() - window.height()) / 2);
    setGeometry(QRect(centred, window));
    c_.CmdDeplaceFen->setWidth(px(l.titleWidth));
    c_.CmdReduire->setLeft(px(l.reduireLeft));
    c_.CmdFermer->setLeft(px(l.fermerLeft));
    c_.Forme3->setWidth(px(l.forme3Width));
    c_.Forme1->setHeight(px(l.forme1Height));
    c_.Forme4->setHeight(px(l.forme4Height));
    c_.Forme2->move(c_.Forme2->x(), px(l.forme2Top));
    c_.Forme5->setTop(px(l.forme5Top));
    c_.Forme4->setLeft(px(l.forme4Left));
    c_.Forme5->setLeft(px(l.forme5Left));
    c_.Forme7->setWidth(px(l.forme7Width));
    c_.Forme6->setWidth(px(l.forme6Width));
    c_.Forme7->setTop(px(l.forme7Top));
    c_.Forme6->setTop(px(l.forme6Top));
}

void FenPrin::changeSize()
{
    c_.CmdChangeTaille->setCaption(sizeToggleLarge_ ? ToSmallCaption : ToLargeCaption);
    c_.PopUpInfos->hide();
    ToggleWindowSize();
}

void FenPrin::runResizeHandler()
{
    if (view_->run().closing())
        return;
    const int innerHeight = isMinimized() ? 0 : height();
    const float bars = static_cast<float>(c_.Forme7->height() + c_.Forme6->height());
    if (3.0f * bars > static_cast<float>(innerHeight)) {
        view_->stopDrawing();
        return;
    }
    view_->requestNewMaze(SeedFromSeconds(static_cast<float>(clock_.secondsSinceMidnight())));
}

void FenPrin::resizeEvent(QResizeEvent*)
{
    view_->setGeometry(rect());
    runResizeHandler();
}

void FenPrin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const bool wasMinimised = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (isMinimized() == wasMinimised)
        return;
    if (isMinimized()) {
        // A switch to another workspace reaches the window as a minimise too; its maze stays.
        hiddenByWorkspace_ = workspace_->onAnotherWorkspace(*this);
        if (!hiddenByWorkspace_)
            runResizeHandler(); // minimising stops the drawing
        return;
    }
    if (!std::exchange(hiddenByWorkspace_, false))
        runResizeHandler(); // restoring makes a new maze
}

void FenPrin::setWorkspaceProbe(std::unique_ptr<WorkspaceProbe> probe)
{
    workspace_ = std::move(probe);
}

// --- drawing ----------------------------------------------------------------------------

void FenPrin::paintHandler()
{
    view_->restartRun();
}

WindowGeometry FenPrin::drawingGeometry() const
{
    return {width(), height(), c_.Forme1->width(), c_.Forme6->height(), c_.Forme7->height()};
}

bool FenPrin::honeycombSelected() const
{
    return c_.CmdStyleItem[0]->caption() == HoneycombMarked;
}

void FenPrin::keyPressEvent(QKeyEvent* event)
{
    const int key = VirtualKeyFromQt(event->key(), event->modifiers());
    const KeyOutcome outcome = key == 0 ? KeyOutcome::Ignored : view_->walkKey(key);
    if (outcome == KeyOutcome::Ignored) {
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
    setFocus(); // the window takes every key press; none of its controls takes the focus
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
    sounds_.setOn(!sounds_.isOn());
    showSoundPicture();
    store_.setFlag(Setting::Sounds, sounds_.isOn());
}

// --- depth ------------------------------------------------------------------------------

void FenPrin::depthChanged(int value)
{
    HidePopUps();
    view_->setDepth(value);
    if (!view_->run().active())
        paintHandler();
    store_.setInteger(Setting::Perspective, static_cast<std::int16_t>(value));
}

void FenPrin::depthDragged(int value)
{
    HidePopUps();
    if (view_->run().active())
        view_->setDepth(value);
    store_.setInteger(Setting::Perspective, static_cast<std::int16_t>(value));
}

// --- commands and menus -----------------------------------------------------------------

void FenPrin::HidePopUps()
{
    c_.PopUpCoulLab->hide();
    c_.PopUpStyle->hide();
    c_.PopUpInfos->hide();
}

void FenPrin::toggleMenu(zibpanel::ZibPanel* menu, int smallTop, int largeTop)
{
    if (menu->isVisible()) {
        HidePopUps();
        return;
    }
    menu->move(MenuLeft, largeApplied_ ? largeTop : smallTop);
    menu->show();
    menu->raise();
}

void FenPrin::chooseStyle(int index)
{
    const bool honeycomb = index == 0;
    c_.CmdStyleItem[0]->setCaption(honeycomb ? HoneycombMarked : QStringLiteral("Nid d'abeilles"));
    c_.CmdStyleItem[1]->setCaption(honeycomb ? QStringLiteral("Classique") : QStringLiteral("Classique") + Mark);
    view_->setStyle(honeycomb ? MazeStyle::Honeycomb : MazeStyle::Classic);
    view_->hideSolution();
    c_.PopUpStyle->hide();
    runResizeHandler();
    store_.setText(Setting::Style, honeycomb ? QStringLiteral("N") : QStringLiteral("C"));
}

void FenPrin::newMaze()
{
    view_->hideSolution();
    HidePopUps();
    runResizeHandler();
}

void FenPrin::switchTooltips()
{
    c_.PopUpInfos->hide();
    general_.TooltipsOn = !general_.TooltipsOn;
    general_.TooltipSetting = setting_text::fromFlag(general_.TooltipsOn);
    c_.CmdBulAide->setCaption(general_.TooltipsOn ? TooltipsCaption + Mark : TooltipsCaption);
    store_.setFlag(Setting::Tooltips, general_.TooltipsOn);
}

void FenPrin::uninstall()
{
    c_.PopUpInfos->hide();
    QMessageBox question(QMessageBox::Critical, QStringLiteral("DÉSINSTALLATION"),
                         QStringLiteral("Cette opération ne devrait être effectuée que si vous souhaitez désinstaller "
                                        "le programme.\nEtes-vous sûr(e) de vouloir supprimer la clé "
                                        "d'enregistrement des données d'initialisation dans la base du Registre ?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() == QMessageBox::Yes)
        store_.DeleteAllSettings();
}

void FenPrin::closeProgram()
{
    view_->close();
    // Every window closes, newest first; the program ends with the last one.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it)
        if ((*it)->isVisible())
            (*it)->close();
}

void FenPrin::closeEvent(QCloseEvent* event)
{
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
    // The dialogs come with their own features; until then a click only closes the menus.
    for (ZibBttn* b : {c_.CmdParam, c_.CmdAide})
        connect(b, &ZibBttn::Click, this, &FenPrin::HidePopUps);
    connect(c_.VScroll1, &QScrollBar::valueChanged, this, &FenPrin::depthChanged);
    connect(c_.VScroll1, &QScrollBar::sliderMoved, this, &FenPrin::depthDragged);
    for (const auto& [b, text] : c_.tooltips())
        connect(b, &ZibBttn::MouseMove, this, [this, b = b, text = text] { b->setToolTip(general_.TooltipsOn ? text : QString()); });
}

void FenPrin::connectMenus()
{
    connect(c_.CmdStyle, &ZibBttn::Click, this, [this] { toggleMenu(c_.PopUpStyle, SmallLayout.popUpStyleTop, LargeLayout.popUpStyleTop); });
    connect(c_.CmdCoulLaby, &ZibBttn::Click, this,
            [this] { toggleMenu(c_.PopUpCoulLab, SmallLayout.popUpCoulLabTop, LargeLayout.popUpCoulLabTop); });
    connect(c_.CmdApropos, &ZibBttn::Click, this, [this] { toggleMenu(c_.PopUpInfos, SmallLayout.popUpInfosTop, LargeLayout.popUpInfosTop); });
    connect(c_.CmdStyleItem[0], &ZibBttn::Click, this, [this] { chooseStyle(0); });
    connect(c_.CmdStyleItem[1], &ZibBttn::Click, this, [this] { chooseStyle(1); });
    connect(c_.CmdBulAide, &ZibBttn::Click, this, &FenPrin::switchTooltips);
    connect(c_.CmdChangeTaille, &ZibBttn::Click, this, &FenPrin::changeSize);
    connect(c_.CmdSupprCle, &ZibBttn::Click, this, &FenPrin::uninstall);
    auto hides = [](ZibBttn* item, zibpanel::ZibPanel* menu) { QObject::connect(item, &ZibBttn::Click, menu, &QWidget::hide); };
    hides(c_.CmdFerMnu, c_.PopUpInfos);
    hides(c_.CmdFerMnuCoulLab, c_.PopUpCoulLab);
    // The presets, the colour commands and the about box come with their own features; until
    // then a click only closes the menu.
    for (ZibBttn* preset : c_.Presets)
        hides(preset, c_.PopUpCoulLab);
    for (ZibBttn* item : {c_.CmdApropos2, c_.CmdCoulDeb, c_.CmdCoulFin, c_.CmdCoulTxt, c_.CmdLumiere, c_.CmdAutrTxt,
                          c_.CmdCoulFondFen, c_.CmdCoulVisu, c_.CmdReset})
        hides(item, c_.PopUpInfos);
}

void FenPrin::connectWindowMove()
{
    connect(c_.CmdDeplaceFen, &ZibBttn::MouseDown, this, [this] {
        if (windowHandle() && windowHandle()->startSystemMove())
            return;
        // No window manager to move it: follow the mouse by hand while a button is held.
        movingByHand_ = true;
        grabAt_ = QCursor::pos();
        windowAt_ = pos();
    });
    connect(c_.CmdDeplaceFen, &ZibBttn::MouseMove, this, [this](int button) {
        if (!movingByHand_)
            return;
        if (button == 0) {
            movingByHand_ = false;
            return;
        }
        move(windowAt_ + QCursor::pos() - grabAt_);
    });
}

std::optional<QString> FenPrin::toolTipFor(const zibpanel::ZibPanel& panel) const
{
    return panel.toolTip();
}

bool FenPrin::setToolTipFor(zibpanel::ZibPanel& panel, const QString& text)
{
    panel.setToolTip(text);
    return true;
}

} // namespace orbivane
