/*
 * Drives the main window through its fixture, with key clicks and raw timed key events, and checks
 * what the player layer puts over the maze: the walker marker, the figures plate, the exit banner
 * and the pause veil. It also checks the records written to settings and how repeated keys are
 * handled. Each window test calls start() before its first key. Results are read back two ways: as
 * state from the maze view (layerPicture, session, walk clock) and as pixels grabbed from the
 * window. A separate parameterised suite paints the layer straight onto flat-coloured images and
 * measures contrast ratios.
 */
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RouteKeys.h"

#include "game/RecordBook.h"

#include <QKeyEvent>
#include <QTest>

#include <QPainter>

#include <chrono>
#include <cmath>
#include <thread>

namespace orbivane {
namespace {

using testing_support::routeKeys;

class PlayerAidsTest : public testing_support::MainWindowFixture {
protected:
    // The grab renders the widget with its layer, so pixels match what the player sees; RGB32
    // gives every pixel an opaque alpha, so pixels can be compared by value.
    QImage shown() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    MazeView& view() const { return window->mazeView(); }
    // routeKeys needs this flag because the keys that walk the route depend on the maze style.
    bool honeycomb() const { return view().kit().style() == MazeStyle::Honeycomb; }

    // Presses every key of the route in order, then insists that the run reached the exit.
    void walkOut()
    {
        for (Qt::Key key : routeKeys(maze(), honeycomb()))
            QTest::keyClick(window.get(), key);
        ASSERT_TRUE(run().exitReached());
    }

    // HSL lightness on a 0 to 255 scale, so the thresholds below read as near white (above 230) or
    // near black (below 40 or 60).
    static int lightness(QRgb pixel) { return QColor(pixel).lightness(); }
};

TEST_F(PlayerAidsTest, TheMarkerStandsOnTheWalkerLightInsideDarkAround)
{
    start();
    // A single step along the route, so the layer has a walker position to draw the marker at.
    QTest::keyClick(window.get(), routeKeys(maze(), honeycomb()).front());
    const auto at = view().layerPicture().walker;
    ASSERT_TRUE(at.has_value());
    const QImage image = shown();
    const QPoint centre = at->toPoint();
    EXPECT_GT(lightness(image.pixel(centre)), 230) << "the light disc";
    // Exactly MarkerRadius to the right of the centre, rounded to a whole pixel, falls on the
    // marker's dark ring rather than on its disc.
    const QPoint ring = centre + QPoint(qRound(PlayerLayer::MarkerRadius), 0);
    EXPECT_LT(lightness(image.pixel(ring)), 60) << "the dark ring";
}

TEST_F(PlayerAidsTest, TheFiguresPlateCountsStepsAndTheClockRunsFromTheFirstStep)
{
    start();
    // The clock must not start when the maze appears; only the first step starts it.
    EXPECT_FALSE(view().session().walkClock().started());
    QTest::keyClick(window.get(), routeKeys(maze(), honeycomb()).front());
    EXPECT_TRUE(view().session().walkClock().started());
    const LayerPicture picture = view().layerPicture();
    EXPECT_EQ(picture.steps, 1);
    // shortest must equal the length of the key route for the current style.
    EXPECT_EQ(picture.shortest, static_cast<int>(routeKeys(maze(), honeycomb()).size()));
    const QRectF plate = PlayerLayer::platePlace(picture.area);
    // Three pixels left of and eight below the plate's top-right corner is inside the plate, so it
    // samples the plate's own colour.
    EXPECT_LT(lightness(shown().pixel(plate.topRight().toPoint() + QPoint(-3, 8))), 40) << "a dark plate under the text";
}

TEST_F(PlayerAidsTest, TheExitShowsTheBannerKeepsTheRecordAndReturnMakesANewMaze)
{
    start();
    walkOut();
    ASSERT_TRUE(view().bannerShown());
    const QRectF area = view().layerPicture().area;
    EXPECT_LT(lightness(shown().pixel(area.center().toPoint())), 40) << "the banner's plate over the maze";
    // Records are keyed by grid size; a 26 x 19 maze gives "C26x19".
    const QString key = QStringLiteral("C%1x%2").arg(maze().Dims.Cols).arg(maze().Dims.Rows);
    // An empty default means a size with no stored record fails to parse, and the assertion below
    // catches that.
    const auto record = ParseRecord(SettingsStore(path()).ReadSetting(QStringLiteral("Records"), key, {}).toStdString());
    ASSERT_TRUE(record.has_value()) << "the first walk of a size is its record";
    EXPECT_EQ(record->fewestSteps, static_cast<int>(routeKeys(maze(), false).size()));
    // The seed is kept so the test can show that Return produced a different maze, not merely hid
    // the banner.
    const std::string seed = maze().Seed;
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(waitForMaze());
    EXPECT_FALSE(view().bannerShown());
    EXPECT_NE(maze().Seed, seed);
}

TEST_F(PlayerAidsTest, AWalkWithAHintIsNoRecord)
{
    start();
    // Showing a hint before the walk is what disqualifies the run from the record table.
    QTest::keyClick(window.get(), Qt::Key_H);
    EXPECT_TRUE(view().hintShown());
    walkOut();
    const QString key = QStringLiteral("C%1x%2").arg(maze().Dims.Cols).arg(maze().Dims.Rows);
    // With no record written, ReadSetting falls back to the "none" default passed in.
    EXPECT_EQ(SettingsStore(path()).ReadSetting(QStringLiteral("Records"), key, QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(view().layerPicture().banner->hints, 1);
}

TEST_F(PlayerAidsTest, PauseVeilsTheMazeAndHoldsTheWalk)
{
    start();
    QTest::keyClick(window.get(), Qt::Key_P);
    ASSERT_TRUE(view().paused());
    // The trail is copied so the test can show that no key pressed during the pause changed it.
    const ByteGrid trail = walk().Trail;
    for (Qt::Key key : routeKeys(maze(), honeycomb()))
        QTest::keyClick(window.get(), key);
    EXPECT_EQ(walk().Trail, trail) << "no step while paused";
    const QRectF area = view().layerPicture().area;
    const QImage image = shown();
    // The exact colour match means the veil is drawn opaque over the maze at this point.
    EXPECT_EQ(QColor(image.pixel(area.topLeft().toPoint() + QPoint(30, 30))), view().layerPicture().veil);
    QTest::keyClick(window.get(), Qt::Key_P);
    EXPECT_FALSE(view().paused());
}

TEST_F(PlayerAidsTest, WithTheLayerOffTheWindowShowsThePictureAloneAndTheSwitchIsKept)
{
    start();
    QTest::keyClick(window.get(), routeKeys(maze(), honeycomb()).front());
    QTest::keyClick(window.get(), Qt::Key_I);
    EXPECT_EQ(stored(Setting::PlayerAids), QStringLiteral("Non"));
    const QImage image = shown();
    const QImage& drawn = view().surface();
    // The surface is inset 60 on the left and right, 50 at the top and 60 at the bottom. An 800 x
    // 600 surface gives x from 60 to 739 and y from 50 to 539, since QRect's right and bottom
    // edges are inclusive.
    const QRect maze(60, 50, drawn.width() - 120, drawn.height() - 110); // inside the frame
    int differ = 0;
    for (int y = maze.top(); y <= maze.bottom(); ++y)
        for (int x = maze.left(); x <= maze.right(); ++x)
            differ += (image.pixel(x, y) & 0xFFFFFF) != (drawn.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differ, 0);
}

TEST_F(PlayerAidsTest, AWindowLeftDuringAWalkIsPausedAndItsClockHolds)
{
    start();
    // The window must be shown and active before another window can take activation away from it.
    window->show();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), routeKeys(maze(), honeycomb()).front());
    ASSERT_TRUE(view().session().walkClock().running());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    // Where activation does not move, the pause cannot be triggered, so the test is skipped rather
    // than failed.
    if (window->isActiveWindow())
        GTEST_SKIP() << "this platform does not move the activation";
    EXPECT_TRUE(view().paused()) << "the veil waits for the player's return";
    EXPECT_FALSE(view().session().walkClock().running());
}

// The layer's text and plate over the lightest and the darkest picture.
class LayerContrastTest : public testing::TestWithParam<QRgb> {};

// sRGB relative luminance: each channel is linearised, then weighted; the weights sum to 1, so
// white gives 1 and black gives 0.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The ratio does not depend on argument order and runs from 1 to 21; white against black gives
// 1.05 / 0.05 = 21.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_P(LayerContrastTest, ThePlateKeepsItsTextReadableAndTheMarkerStandsOut)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(GetParam());
    LayerPicture picture;
    picture.area = QRectF(0, 0, 400, 300);
    picture.clock = QStringLiteral("0:00.0");
    picture.walker = QPointF(200, 200);
    QPainter painter(&image);
    // The layer is painted straight onto a flat image, without any window, so the background
    // colour is the only thing that varies between runs.
    PlayerLayer::paint(painter, picture);
    painter.end();
    const QRectF plate = PlayerLayer::platePlace(picture.area);
    const QColor plateColour = image.pixel(plate.topRight().toPoint() + QPoint(-3, 8));
    // The plate is measured against white, and 4.5 is the usual minimum ratio for readable text.
    EXPECT_GE(contrast(plateColour, Qt::white), 4.5);
    const QColor disc = image.pixel(200, 200);
    const QColor ring = image.pixel(200 + qRound(PlayerLayer::MarkerRadius), 200);
    // Only one of the two marker parts needs to contrast with the background: on white the dark
    // ring can carry it, on black the light disc.
    EXPECT_GE(std::max(contrast(disc, GetParam()), contrast(ring, GetParam())), 3.0);
}

// Names come from the colour with alpha masked off, as six lowercase hex digits; qRgb(110, 230,
// 80) becomes "Rgb6ee650".
INSTANTIATE_TEST_SUITE_P(Backgrounds, LayerContrastTest,
                         testing::Values(qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 128, 128), qRgb(110, 230, 80)),
                         [](const auto& info) { return QStringLiteral("Rgb%1").arg(info.param & 0xFFFFFF, 6, 16, QLatin1Char('0')).toStdString(); });

// A key event as the window system sends it, with its time stamp.
void sendKey(QWidget& window, Qt::Key key, bool autoRepeat, quint64 timestamp)
{
    // sendEvent delivers the event synchronously, so step counts can be read straight after each
    // call.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    // The window compares these stamps with the time the step's clip was playing.
    press.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&window, &press);
}

TEST_F(PlayerAidsTest, RepeatsOfAHeldKeyQueuedDuringAClipAreDroppedButKeysPressedOneByOneAreNot)
{
    start();
    const std::vector<Qt::Key> route = routeKeys(maze(), honeycomb());
    ASSERT_GE(route.size(), 3u);
    // Each clip now blocks for 60 ms, so the step pressed at stamp 1000 keeps its clip playing
    // across the repeats stamped 1010 and 1040.
    sounds.onPlay = [] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); };
    sendKey(*window, route[0], false, 1000);
    const int afterFirst = view().session().counts().steps;
    ASSERT_EQ(afterFirst, 1);
    sendKey(*window, route[1], true, 1010); // sent while the step's clip played
    sendKey(*window, route[1], true, 1040);
    EXPECT_EQ(view().session().counts().steps, 1) << "queued repeats dropped";
    sendKey(*window, route[1], false, 1045); // pressed on its own: never lost
    EXPECT_EQ(view().session().counts().steps, 2);
    sendKey(*window, route[2], true, 5000); // a repeat after the clip
    EXPECT_EQ(view().session().counts().steps, 3);
    // Cleared so later clips in the fixture play without the delay.
    sounds.onPlay = nullptr;
}

TEST_F(PlayerAidsTest, AKeyHeldAgainstAHedgeBumpsOnce)
{
    start();
    // From the start the way towards the entrance is closed: a bump in either style.
    const Qt::Key towardsTheEntrance = Qt::Key_Up;
    // Clips are counted relative to whatever start() already played.
    const qsizetype before = sounds.clips.size();
    sendKey(*window, towardsTheEntrance, false, 1000);
    ASSERT_EQ(sounds.clips.size(), before + 1) << "the bump's clip";
    // Six auto-repeat events, stamped 2000 to 2500, all against the closed hedge.
    for (quint64 stamp = 2000; stamp < 2600; stamp += 100)
        sendKey(*window, towardsTheEntrance, true, stamp);
    EXPECT_EQ(sounds.clips.size(), before + 1) << "held, it bumps no more";
    sendKey(*window, towardsTheEntrance, false, 3000);
    EXPECT_EQ(sounds.clips.size(), before + 2) << "pressed again, it bumps again";
    // Bumping into a hedge never counts as a step.
    EXPECT_EQ(view().session().counts().steps, 0);
}

} // namespace
} // namespace orbivane
