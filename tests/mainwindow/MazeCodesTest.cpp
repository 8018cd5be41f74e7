// Maze codes in the main window: shown, copied, pasted, the day's maze, and the walk kept at
// close and taken up at the next start.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RouteKeys.h"

#include "game/DailyMaze.h"
#include "game/MazeCodeText.h"
#include "mainwindow/MazeCodeCommands.h"
#include "maze/GridSizing.h"
#include "render/DriverSlices.h"
#include "render/WindowSizes.h"
#include "settings/Preferences.h"
#include "settings/SavedWalkStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <cmath>
#include <string>

namespace orbivane {
namespace {

using testing_support::routeKeys;

// The parsed code is dereferenced directly, so the text must be a code that ReadMazeCode accepts.
MazeCode codeOf(const char* text)
{
    return *ReadMazeCode(std::string(text)).code;
}

class MazeCodesTest : public testing_support::MainWindowFixture {
protected:
    MazeView& view() const { return window->mazeView(); }
    bool honeycomb() const { return view().kit().style() == MazeStyle::Honeycomb; }
    std::string codeShown() const { return view().layerPicture().code.toStdString(); }
    // copy() makes a deep copy of the surface, so a later repaint cannot change a picture already
    // saved for comparison.
    QImage picture() const { return view().surface().copy(); }

    // A few steps along the way out, short of the exit.
    void walkSome(int steps)
    {
        const std::vector<Qt::Key> keys = routeKeys(maze(), honeycomb());
        // The loop stops one key short of the route's end, so the walk never reaches the exit.
        // With 10 keys and steps = 20, only 9 keys are pressed.
        for (int i = 0; i < steps && i + 1 < static_cast<int>(keys.size()); ++i)
            QTest::keyClick(window.get(), keys[static_cast<std::size_t>(i)]);
    }

    // Closes the window as the player does and starts a new one on the same store.
    void restart()
    {
        // The order matters. Closing keeps the walk in the store, the old window is destroyed
        // before a fresh SettingsStore opens the same file, and the kept walk is taken up before
        // load() draws.
        window->closeProgram();
        window.reset();
        store = std::make_unique<SettingsStore>(path());
        window = std::make_unique<FenPrin>(*store, general, clock, sounds);
        window->takeUpKeptWalk();
        window->load();
        ASSERT_TRUE(waitForMaze());
    }

    void play(const char* code)
    {
        window->playCode(codeOf(code));
        ASSERT_TRUE(waitForMaze());
    }
};

TEST_F(MazeCodesTest, ACodeOfTheOtherStyleIsDrawnAtItsOwnGridAndItsStyleBecomesTheChosenOne)
{
    start();
    // The window starts classic, so the honeycomb code proves that the style changes and that the
    // code's 31 x 20 grid replaces the window's own sizing.
    ASSERT_FALSE(honeycomb());
    play("N31x20-43292719");
    EXPECT_TRUE(honeycomb());
    EXPECT_EQ(maze().Dims.Cols, 31);
    EXPECT_EQ(maze().Dims.Rows, 20);
    EXPECT_EQ(codeShown(), "N31x20-43292719");
    EXPECT_EQ(stored(Setting::Style), QStringLiteral("N"));
    // One of the two style items must carry the « mark of the chosen style.
    EXPECT_TRUE(c().CmdStyleItem[1]->caption().endsWith(QStringLiteral("«")) ||
                c().CmdStyleItem[0]->caption().endsWith(QStringLiteral("«")));
    // The next new maze is sized by the window again.
    QTest::keyClick(window.get(), Qt::Key_F2);
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(maze().Dims.Cols, 15);
}

TEST_F(MazeCodesTest, CtrlCCopiesTheCodeShownAndCtrlVPlaysTheCodeOnTheClipboard)
{
    start();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    const std::string first = codeShown();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), first);
    EXPECT_EQ(first, MazeCodeText(maze().Code));

    // Surrounding spaces, a trailing newline and a lower-case letter are all accepted. The code is
    // shown normalised as C20x12-12345678.
    QGuiApplication::clipboard()->setText(QStringLiteral("  c20x12-12345678\n"));
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(codeShown(), "C20x12-12345678");
}

TEST_F(MazeCodesTest, AClipboardThatHoldsNoCodeChangesNothingAndSaysWhy)
{
    start();
    walkSome(3);
    const WalkState walked = walk();
    const std::string shown = codeShown();
    // The rejected texts are: empty, a plain word, a grid the game does not draw, a
    // 100000-character text, and a code cut short by a control character.
    for (const QString& text : {QString(), QStringLiteral("hello"), QStringLiteral("C99x18-22872397"),
                                QString(100000, QLatin1Char('C')), QStringLiteral("N24x18-2287\x1b")}) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(waitForMaze());
        EXPECT_EQ(codeShown(), shown);
        EXPECT_EQ(walk().PosX, walked.PosX);
        EXPECT_EQ(walk().PosY, walked.PosY);
        // Each rejection must leave a notice. On failure, the first 20 characters of the text say
        // which case failed.
        EXPECT_FALSE(view().notice().isEmpty()) << text.left(20).toStdString();
    }
}

TEST_F(MazeCodesTest, CtrlDPlaysTheDayMazeOfTheStyleShown)
{
    start();
    // A fixed date makes the day's code reproducible.
    window->mazeCodes().setToday([] { return QDate(2026, 12, 13); });
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    // Choosing the day's maze finishes later, so the test waits up to 20 s for it to finish.
    // processEvents then delivers the result before the test waits for the maze.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->mazeCodes().choosingToday(); }, 20000));
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitForMaze());
    EXPECT_EQ(codeShown(), MazeCodeText(DailyMazeCode(MazeStyle::Classic, "2026-12-13", 0.3, 0.3)));
    // The notice gives the date as day/month/year.
    EXPECT_TRUE(view().notice().contains(QStringLiteral("13/12/2026")));
}

TEST_F(MazeCodesTest, AWalkKeptAtCloseComesBackWithTheSamePictureAndClock)
{
    start();
    play("N21x14-22872397");
    walkSome(6);
    ASSERT_EQ(view().session().counts().steps, 6);
    window->paintHandler(); // the picture as any repaint draws it, the walk replayed on it
    ASSERT_TRUE(waitForMaze());
    const QImage before = picture();
    // The elapsed time is read before the restart so it can be compared with the clock that is
    // taken up.
    const std::int64_t taken = view().session().walkClock().elapsedMs();
    restart();
    EXPECT_EQ(codeShown(), "N21x14-22872397");
    EXPECT_EQ(view().session().counts().steps, 6);
    EXPECT_EQ(view().session().walkClock().elapsedMs(), taken);
    EXPECT_TRUE(view().session().walkClock().paused()) << "the clock waits for the first step";
    EXPECT_TRUE(picture() == before) << "the picture differs";

    // Taken up, the walk goes on from where it was, and its clock with its next step.
    const std::vector<Qt::Key> keys = routeKeys(maze(), honeycomb());
    // keys[6] is the seventh key of the route, the one after the six already walked.
    QTest::keyClick(window.get(), keys[6]);
    EXPECT_EQ(view().session().counts().steps, 7);
    EXPECT_TRUE(view().session().walkClock().running());
}

TEST_F(MazeCodesTest, AWalkWithNoStepOrAtTheExitIsNotKept)
{
    start();
    // A restart with no step taken must leave nothing stored.
    restart();
    EXPECT_EQ(store->ReadSetting(SavedWalkStore::Section, SavedWalkStore::Key, QString()), QString());
    for (Qt::Key key : routeKeys(maze(), honeycomb()))
        QTest::keyClick(window.get(), key);
    ASSERT_TRUE(run().exitReached());
    window->closeProgram();
    // A fresh store reads back what closeProgram wrote to the file, not the old store's copy.
    EXPECT_EQ(SettingsStore(path()).ReadSetting(SavedWalkStore::Section, SavedWalkStore::Key, QString()), QString());
}

// The grids a code may name are exactly those the window's own sizing gives: either layout,
// and every passage width and thickness the parameters allow.
TEST_F(MazeCodesTest, CodesNameExactlyTheGridsTheWindowMakes)
{
    start();
    EXPECT_EQ(window->drawingGeometry().areaWidth(), SmallWindow.areaWidth());
    EXPECT_EQ(window->drawingGeometry().areaHeight(), SmallWindow.areaHeight());
    window->ToggleWindowSize();
    EXPECT_EQ(window->drawingGeometry().areaWidth(), LargeWindow.areaWidth());
    EXPECT_EQ(window->drawingGeometry().areaHeight(), LargeWindow.areaHeight());

    // The preference ranges are turned into whole hundredths, so the loops step by exactly 0.01
    // without floating-point drift. For example, a range of 0.25 to 1.5 becomes 25 to 150.
    const auto hundredths = [](Setting s) {
        const PreferenceRange r = Preferences::range(s);
        return std::pair{static_cast<int>(std::lround(r.minimum * 100)), static_cast<int>(std::lround(r.maximum * 100))};
    };
    const auto [cellLow, cellHigh] = hundredths(Setting::CellSize);
    const auto [thickLow, thickHigh] = hundredths(Setting::HedgeThickness);
    for (const MazeStyle style : {MazeStyle::Classic, MazeStyle::Honeycomb}) {
        // The minimums start at 1 << 20 and the maximums at 0, so the first sized grid sets all
        // four bounds.
        GridRange made{1 << 20, 0, 1 << 20, 0};
        for (const WindowGeometry& layout : {SmallWindow, LargeWindow})
            for (int cell = cellLow; cell <= cellHigh; ++cell)
                for (int thick = thickLow; thick <= thickHigh; ++thick) {
                    // Every combination of layout, cell size and thickness is sized, and each
                    // result must itself be playable.
                    const CellCounts c = SizeGrid(style, DrawingAreaTwips(layout), cell / 100.0, thick / 100.0);
                    ASSERT_TRUE(IsPlayableGrid(style, c.Cols, c.Rows)) << c.Cols << " x " << c.Rows;
                    made = {std::min<int>(made.MinCols, c.Cols), std::max<int>(made.MaxCols, c.Cols),
                            std::min<int>(made.MinRows, c.Rows), std::max<int>(made.MaxRows, c.Rows)};
                }
        // The bounds a code may name must equal the bounds the window makes, neither wider nor
        // narrower.
        const GridRange named = PlayableGrid(style);
        EXPECT_EQ(named.MinCols, made.MinCols);
        EXPECT_EQ(named.MaxCols, made.MaxCols);
        EXPECT_EQ(named.MinRows, made.MinRows);
        EXPECT_EQ(named.MaxRows, made.MaxRows);
    }
}

// The parameter is the damaged text written where the kept walk is stored.
class DamagedKeptWalkTest : public MazeCodesTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedKeptWalkTest, StartsANewMazeSaysSoOnceAndForgetsIt)
{
    // The text is written before the window is built. Standard error is captured from construction
    // through loading, so every message about the kept walk is caught.
    store->WriteSetting(SavedWalkStore::Section, SavedWalkStore::Key, QString::fromUtf8(GetParam()));
    testing::internal::CaptureStderr();
    window = std::make_unique<FenPrin>(*store, general, clock, sounds);
    window->takeUpKeptWalk();
    window->load();
    ASSERT_TRUE(waitForMaze());
    const std::string said = testing::internal::GetCapturedStderr();
    // Exactly one line on standard error: the damage is reported once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("kept walk"), std::string::npos) << said;
    EXPECT_EQ(view().session().counts().steps, 0);
    EXPECT_EQ(maze().Dims.Cols, 24) << "the window's own maze";
    // The damaged text is removed, so the next start does not report it again.
    EXPECT_EQ(store->ReadSetting(SavedWalkStore::Section, SavedWalkStore::Key, QString()), QString());
}

// The last text separates the code from its numbers with a tab instead of a space.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedKeptWalkTest,
                         testing::Values("garbage", "C24x18-22872397 100 3 0 0 9", // not a direction
                                         "C24x18-22872397 100 3 0 0 1111111111",   // through a hedge
                                         "C99x18-22872397 100 3 0 0 0",            // a grid the game does not draw
                                         "N15x10-22872397 100 3 0 0 00000000000000000000000000000000000000000000"
                                         "00000000000000000000000000000000000000000000000000000000000000000000000000"
                                         "00000000000000000000000000000000000000000000000000000000000000000000000000"
                                         "000000000000000000000000000000000000000000000000000", // longer than the maze allows
                                         "C24x18-22872397 100 0 0 0 0",                        // no step
                                         "C24x18-22872397\t100 3 0 0 0"));
} // namespace
} // namespace orbivane
