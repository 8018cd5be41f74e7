/*
 * Tests ComputeView, which turns model width and depth, hedge height, a tilt and the window
 * geometry into scales, offsets and a drawable flag. Also tests ProjectPoint, which maps a model
 * point given as x, depth and height to window pixels. classicView passes 92 minus the perspective
 * as the tilt, so the default of 30 gives 62 degrees. The tests check exact scale formulas, where
 * the edges land, and the fallback view used when hedges are too high.
 */
#include "render/Projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbivane {
namespace {

// The tests below take 40 as the drawing area's left edge and 740 as its rightmost allowed pixel.
const WindowGeometry SmallWindow{780, 585, 40, 21, 21};

View classicView(int cols, int rows, double height = 4.0, int perspective = 30)
{
    // A classic floor is one pitch per cell and a hedge thickness of 0.3 more.
    return ComputeView({cols + 0.3, rows + 0.3, height, 92.0 - perspective, SmallWindow});
}

TEST(View, DefaultDepthTiltsBy62Degrees)
{
    const View view = classicView(26, 19);
    // The sine and cosine of 62 degrees.
    EXPECT_NEAR(view.SinTilt, 0.8829, 1e-4);
    EXPECT_NEAR(view.CosTilt, 0.4695, 1e-4);
}

TEST(View, ClassicTwentySixByNineteen)
{
    const View view = classicView(26, 19);
    EXPECT_DOUBLE_EQ(view.ModelWidth, 26.3);
    EXPECT_DOUBLE_EQ(view.ModelDepth, 19.3);
    // The view distance is the larger of width and depth: 26.3 here, and the 9.3 depth for the 4
    // by 9 maze below.
    EXPECT_DOUBLE_EQ(view.ViewDistance, 26.3);
    EXPECT_NEAR(view.OffsetX, 2.3587, 1e-4);
    // 699 pixels spread over 26.3 × 26.3 / 22.3, where 22.3 equals the distance 26.3 minus the
    // height 4.
    EXPECT_DOUBLE_EQ(view.ScaleX, 699.0 / (26.3 * 26.3 / 22.3));
    // 542 pixels over the diagonal formed by the depth of 19.3 and the height of 4.
    EXPECT_DOUBLE_EQ(view.ScaleY, 542.0 / std::sqrt(19.3 * 19.3 + 16.0));
    EXPECT_EQ(view.AreaLeft, 40);
    EXPECT_EQ(view.AreaBottom, 543);
    EXPECT_TRUE(view.HedgesDrawable);
}

TEST(View, DeepMazeSeenFromItsDepth)
{
    const View view = classicView(4, 9);
    EXPECT_DOUBLE_EQ(view.ViewDistance, view.ModelDepth);
}

TEST(ProjectPoint, NearCornersSitOnTheBottomEdgeSymmetrically)
{
    const View view = classicView(26, 19);
    const Point left = ProjectPoint({0, view.ModelDepth, 0}, view);
    const Point right = ProjectPoint({view.ModelWidth, view.ModelDepth, 0}, view);
    EXPECT_EQ(left.y, view.AreaBottom);
    EXPECT_EQ(right.y, view.AreaBottom);
    // Scaled coordinates are floored, not rounded, then shifted right by the area's left edge of
    // 40.
    EXPECT_EQ(left.x, 40 + static_cast<int>(std::floor(view.OffsetX * view.ScaleX)));
    EXPECT_EQ(right.x, 40 + static_cast<int>(std::floor((view.ModelWidth + view.OffsetX) * view.ScaleX)));
    const double middle = 40 + 699 / 2.0; // the scale spreads the near edge over width - 1 pixels
    EXPECT_NEAR(middle - left.x, right.x - middle, 1.0);
}

TEST(ProjectPoint, FarEdgeIsHigherAndNarrowerThanTheNearEdge)
{
    const View view = classicView(26, 19);
    const Point farLeft = ProjectPoint({0, 0, 0}, view);
    const Point farRight = ProjectPoint({view.ModelWidth, 0, 0}, view);
    const Point nearLeft = ProjectPoint({0, view.ModelDepth, 0}, view);
    const Point nearRight = ProjectPoint({view.ModelWidth, view.ModelDepth, 0}, view);
    EXPECT_LT(farLeft.y, nearLeft.y);
    EXPECT_LT(farRight.x - farLeft.x, nearRight.x - nearLeft.x);
    // A hedge top is drawn above its foot.
    EXPECT_LT(ProjectPoint({5, 5, 4}, view).y, ProjectPoint({5, 5, 0}, view).y);
}

TEST(View, HedgesAsHighAsTheMazeIsWideLeaveTheFloorAlone)
{
    // At heights of 2.3 and 5 the hedges are at least as high as the maze is wide, so
    // HedgesDrawable is false. The scales must still be finite and positive, and the floor must
    // keep its orientation within 40 to 740.
    for (double height : {2.3, 5.0}) { // 2 x 2 classic: the maze is 2.3 wide
        const View view = classicView(2, 2, height);
        EXPECT_FALSE(view.HedgesDrawable);
        EXPECT_TRUE(std::isfinite(view.ScaleX) && view.ScaleX > 0);
        EXPECT_TRUE(std::isfinite(view.ScaleY) && view.ScaleY > 0);
        const Point farLeft = ProjectPoint({0, 0, 0}, view);
        const Point nearRight = ProjectPoint({view.ModelWidth, view.ModelDepth, 0}, view);
        EXPECT_LT(farLeft.y, nearRight.y); // not turned over
        EXPECT_LT(farLeft.x, nearRight.x);
        EXPECT_GE(farLeft.x, 40);
        EXPECT_LE(nearRight.x, 740);
    }
}

} // namespace
} // namespace orbivane
