// The main window on a screen of the density the test's environment sets (QT_SCALE_FACTOR):
// the picture is drawn in the screen's own pixels, the maze and its walk are those of the
// normal density.
#include "maze/NewMazeSequence.h"
#include "render/DriverSlices.h"
#include "tests/support/DensityDetail.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RouteKeys.h"
#include "tests/support/StyleNames.h"

#include <gtest/gtest.h>

#include <QTest>

namespace orbivane {
namespace {

using testing_support::FinerThanTwoByTwo;

// Parameterised by maze style: the instantiation below runs each test once per style, and
// startInStyle() writes that style to the settings before the window starts.
class HighDensityTest : public testing_support::MainWindowFixture,
                        public testing::WithParamInterface<MazeStyle> {
protected:
    FenPrin& startInStyle()
    {
        // Honeycomb is stored as "N" and any other style as "C". This is written before start() so
        // the window starts in the parameter's style.
        store->setText(Setting::Style, GetParam() == MazeStyle::Honeycomb ? QStringLiteral("N") : QStringLiteral("C"));
        return start();
    }
    bool honeycomb() const { return GetParam() == MazeStyle::Honeycomb; }
};

TEST_P(HighDensityTest, TheSurfaceHasTheScreensPixelsInBothLayouts)
{
    FenPrin& w = startInStyle();
    const qreal ratio = w.devicePixelRatio();
    // The two window sizes are the two layouts. When the window is not already at a size, one
    // click on CmdChangeTaille switches the layout, and the test waits for the redrawn maze before
    // checking.
    for (const QSize logical : {QSize(780, 585), QSize(1000, 750)}) {
        if (w.size() != logical) {
            QTest::mouseClick(c().CmdChangeTaille, Qt::LeftButton);
            ASSERT_TRUE(waitForMaze());
        }
        ASSERT_EQ(w.size(), logical);
        const QImage& surface = w.mazeView().surface();
        // The surface is sized in screen pixels. For example, at a ratio of 2 the 780 x 585 layout
        // needs a 1560 x 1170 surface.
        EXPECT_EQ(surface.size(), logical * ratio);
        EXPECT_EQ(surface.devicePixelRatio(), ratio);
        const View& view = w.mazeView().state().ViewParams;
        // The view's area edges are the logical geometry scaled by the ratio and rounded. For
        // example, a left edge of 10 at a ratio of 1.5 becomes 15.
        EXPECT_EQ(view.AreaLeft, qRound(w.drawingGeometry().areaLeft() * ratio)) << "the view is in the surface's pixels";
        EXPECT_EQ(view.AreaBottom, qRound(w.drawingGeometry().areaBottom() * ratio));
        // Forme2's backing image must follow the same rule as the maze surface.
        const QImage& panel = c().Forme2->hdc();
        EXPECT_EQ(panel.size(), c().Forme2->size() * ratio) << "the panels too";
        EXPECT_EQ(panel.devicePixelRatio(), ratio);
    }
}

TEST_P(HighDensityTest, TheMazeIsTheOneOfTheLogicalDrawingArea)
{
    const FenPrin& w = startInStyle();
    // The expected maze is rebuilt on its own, with the same seed, settings and style, from the
    // logical drawing area in twips. A window that sized the grid from screen pixels would produce
    // more columns and rows.
    Maze expected;
    expected.Seed = maze().Seed;
    HedgeSettings sizing = settings();
    testing_support::SteppingClock chooserClock;
    ASSERT_TRUE(RunNewMazeSequence(expected, sizing, GetParam(), DrawingAreaTwips(w.drawingGeometry()), chooserClock));
    EXPECT_EQ(maze().Dims.Cols, expected.Dims.Cols);
    EXPECT_EQ(maze().Dims.Rows, expected.Dims.Rows);
    EXPECT_TRUE(maze().Page == expected.Page);
}

TEST_P(HighDensityTest, WalkingTheRouteReachesTheExit)
{
    FenPrin& w = startInStyle();
    // If the key list were empty the walk would press nothing, and the exit check would say
    // nothing about the route, so emptiness is asserted first.
    const auto keys = testing_support::routeKeys(maze(), honeycomb());
    ASSERT_FALSE(keys.empty());
    for (Qt::Key key : keys)
        QTest::keyClick(&w, key);
    EXPECT_TRUE(run().exitReached());
}

TEST_P(HighDensityTest, TheMazeAreaHasDetailFinerThanTheLogicalPixels)
{
    FenPrin& w = startInStyle();
    const qreal ratio = w.devicePixelRatio();
    if (ratio < 2)
        GTEST_SKIP() << "at the normal density a logical pixel is a screen pixel";
    for (Qt::Key key : testing_support::routeKeys(maze(), honeycomb()))
        QTest::keyClick(&w, key); // the path lines too
    const WindowGeometry g = w.drawingGeometry();
    // The grab rectangle is given in logical coordinates, but the image it returns holds device
    // pixels, so its size is the logical size times the ratio.
    const QImage area = w.mazeView().grab(QRect(g.areaLeft(), 0, g.areaWidth(), g.areaHeight())).toImage();
    ASSERT_EQ(area.size(), QSize(g.areaWidth(), g.areaHeight()) * ratio);
    // Whole 2 x 2 blocks are counted, and odd edges are dropped by integer division. At 1560 x
    // 1170 that is 780 * 585 = 456300 blocks, so more than 4563 of them must carry finer detail.
    const int blocks = (area.width() / 2) * (area.height() / 2);
    EXPECT_GT(FinerThanTwoByTwo(area), blocks / 100) << "of " << blocks;
}

INSTANTIATE_TEST_SUITE_P(Styles, HighDensityTest, testing_support::BothStyles(), testing_support::StyleCaseName());

} // namespace
} // namespace orbivane
