/*
 * Integration tests of the main window, driven through the fixture. The fixture's start() builds
 * the window on a settings store. c() gives the controls, maze(), walk() and run() give the game
 * state, stored() reads a setting back, and waitForMaze() waits until a drawing run ends. The
 * tests cover first-run defaults and layout, and restoring or bounding stored values. They also
 * cover the style and colour menus, tooltips, the uninstall question, closing, and what resizing,
 * minimising and workspace switches do to a run. Further tests cover the depth bar, the mapping of
 * keys onto walk keys, walking the route in both styles with sounds, erase, and the colour
 * commands with a scripted chooser.
 */
#include "maze/DirectionTables.h"
#include "mainwindow/FenPrin.h"
#include "mainwindow/KeyCodes.h"
#include "sound/SdlSoundPlayer.h"
#include "game/Walk.h"
#include "sound/WavResources.h"
#include "tests/support/CaseNames.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RouteKeys.h"
#include "tests/support/StyleNames.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QPushButton>
#include <QApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>
#include <stdexcept>
#include <variant>

namespace orbivane {
namespace {

// The honeycomb is the style shown, and its item of the style menu carries the mark.
bool honeycombSelected(const FenPrin& w)
{
    // The drawing kit and the mark on the style menu item must agree, so a mark left on the wrong
    // item fails too.
    return w.mazeView().kit().style() == MazeStyle::Honeycomb &&
           w.controls().CmdStyleItem[0]->caption() == QStringLiteral("Nid d'abeilles «");
}

class FenPrinTest : public testing_support::MainWindowFixture {};

TEST_F(FenPrinTest, FirstRunMarksTheDefaultsAndDrawsAClassicMazeInTheSmallLayout)
{
    FenPrin& w = start();
    EXPECT_EQ(c().CmdDeplaceFen->caption(), QStringLiteral("Orbivane"));
    EXPECT_EQ(c().CmdBulAide->caption(), QStringLiteral("Affichage des info-bulles «"));
    EXPECT_EQ(c().CmdStyleItem[0]->caption(), QStringLiteral("Nid d'abeilles"));
    EXPECT_EQ(c().CmdStyleItem[1]->caption(), QStringLiteral("Classique «"));
    EXPECT_EQ(c().Presets[7]->caption(), QStringLiteral("Vert «"));
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FALSE(c().Presets[i]->caption().endsWith(QStringLiteral("«"))) << i;
    EXPECT_EQ(c().CmdChangeTaille->caption(), QStringLiteral("Fenêtre en 1024x768"));
    EXPECT_EQ(c().VScroll1->value(), 30);

    // The small layout is 780×585, centred by integer halving: on a 1920×1080 screen at the
    // origin, (1920 − 780) / 2 = 570 and (1080 − 585) / 2 = 247.
    EXPECT_EQ(w.size(), QSize(780, 585));
    const QRect screen = w.screen()->geometry();
    EXPECT_EQ(w.pos(), QPoint((screen.width() - 780) / 2, (screen.height() - 585) / 2) + screen.topLeft());
    EXPECT_EQ(c().Forme7->y(), 544);
    EXPECT_EQ(c().Forme2->y(), 188);

    // At start-up only the window size and perspective are written. Every other setting stays
    // absent until it is changed.
    EXPECT_EQ(stored(Setting::WindowSize), QStringLiteral("Non"));
    EXPECT_EQ(stored(Setting::Perspective), QStringLiteral("30"));
    EXPECT_FALSE(hasKey("Style/Style")) << "nothing else is written at start-up";

    EXPECT_FALSE(honeycombSelected(w));
    // A classic grid interleaves cells and walls, so its width is twice the column count.
    EXPECT_EQ(maze().Dims.MaxX, 2 * maze().Dims.Cols);
    // The tilt is 92 minus the bar value: 92 − 30 = 62.
    EXPECT_DOUBLE_EQ(settings().DepthAngleDeg, 62.0);
    EXPECT_TRUE(c().CmdEffacer->isEnabled());
    EXPECT_TRUE(c().CmdSolution->isEnabled());
}

TEST_F(FenPrinTest, StoredValuesAreRestored)
{
    store->setText(Setting::Style, QStringLiteral("N"));
    store->setText(Setting::WindowSize, QStringLiteral("Oui"));
    store->setText(Setting::Perspective, QStringLiteral("45"));
    store->setText(Setting::RampDivG, QStringLiteral("2"));
    // With the three ramp divisors at 2, 2, 2 the colours match no preset, so no preset carries
    // the mark.
    store->setText(Setting::RampDivB, QStringLiteral("2")); // 2, 2, 2: no preset
    store->setText(Setting::Tooltips, QStringLiteral("oui"));
    FenPrin& w = start();
    EXPECT_TRUE(honeycombSelected(w));
    EXPECT_EQ(c().CmdStyleItem[0]->caption(), QStringLiteral("Nid d'abeilles «"));
    // In a honeycomb each pair of columns takes 8 grid units, plus 6 at the end: 7 columns give 8
    // × 3 + 6 = 30.
    EXPECT_EQ(maze().Dims.MaxX, 8 * (maze().Dims.Cols / 2) + 6);
    EXPECT_EQ(maze().Dims.MaxY, 4 * maze().Dims.Rows);
    EXPECT_EQ(w.size(), QSize(1000, 750));
    EXPECT_EQ(c().CmdChangeTaille->caption(), QStringLiteral("Fenêtre en 800x600"));
    EXPECT_EQ(stored(Setting::WindowSize), QStringLiteral("Oui"));
    EXPECT_EQ(c().VScroll1->value(), 45);
    for (ZibBttn* preset : c().Presets)
        EXPECT_FALSE(preset->caption().endsWith(QStringLiteral("«")));
    EXPECT_EQ(c().CmdBulAide->caption(), QStringLiteral("Affichage des info-bulles"));
    // With equal divisors the hedge-top shade (colour 12) is grey: 118 on each channel.
    EXPECT_EQ(w.mazeView().state().Palette.colour(12), (Rgb{118, 118, 118}));
}

TEST_F(FenPrinTest, UnusableStoredValuesGiveDefaultsOrTheirRange)
{
    store->setText(Setting::HedgeHeight, QStringLiteral("haute"));
    store->setText(Setting::CellSize, QStringLiteral("0"));
    // 99 is outside the bar's range. It comes back as 60, and that 60 is also written back to the
    // store.
    store->setText(Setting::Perspective, QStringLiteral("99"));
    store->setText(Setting::GradStart, QStringLiteral("rouge"));
    store->setText(Setting::RampDivR, QStringLiteral("0"));
    start();
    EXPECT_EQ(c().Presets[7]->caption(), QStringLiteral("Vert «")) << "a divisor of 0 reads as its default";
    EXPECT_DOUBLE_EQ(settings().HedgeHeight, 4.0);
    EXPECT_DOUBLE_EQ(settings().CellSize, 0.2);
    EXPECT_EQ(c().VScroll1->value(), 60);
    EXPECT_EQ(stored(Setting::Perspective), QStringLiteral("60"));
    // Text that does not parse as a colour gives this slot's default, 0x808000.
    EXPECT_EQ(general.colour(InterfaceColour::GradStart), 0x808000u);
    EXPECT_GT(maze().Dims.Cols, 2) << "a maze was made";
}

TEST_F(FenPrinTest, ChoosingAStyleWritesItAndMakesANewMaze)
{
    FenPrin& w = start();
    const std::string firstSeed = maze().Seed;
    QTest::mouseClick(c().CmdStyle, Qt::LeftButton);
    ASSERT_TRUE(c().PopUpStyle->isVisible());
    QTest::mouseClick(c().CmdStyleItem[0], Qt::LeftButton);
    EXPECT_FALSE(c().PopUpStyle->isVisible());
    EXPECT_EQ(stored(Setting::Style), QStringLiteral("N"));
    ASSERT_TRUE(waitForMaze());
    EXPECT_TRUE(honeycombSelected(w));
    EXPECT_EQ(maze().Dims.MaxY, 4 * maze().Dims.Rows);

    const std::string secondSeed = maze().Seed;
    EXPECT_NE(secondSeed, firstSeed);
    QTest::mouseClick(c().CmdStyleItem[1], Qt::LeftButton);
    ASSERT_TRUE(waitForMaze());
    // Choosing the style already shown still asks for a new maze, and writes the style again.
    QTest::mouseClick(c().CmdStyleItem[1], Qt::LeftButton); // the current style again
    EXPECT_TRUE(run().newMazeWanted());
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(stored(Setting::Style), QStringLiteral("C"));
    EXPECT_EQ(c().CmdStyleItem[1]->caption(), QStringLiteral("Classique «"));
}

TEST_F(FenPrinTest, MenusOpenBesideTheirButtonsAndASecondClickClosesAll)
{
    start();
    // Menus stack: opening a second menu leaves the first one open.
    QTest::mouseClick(c().CmdStyle, Qt::LeftButton);
    QTest::mouseClick(c().CmdCoulLaby, Qt::LeftButton);
    EXPECT_TRUE(c().PopUpStyle->isVisible());
    EXPECT_TRUE(c().PopUpCoulLab->isVisible());
    EXPECT_EQ(c().PopUpStyle->pos(), QPoint(48, 340));
    EXPECT_EQ(c().PopUpCoulLab->pos(), QPoint(48, 220));
    QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
    EXPECT_EQ(c().PopUpInfos->pos(), QPoint(48, 264));
    // A second click on the button of an open menu closes every menu, not just its own.
    QTest::mouseClick(c().CmdCoulLaby, Qt::LeftButton);
    EXPECT_FALSE(c().PopUpStyle->isVisible());
    EXPECT_FALSE(c().PopUpCoulLab->isVisible());
    EXPECT_FALSE(c().PopUpInfos->isVisible());

    QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
    // The size switch also closes the menu it sits in. It stores "Oui" and resizes to 1000×750,
    // and its caption then offers the small size.
    QTest::mouseClick(c().CmdChangeTaille, Qt::LeftButton); // to the large layout
    EXPECT_FALSE(c().PopUpInfos->isVisible());
    EXPECT_EQ(stored(Setting::WindowSize), QStringLiteral("Oui"));
    EXPECT_EQ(c().CmdChangeTaille->caption(), QStringLiteral("Fenêtre en 800x600"));
    EXPECT_EQ(window->size(), QSize(1000, 750));
    QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
    // In the large layout the info menu opens lower, at y 428 instead of 264.
    EXPECT_EQ(c().PopUpInfos->pos(), QPoint(48, 428));
    QTest::mouseClick(c().CmdFerMnu, Qt::LeftButton);
    EXPECT_FALSE(c().PopUpInfos->isVisible());
}

TEST_F(FenPrinTest, TooltipsFollowTheSwitch)
{
    start();
    QTest::mouseMove(c().CmdNouveau, QPoint(5, 5));
    EXPECT_EQ(c().CmdNouveau->toolTip(), QStringLiteral("Dessiner un nouveau labyrinthe"));
    QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
    QTest::mouseClick(c().CmdBulAide, Qt::LeftButton);
    EXPECT_EQ(c().CmdBulAide->caption(), QStringLiteral("Affichage des info-bulles"));
    EXPECT_EQ(stored(Setting::Tooltips), QStringLiteral("Non"));
    // The tooltip text is read after hovering. Once tooltips are switched off it is empty on every
    // button.
    QTest::mouseMove(c().CmdNouveau, QPoint(6, 6));
    EXPECT_EQ(c().CmdNouveau->toolTip(), QString());
    QTest::mouseMove(c().CmdFermer, QPoint(3, 3));
    EXPECT_EQ(c().CmdFermer->toolTip(), QString());
}

TEST_F(FenPrinTest, AnsweringNoToTheUninstallQuestionChangesNothing)
{
    start();
    // The raw bytes of the store file are taken before and after, so any write at all would show.
    const QByteArray before = [&] {
        QFile f(path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    bool checked = false;
    // The timer fires inside the message box's own event loop, while the click that opened the box
    // is still being handled.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("DÉSINSTALLATION"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // No is the default button, so pressing Enter does not uninstall.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        EXPECT_TRUE(box->text().startsWith(QStringLiteral(
            "Cette opération ne devrait être effectuée que si vous souhaitez désinstaller le programme.\nEtes-vous sûr(e)")));
        checked = true;
        box->button(QMessageBox::No)->click();
    });
    QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
    QTest::mouseClick(c().CmdSupprCle, Qt::LeftButton);
    EXPECT_TRUE(checked);
    QFile after(path());
    after.open(QIODevice::ReadOnly);
    EXPECT_EQ(after.readAll(), before);
}

TEST_F(FenPrinTest, AnsweringYesDeletesTheStore)
{
    start();
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
    QTest::mouseClick(c().CmdSupprCle, Qt::LeftButton);
    // Answering yes empties the store file but leaves the window open.
    EXPECT_TRUE(QSettings(path(), QSettings::IniFormat).allKeys().isEmpty());
    EXPECT_TRUE(window->isVisible()) << "the program goes on";
}

TEST_F(FenPrinTest, CloseStopsEverythingAndClosesTheWindows)
{
    start();
    // A plain extra window is shown, to check that closing reaches every top-level window of the
    // program.
    QWidget other; // another window of the program closes too
    other.show();
    QTest::mouseClick(c().CmdFermer, Qt::LeftButton);
    EXPECT_EQ(run().phase(), Phase::Closing);
    EXPECT_FALSE(window->mazeView().timerActive());
    EXPECT_TRUE(maze().Page.empty());
    EXPECT_TRUE(walk().Trail.empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(other.isVisible());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
    // A resize arriving after the close must not start a new run.
    window->runResizeHandler();
    EXPECT_EQ(run().phase(), Phase::Closing) << "nothing starts after the close";
}

TEST_F(FenPrinTest, AResizeWhileDrawingMakesANewMazeFirst)
{
    start();
    QTest::mouseClick(c().CmdNouveau, Qt::LeftButton);
    // The resize below has to land while the rows are being drawn, so the test waits for that
    // phase.
    ASSERT_TRUE(QTest::qWaitFor([this] { return run().phase() == Phase::Rows; }, 5000));
    const std::string seed = maze().Seed;
    window->resize(780, 590);
    // The run goes back to its start and a new seed is made at once. That new maze is drawn once
    // the run finishes.
    EXPECT_EQ(run().phase(), Phase::Start);
    EXPECT_TRUE(run().newMazeWanted());
    EXPECT_NE(maze().Seed, seed);
    ASSERT_TRUE(waitForMaze());
    EXPECT_FALSE(run().newMazeWanted());
}

TEST_F(FenPrinTest, ATooSmallOrMinimisedWindowStopsDrawing)
{
    start();
    // A height of 120 leaves no room for the maze. The run stops, and the picture is cleared to
    // the window background, teal (0, 128, 128).
    window->resize(780, 120);
    EXPECT_EQ(run().phase(), Phase::Finished);
    EXPECT_FALSE(run().active());
    EXPECT_EQ(window->mazeView().surface().pixelColor(400, 60), QColor(0, 128, 128)) << "the picture is cleared";

    window->resize(780, 585);
    ASSERT_TRUE(waitForMaze());
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(run().phase(), Phase::Finished);
    EXPECT_FALSE(run().active());
    const std::string seed = maze().Seed;
    // Coming back from a real minimise asks for a new maze.
    window->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(run().newMazeWanted());
    EXPECT_NE(maze().Seed, seed);
    EXPECT_TRUE(waitForMaze());
}

// A window manager that reports a switch to another workspace as a minimise.
class OtherWorkspace final : public WorkspaceProbe {
public:
    bool onAnotherWorkspace(const QWidget&) const override { return true; }
};

TEST_F(FenPrinTest, AWorkspaceSwitchKeepsTheMaze)
{
    start();
    window->setWorkspaceProbe(std::make_unique<OtherWorkspace>());
    const std::string seed = maze().Seed;
    const ByteGrid page = maze().Page;
    window->setWindowState(Qt::WindowMinimized);
    window->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(maze().Seed, seed);
    EXPECT_EQ(maze().Page, page);

    // With the probe reporting no switch, the same minimise and restore makes a new maze again.
    window->setWorkspaceProbe(std::make_unique<NoWorkspaceProbe>());
    window->setWindowState(Qt::WindowMinimized);
    window->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(waitForMaze());
    EXPECT_NE(maze().Seed, seed) << "a real minimise still makes a new maze";
}

TEST_F(FenPrinTest, TheDepthBarRestartsTheRunWithTheSameMaze)
{
    start();
    const ByteGrid page = maze().Page;
    c().VScroll1->setValue(50);
    // 92 − 50 = 42 degrees. The run restarts at once with the same page.
    EXPECT_DOUBLE_EQ(settings().DepthAngleDeg, 42.0);
    EXPECT_EQ(stored(Setting::Perspective), QStringLiteral("50"));
    // Erase stays disabled while the restarted run draws, and comes back once it ends.
    EXPECT_FALSE(c().CmdEffacer->isEnabled()) << "disabled until the run ends";
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(maze().Page, page);
    EXPECT_TRUE(c().CmdEffacer->isEnabled());
}

TEST_F(FenPrinTest, DraggingTheThumbWhileIdleOnlyStoresTheValue)
{
    start();
    QScrollBar* bar = c().VScroll1;
    bar->setSliderDown(true);
    // While the thumb is held down, moving it only stores the value: the tilt stays at 62 and
    // nothing redraws.
    bar->setSliderPosition(40); // the thumb being dragged
    EXPECT_EQ(stored(Setting::Perspective), QStringLiteral("40"));
    EXPECT_EQ(run().phase(), Phase::Finished) << "nothing redraws while the thumb moves";
    EXPECT_DOUBLE_EQ(settings().DepthAngleDeg, 62.0);
    // Releasing the thumb lets the change handler apply 40, which gives 92 − 40 = 52 degrees.
    bar->setSliderDown(false); // released: the change handler redraws
    EXPECT_DOUBLE_EQ(settings().DepthAngleDeg, 52.0);
    EXPECT_TRUE(waitForMaze());
}

TEST_F(FenPrinTest, TheDepthBarShowsItsThumbAndDragsWithTheMouse)
{
    start();
    QScrollBar* bar = c().VScroll1;
    // The option is filled from the bar, so that its style reports the same thumb and groove
    // rectangles it would paint.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    ASSERT_LT(thumb.height(), groove.height()) << "the thumb leaves room to move";
    // 30 is the bar's lowest value, so the thumb sits at the top of the groove.
    EXPECT_EQ(thumb.top(), groove.top()) << "at 30, the top";
    // The bar has a proxy style of its own, wrapping the application's style and changing only its
    // sizes.
    const auto* own = qobject_cast<const QProxyStyle*>(bar->style());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->baseStyle()->name(), QApplication::style()->name()) << "the application's style, with its own sizes";
    EXPECT_NE(QApplication::style(), bar->style()) << "the application keeps its style";

    // A drag while a run is going restarts it with each new tilt; the value is stored.
    window->paintHandler();
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    // A move half a groove lower with the left button held drags the thumb. It is sent straight to
    // the bar so that no real pointer is needed.
    QMouseEvent move(QEvent::MouseMove, QPointF(thumb.center() + QPoint(0, groove.height() / 2)),
                     bar->mapToGlobal(QPointF(thumb.center() + QPoint(0, groove.height() / 2))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    const int dragged = bar->sliderPosition();
    // From 30, half a groove down must move the thumb past 35. The stored value and the tilt must
    // follow the position while the thumb is still held.
    EXPECT_GT(dragged, 35);
    EXPECT_EQ(stored(Setting::Perspective), QString::number(dragged));
    EXPECT_DOUBLE_EQ(settings().DepthAngleDeg, 92.0 - dragged);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(0, groove.height() / 2));
    EXPECT_EQ(bar->value(), dragged);
    EXPECT_TRUE(waitForMaze());
}

TEST_F(FenPrinTest, InterfaceColoursReachTheControls)
{
    store->setColour(Setting::GradStart, 0x0000FF);
    store->setColour(Setting::OtherText, 0x00FF00);
    start();
    // Colours are 0xBBGGRR values, so 0x0000FF is red. Gradient start feeds the start of the title
    // bar's gradient and the end of the side shapes' and menus' gradients.
    EXPECT_EQ(c().CmdDeplaceFen->gradientColorStart(), 0x0000FFu);
    EXPECT_EQ(c().Forme3->gradientColorEnd(), 0x0000FFu);
    EXPECT_EQ(c().PopUpStyle->gradientColorEnd(), 0x0000FFu);
    EXPECT_EQ(c().PopUpStyle->gradientColorStart(), 0xE0E0E0u);
    EXPECT_EQ(c().PopUpInfos->foreColor(), 0x808000u);
    EXPECT_EQ(c().Presets[7]->foreColor(), 0x00FF00u);
    // Separator lines take the other-text colour 0x00FF00 as a QColor, which is green.
    EXPECT_EQ(c().Line2->colour(), QColor(0, 255, 0));
    EXPECT_EQ(c().CmdFermer->highlightColor(), 0xDEFF6Cu);
}

struct QtKeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    int virtualKey;

    // Cases are printed as the key's text, for example "Left gives 37".
    friend void PrintTo(const QtKeyCase& c, std::ostream* os)
    {
        *os << QKeySequence(QKeyCombination(c.modifiers, Qt::Key(c.key))).toString().toStdString() << " gives " << c.virtualKey;
    }
};

class KeyCodesTest : public testing::TestWithParam<QtKeyCase> {};

TEST_P(KeyCodesTest, QtKeysMapOntoTheWalkKeys)
{
    EXPECT_EQ(VirtualKeyFromQt(GetParam().key, GetParam().modifiers), GetParam().virtualKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodesTest,
    testing::Values(QtKeyCase{Qt::Key_Left, Qt::NoModifier, 37}, QtKeyCase{Qt::Key_Up, Qt::NoModifier, 38},
                    QtKeyCase{Qt::Key_Right, Qt::NoModifier, 39}, QtKeyCase{Qt::Key_Down, Qt::NoModifier, 40},
                    QtKeyCase{Qt::Key_Home, Qt::NoModifier, 36}, QtKeyCase{Qt::Key_End, Qt::NoModifier, 35},
                    QtKeyCase{Qt::Key_PageUp, Qt::NoModifier, 33}, QtKeyCase{Qt::Key_PageDown, Qt::NoModifier, 34},
                    // Num Lock on: the keypad digits.
                    QtKeyCase{Qt::Key_8, Qt::KeypadModifier, 104}, QtKeyCase{Qt::Key_1, Qt::KeypadModifier, 97},
                    QtKeyCase{Qt::Key_9, Qt::KeypadModifier, 105}, QtKeyCase{Qt::Key_4, Qt::KeypadModifier, 100},
                    // Num Lock off: the keypad sends the navigation keys.
                    QtKeyCase{Qt::Key_Up, Qt::KeypadModifier, 38}, QtKeyCase{Qt::Key_Home, Qt::KeypadModifier, 36},
                    QtKeyCase{Qt::Key_PageDown, Qt::KeypadModifier, 34},
                    // Shift is ignored; the digits of the main keyboard are not walk keys.
                    QtKeyCase{Qt::Key_Left, Qt::ShiftModifier, 37}, QtKeyCase{Qt::Key_8, Qt::NoModifier, 0},
                    QtKeyCase{Qt::Key_Clear, Qt::KeypadModifier, 0}, QtKeyCase{Qt::Key_A, Qt::NoModifier, 0}),
    testing_support::PrintedCaseName());

using testing_support::routeKeys;

class FenPrinOfEachStyle : public FenPrinTest, public testing::WithParamInterface<MazeStyle> {};

TEST_P(FenPrinOfEachStyle, WalkingTheRouteWithTheKeyboardReachesTheExit)
{
    // The sound bytes are loaded so that played clips can be matched by their content.
    const QByteArray bravo = *LoadWavResource(CongratulationSound);
    const QByteArray step = *LoadWavResource(StepSound);
    const bool honeycomb = GetParam() == MazeStyle::Honeycomb;
    store->setText(Setting::Style, honeycomb ? QStringLiteral("N") : QStringLiteral("C"));
    FenPrin& w = start();
    ASSERT_EQ(honeycombSelected(w), honeycomb);
    // Clicking a button must not take the keyboard focus away from the maze view.
    QTest::mouseClick(c().CmdNouveau, Qt::LeftButton); // a button was clicked: keys still reach the window
    ASSERT_TRUE(waitForMaze());
    ASSERT_EQ(QApplication::focusWidget(), &w.mazeView()) << "the maze keeps the keys";
    const auto keys = routeKeys(maze(), honeycomb);
    ASSERT_FALSE(keys.empty());
    for (Qt::Key key : keys)
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(run().exitReached());
    EXPECT_EQ(sounds.clips.count(bravo), 1);
    // Each key of the route plays one step sound, and the exit plays the congratulation once.
    EXPECT_EQ(sounds.clips.count(step), static_cast<qsizetype>(keys.size()));

    // Every repaint of a finished walk congratulates again.
    c().VScroll1->setValue(c().VScroll1->value() + 1);
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(sounds.clips.count(bravo), 2);
    EXPECT_TRUE(run().exitReached());
}

INSTANTIATE_TEST_SUITE_P(Styles, FenPrinOfEachStyle, testing_support::BothStyles(), testing_support::StyleCaseName());

TEST_F(FenPrinTest, WhatHasBeenDrawnIsOnTheScreenBeforeEachSoundHoldsTheWindow)
{
    int played = 0;
    int behind = 0;
    // Each time a sound starts, the screen's copy of the window is grabbed, and maze pixels that
    // differ from the drawn surface are counted.
    sounds.onPlay = [&] {
        ++played;
        // What the screen holds of the window, against what has been drawn so far.
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& drawn = window->mazeView().surface();
        // The rectangle is inset 60 at the sides, 50 at the top and 60 at the bottom, so that only
        // the maze inside its frame is compared.
        const QRect maze(60, 50, drawn.width() - 120, drawn.height() - 110); // inside the frame
        for (int y = maze.top(); y <= maze.bottom(); ++y)
            for (int x = maze.left(); x <= maze.right(); ++x)
                behind += qRgb(qRed(shown.pixel(x, y)), qGreen(shown.pixel(x, y)), qBlue(shown.pixel(x, y))) !=
                          qRgb(qRed(drawn.pixel(x, y)), qGreen(drawn.pixel(x, y)), qBlue(drawn.pixel(x, y)));
    };
    // With the player aids off, the screen shows the picture alone, so each pixel can be compared
    // one for one.
    store->setFlag(Setting::PlayerAids, false); // the screen then shows the picture alone
    start();
    for (Qt::Key key : routeKeys(maze(), false))
        QTest::keyClick(window.get(), key);
    ASSERT_TRUE(run().exitReached());
    c().VScroll1->setValue(c().VScroll1->value() + 1); // a repaint of the finished walk
    ASSERT_TRUE(waitForMaze());
    EXPECT_GT(played, 2);
    EXPECT_EQ(behind, 0) << "pixels of the maze not yet on the screen when a sound started";
    // The hook captures local variables by reference, so it is cleared before they go out of
    // scope.
    sounds.onPlay = nullptr;
}

TEST_F(FenPrinTest, KeysWhileDrawingOrWithTheSolutionShownChangeNothing)
{
    start();
    QTest::mouseClick(c().CmdNouveau, Qt::LeftButton);
    const ByteGrid trail = walk().Trail;
    QTest::keyClick(window.get(), Qt::Key_Down);
    // A key sent during drawing leaves the run unfinished and the walk unchanged.
    EXPECT_LT(run().phase(), Phase::Finished);
    ASSERT_TRUE(waitForMaze());

    QTest::mouseClick(c().CmdSolution, Qt::LeftButton);
    EXPECT_TRUE(run().solutionShown());
    const ByteGrid shown = walk().Trail;
    // With the solution shown, no key moves the walker or plays a sound.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up})
        QTest::keyClick(window.get(), key);
    EXPECT_EQ(walk().Trail, shown);
    EXPECT_TRUE(sounds.clips.isEmpty());
    int red = 0;
    const QImage& picture = window->mazeView().surface();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            red += picture.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(red, 200) << "the route in the solution colour";
}

TEST_F(FenPrinTest, EraseStartsTheWalkAgainOnTheSameMaze)
{
    start();
    const auto keys = routeKeys(maze(), false);
    for (std::size_t i = 0; i < 3 && i < keys.size(); ++i)
        QTest::keyClick(window.get(), keys[i]);
    const ByteGrid page = maze().Page;
    QTest::mouseClick(c().CmdEffacer, Qt::LeftButton);
    EXPECT_EQ(run().phase(), Phase::Start);
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(maze().Page, page);
    // After erase the walker is back on the entrance cell at (1, 1).
    EXPECT_EQ(walk().PosX, 1);
    EXPECT_EQ(walk().PosY, 1);
    int walked = 0;
    // Cells sit at odd grid coordinates, so this loop visits only cells and skips walls.
    for (int y = 1; y < maze().Dims.MaxY; y += 2)
        for (int x = 1; x < maze().Dims.MaxX; x += 2)
            walked += walk().Trail(y, x) == cell::Route;
    EXPECT_EQ(walked, 1) << "only the entrance cell";
}

TEST_F(FenPrinTest, WithoutAnAudioDeviceTheWalkGoesOn)
{
    // An unknown driver name keeps SDL from opening any audio device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1); // this test runs in a process of its own
    SdlSoundPlayer noDevice;
    // A player of its own replaces the fixture's recorder, to see whether the window copes with a
    // player that cannot play.
    window = std::make_unique<FenPrin>(*store, general, clock, noDevice);
    window->load();
    ASSERT_TRUE(waitForMaze());
    for (Qt::Key key : routeKeys(maze(), false))
        QTest::keyClick(window.get(), key);
    EXPECT_TRUE(run().exitReached());
    EXPECT_FALSE(noDevice.usable());
    // The window holds a reference to the player, so it is destroyed before the player goes out of
    // scope.
    window.reset();
}

TEST_F(FenPrinTest, TheSoundButtonSwitchesAndRemembers)
{
    store->setText(Setting::Sounds, QStringLiteral("oui"));
    start();
    // With "oui" in the store the window still starts silent, and the button shows its disabled
    // picture.
    EXPECT_FALSE(window->soundOn());
    EXPECT_EQ(c().CmdSons->picture().toImage(), c().CmdSons->disabledPicture().toImage());
    QTest::keyClick(window.get(), routeKeys(maze(), false).front());
    QTest::keyClick(window.get(), Qt::Key_Up); // back: still silent
    // No clip may be played or even loaded while sound is off.
    EXPECT_TRUE(sounds.clips.isEmpty()) << "sounds off plays and loads nothing";

    QTest::mouseClick(c().CmdSons, Qt::LeftButton);
    EXPECT_TRUE(window->soundOn());
    // Switching sound on writes "Oui" and shows the button's down picture.
    EXPECT_EQ(stored(Setting::Sounds), QStringLiteral("Oui"));
    EXPECT_EQ(c().CmdSons->picture().toImage(), c().CmdSons->downPicture().toImage());
    // Up from the entrance hits the border, which plays the bump.
    QTest::keyClick(window.get(), Qt::Key_Up); // the entrance: a bump
    ASSERT_EQ(sounds.clips.size(), 1);
    EXPECT_EQ(sounds.clips.front(), *LoadWavResource(BumpSound));

    QTest::mouseClick(c().CmdSons, Qt::LeftButton);
    EXPECT_EQ(stored(Setting::Sounds), QStringLiteral("Non"));
}

// Answers the colour commands from a script, and keeps the colour each choice started from.
class ScriptedChooser final : public ColourChooser {
public:
    // An answer is a colour, a cancel or a throw. The variant's equality compares both the kind of
    // answer and its value.
    enum Failure : std::uint8_t { Cancel, Throw };
    using Answer = std::variant<std::uint32_t, Failure>;

    std::optional<std::uint32_t> choose(std::uint32_t start, QWidget&) override
    {
        starts.push_back(start);
        // An empty script answers Cancel, so an unscripted choice changes nothing.
        const Answer answer = answers.empty() ? Answer{Cancel} : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (answer == Answer{Throw})
            throw std::runtime_error("the chooser failed");
        if (answer == Answer{Cancel})
            return std::nullopt;
        return std::get<std::uint32_t>(answer);
    }

    std::deque<Answer> answers;
    std::vector<std::uint32_t> starts;
};

class ColourTest : public FenPrinTest {
protected:
    // Starts the window with a scripted chooser.
    FenPrin& startScripted()
    {
        FenPrin& w = start();
        auto owned = std::make_unique<ScriptedChooser>();
        chooser = owned.get();
        w.setColourChooser(std::move(owned));
        return w;
    }

    // Each colour command sits in the info menu, which must close once an item is clicked.
    void clickInfosItem(ZibBttn* item) const
    {
        QTest::mouseClick(c().CmdApropos, Qt::LeftButton);
        ASSERT_TRUE(c().PopUpInfos->isVisible());
        QTest::mouseClick(item, Qt::LeftButton);
        EXPECT_FALSE(c().PopUpInfos->isVisible());
    }

    void choosePreset(std::size_t preset) const
    {
        QTest::mouseClick(c().CmdCoulLaby, Qt::LeftButton);
        ASSERT_TRUE(c().PopUpCoulLab->isVisible());
        QTest::mouseClick(c().Presets[preset], Qt::LeftButton);
        EXPECT_FALSE(c().PopUpCoulLab->isVisible());
    }

    // Counts exact matches of one colour over the whole maze surface.
    int count(const QColor& colour) const
    {
        const QImage& picture = window->mazeView().surface();
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                n += picture.pixelColor(x, y) == colour;
        return n;
    }

    ScriptedChooser* chooser = nullptr;
};

// The orange preset's index among the presets.
constexpr std::size_t Orange = 5;
// This is the top shade 236 divided by each channel's divisor and rounded: with divisors 1, 2 and
// 4 it gives (236, 118, 59).
const QColor OrangeTop(236, 118, 59); // the lightest shade, on the hedge tops
const QColor VertTop(118, 236, 79);

TEST_F(ColourTest, APresetRedrawsTheRunningRunOnTheSameMazeInItsColours)
{
    start();
    const auto keys = routeKeys(maze(), false);
    for (std::size_t i = 0; i < 3; ++i)
        QTest::keyClick(window.get(), keys[i]);
    QTest::mouseClick(c().CmdSolution, Qt::LeftButton);
    // The repaint draws the hedges, then the walked path, then the solution. The pixel counts
    // taken after it serve as the reference.
    window->paintHandler(); // what any repaint shows: the hedges, then the path, then the solution
    ASSERT_TRUE(waitForMaze());
    ASSERT_GT(count(VertTop), 1000);
    const QColor walked(0, 0, 255);
    const QColor solution(255, 0, 0);
    const int pathPixels = count(walked);
    const int solutionPixels = count(solution);
    ASSERT_GT(pathPixels, 0);
    ASSERT_GT(solutionPixels, 200);
    const ByteGrid page = maze().Page;
    const ByteGrid trail = walk().Trail;
    const std::uint32_t titleStart = c().CmdDeplaceFen->gradientColorStart();

    // A new run is started and caught while drawing rows, so the preset hits a running run.
    window->paintHandler(); // a run going when the preset is chosen
    ASSERT_TRUE(QTest::qWaitFor([this] { return run().phase() == Phase::Rows; }, 5000));
    choosePreset(Orange);
    // The preset restarts the same run from its start without asking for a new maze, so the page
    // and trail stay the same.
    EXPECT_EQ(run().phase(), Phase::Start);
    EXPECT_FALSE(run().newMazeWanted());
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(maze().Page, page);
    EXPECT_EQ(walk().Trail, trail);
    EXPECT_GT(count(OrangeTop), 1000);
    EXPECT_EQ(count(VertTop), 0);
    // The walk and solution pixels come out the same, because only the hedges change colour.
    EXPECT_EQ(count(walked), pathPixels) << "the walked path";
    EXPECT_EQ(count(solution), solutionPixels) << "the solution shown";

    EXPECT_EQ(stored(Setting::RampDivR), QStringLiteral("1"));
    EXPECT_EQ(stored(Setting::RampDivG), QStringLiteral("2"));
    EXPECT_EQ(stored(Setting::RampDivB), QStringLiteral("4"));
    for (std::size_t i = 0; i < c().Presets.size(); ++i)
        EXPECT_EQ(c().Presets[i]->caption().endsWith(QStringLiteral(" «")), i == Orange) << i;
    EXPECT_EQ(c().CmdDeplaceFen->gradientColorStart(), titleStart) << "the interface keeps its colours";
    // A preset writes only the three ramp divisors, never the interface colours.
    EXPECT_FALSE(hasKey("Couleurs de l'interface/Début du dégradé"));

    // The marked preset again: everything once more.
    store->setText(Setting::RampDivR, QStringLiteral("3"));
    choosePreset(Orange);
    EXPECT_EQ(run().phase(), Phase::Start);
    EXPECT_EQ(stored(Setting::RampDivR), QStringLiteral("1"));
    EXPECT_EQ(c().Presets[Orange]->caption(), QStringLiteral("Orange «"));
    ASSERT_TRUE(waitForMaze());

    // Rebuilding the store from its file shows that the preset and its mark survive a restart.
    window.reset();
    store = std::make_unique<SettingsStore>(path());
    start();
    EXPECT_EQ(c().Presets[Orange]->caption(), QStringLiteral("Orange «"));
    EXPECT_EQ(c().Presets[7]->caption(), QStringLiteral("Vert"));
    EXPECT_GT(count(OrangeTop), 1000);
}

TEST_F(ColourTest, ColourCommandsRecolourTheirPartsAndLeaveTheMazeAlone)
{
    startScripted();
    const QImage picture = window->mazeView().surface().copy();
    const QColor line4 = c().Line4->colour();
    // Values are 0xBBGGRR: 0x0000FF is red and 0x00FF00 is green.
    chooser->answers = {0x0000FFu, 0x00FF00u}; // red, then green

    clickInfosItem(c().CmdCoulDeb);
    EXPECT_EQ(chooser->starts.back(), 0x808000u) << "the first choice starts from the slot's colour";
    // Stored as decimal text: 0x0000FF is 255.
    EXPECT_EQ(stored(Setting::GradStart), QStringLiteral("255"));
    for (ZibBttn* b : {c().CmdDeplaceFen, c().CmdReduire, c().CmdFermer, c().Forme1, c().Forme4, c().Forme7}) {
        EXPECT_EQ(b->gradientColorStart(), 0x0000FFu) << b->objectName().toStdString();
        EXPECT_EQ(b->gradientColorEnd(), 0xE0E0E0u) << b->objectName().toStdString();
    }
    for (ZibBttn* b : {c().Forme3, c().Forme5, c().Forme6})
        EXPECT_EQ(b->gradientColorEnd(), 0x0000FFu) << b->objectName().toStdString();
    for (zibpanel::ZibPanel* p : {c().Forme2, c().PopUpInfos, c().PopUpCoulLab, c().PopUpStyle}) {
        EXPECT_EQ(p->gradientColorEnd(), 0x0000FFu) << p->objectName().toStdString();
        EXPECT_EQ(p->gradientColorStart(), 0xE0E0E0u) << p->objectName().toStdString();
    }

    clickInfosItem(c().CmdAutrTxt);
    // Each choice starts from the colour picked last, even when it is for another slot.
    EXPECT_EQ(chooser->starts.back(), 0x0000FFu) << "a later choice starts from the colour picked last";
    // 0x00FF00 is 65280 in decimal.
    EXPECT_EQ(stored(Setting::OtherText), QStringLiteral("65280"));
    for (ZibBttn* item : c().menuItems())
        EXPECT_EQ(item->foreColor(), 0x00FF00u) << item->objectName().toStdString();
    EXPECT_EQ(c().LblChangerCoul->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    for (SeparatorLine* line : {c().Line1, c().Line2, c().Line3})
        EXPECT_EQ(line->colour(), QColor(0, 255, 0));
    EXPECT_EQ(c().Line4->colour(), line4);
    EXPECT_EQ(c().CmdDeplaceFen->foreColor(), 0x808000u) << "the title keeps the button text colour";

    for (const ColourSlot& slot : general.Colours)
        EXPECT_FALSE(slot.Editing);
    // Interface colours never touch the maze: no run starts, and the picture stays the same to the
    // pixel.
    EXPECT_EQ(run().phase(), Phase::Finished);
    EXPECT_FALSE(run().active());
    EXPECT_EQ(window->mazeView().surface(), picture);
    EXPECT_EQ(window->mazeView().state().Palette.colour(12), (Rgb{118, 236, 79})) << "the hedges stay green";
}

TEST_F(ColourTest, AChoiceThatFailsKeepsTheColourAndWritesItBackAsItWas)
{
    // Lower-case hex text that the program can still read. It stays in the store as long as this
    // slot is not changed.
    store->setText(Setting::ButtonLight, QStringLiteral("&h6cffde")); // a form the program never writes
    startScripted();
    // The answers are used in order: cancel, a throw, a value above 24 bits, blue, then cancel.
    chooser->answers = {ScriptedChooser::Cancel, ScriptedChooser::Throw, 0x1000000u, 0x0000FFu, ScriptedChooser::Cancel};

    clickInfosItem(c().CmdCoulDeb); // cancelled
    // A cancel writes nothing, so the original "&H808000" text stays.
    EXPECT_EQ(stored(Setting::GradStart), QStringLiteral("&H808000"));
    clickInfosItem(c().CmdCoulFondFen); // the chooser fails
    EXPECT_EQ(stored(Setting::WindowBack), QStringLiteral("&H808000"));
    // 0x1000000 does not fit in 24 bits. It is refused, and both the stored text and the highlight
    // stay as they were.
    clickInfosItem(c().CmdLumiere); // not a 24-bit colour
    EXPECT_EQ(stored(Setting::ButtonLight), QStringLiteral("&h6cffde"));
    EXPECT_EQ(c().CmdFermer->highlightColor(), 0x6CFFDEu);
    EXPECT_EQ(c().CmdDeplaceFen->gradientColorStart(), 0x808000u);

    clickInfosItem(c().CmdCoulDeb);
    // A cancel after a real choice keeps the chosen blue.
    clickInfosItem(c().CmdCoulDeb); // cancelled after a choice
    EXPECT_EQ(stored(Setting::GradStart), QStringLiteral("255"));
    EXPECT_EQ(general.colour(InterfaceColour::GradStart), 0x0000FFu);
    EXPECT_EQ(c().Forme3->gradientColorEnd(), 0x0000FFu);
    // Every slot's Editing flag is cleared again, whether the choice ended in a throw, a refusal
    // or a cancel.
    for (const ColourSlot& slot : general.Colours)
        EXPECT_FALSE(slot.Editing);
}

TEST_F(ColourTest, ResetWritesTheSevenDefaultsAsDecimalText)
{
    startScripted();
    chooser->answers = {0x0000FFu, 0x00FF00u};
    clickInfosItem(c().CmdCoulTxt);
    clickInfosItem(c().CmdCoulVisu);
    clickInfosItem(c().CmdReset);
    // The seven defaults as decimal text. 8421376 is 0x808000 and 14737632 is 0xE0E0E0. 14614380
    // is 0xDEFF6C, 16777215 is 0xFFFFFF and 13816320 is 0xD2D200.
    const std::array<const char*, 7> expected{"8421376", "14737632", "8421376", "14614380",
                                              "16777215", "8421376",  "13816320"};
    const std::array<Setting, 7> settings{Setting::GradStart, Setting::GradEnd,    Setting::ButtonText, Setting::ButtonLight,
                                          Setting::OtherText, Setting::WindowBack, Setting::DisplayBack};
    for (std::size_t i = 0; i < settings.size(); ++i)
        EXPECT_EQ(stored(settings[i]), QString::fromLatin1(expected[i])) << i;
    EXPECT_EQ(c().CmdFermer->foreColor(), 0x808000u);
    EXPECT_EQ(general.colour(InterfaceColour::DisplayBack), 0xD2D200u);
}

TEST_F(ColourTest, ANewWindowBackgroundRedrawsTheSamePictureOnIt)
{
    startScripted();
    const QColor before(0, 128, 128);
    const int background = count(before);
    // The teal default background fills more than 1000 pixels of the picture.
    ASSERT_GT(background, 1000);
    const ByteGrid page = maze().Page;
    chooser->answers = {0x0000FFu};
    clickInfosItem(c().CmdCoulFondFen);
    EXPECT_EQ(run().phase(), Phase::Start);
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(maze().Page, page);
    EXPECT_EQ(count(before), 0);
    // Every teal pixel turns red and no others, which shows the same picture was redrawn on the
    // new background.
    EXPECT_EQ(count(QColor(255, 0, 0)), background);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(ColourTest, TheColourDialogIsModalAndStartsFromTheColourPickedLast)
{
    start();
    const WalkState before = walk();
    const Qt::Key firstStep = routeKeys(maze(), false).front();
    std::vector<QColor> starts;
    auto answer = [&](bool accept) {
        // The timer fires inside the colour dialog's modal loop. There it reads the start colour,
        // sends a walk key to both the window handle and the widget, and then answers.
        QTimer::singleShot(0, [&, accept] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parentWidget(), window.get());
            starts.push_back(dialog->currentColor());
            QTest::keyClick(window->windowHandle(), firstStep);
            QTest::keyClick(window.get(), firstStep);
            dialog->setCurrentColor(QColor(255, 0, 0));
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(true);
    clickInfosItem(c().CmdCoulDeb);
    // The second dialog is for another slot and is rejected, so the end colour keeps its stored
    // "&HE0E0E0".
    answer(false);
    clickInfosItem(c().CmdCoulFin);
    ASSERT_EQ(starts.size(), 2u);
    // The first dialog starts from the slot's colour: 0x808000 read as RGB is (0, 128, 128).
    EXPECT_EQ(starts[0], QColor(0, 128, 128)) << "the slot's own colour before the first pick";
    EXPECT_EQ(starts[1], QColor(255, 0, 0)) << "the colour picked last";
    EXPECT_EQ(stored(Setting::GradStart), QStringLiteral("255"));
    EXPECT_EQ(stored(Setting::GradEnd), QStringLiteral("&HE0E0E0"));
    // The keys sent while the dialog was open never reached the walk, so the trail and position
    // are unchanged.
    EXPECT_EQ(walk().Trail, before.Trail) << "no key reached the maze";
    EXPECT_EQ(walk().PosX, before.PosX);
    EXPECT_EQ(walk().PosY, before.PosY);
}

} // namespace
} // namespace orbivane
