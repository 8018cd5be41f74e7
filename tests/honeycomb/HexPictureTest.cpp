#include "tests/honeycomb/HandCarvedHoneycomb.h"
#include "tests/support/DrawnMaze.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

constexpr double s = testing_support::HandCarvedHoneycomb::s;
constexpr int Floor = 6;
constexpr int Front = 7;
constexpr int Top = 12;
constexpr int FacingDownRight = 4;
constexpr int FacingDownLeft = 10;

// The tiny hand-carved maze with low hedges, drawn whole by the honeycomb driver; each probe
// is a model point on a face or a floor worked out from the footprints of its grid position.
class HexPictureProbe : public testing::Test {
protected:
    void SetUp() override
    {
        const auto tiny = testing_support::HandCarvedHoneycomb::tiny();
        picture.state.Settings.HedgeHeight = 0.5;
        picture.state.Settings.HedgeThickness = tiny.Thickness;
        Maze& maze = picture.state.Maze;
        maze.Dims = tiny.dims;
        maze.Page = tiny.page;
        picture.draw(MazeStyle::Honeycomb);
    }

    int shadeAt(double x, double y, double z) const { return picture.shadeAt(x, y, z); }

    testing_support::DrawnMaze picture;
};

TEST_F(HexPictureProbe, TheBorderRowsHaveTheirGapsAtTheEntranceAndTheExit)
{
    const double nearFront = 2 * s + 0.3; // the near face of the near border walls
    EXPECT_EQ(shadeAt(1.1, 0.15, 0.1), Floor) << "the entrance: no top wall above the first cell";
    EXPECT_EQ(shadeAt(1.1, 0.3, 0.25), Floor);
    EXPECT_EQ(shadeAt(4.1, 0.3, 0.25), Front) << "the far border above (11,2)";
    EXPECT_EQ(shadeAt(4.1, 0.15, 0.5), Top);
    EXPECT_EQ(shadeAt(1.1, nearFront, 0.25), Front) << "the near border below (3,6)";
    EXPECT_EQ(shadeAt(4.1, nearFront, 0.25), Floor) << "the exit: no bottom wall below (11,6)";
    EXPECT_EQ(picture.image.pixelColor(5, 5), QColor(0, 128, 128)) << "the window colour around the maze";
}

TEST_F(HexPictureProbe, InnerWallsStandWherePageHoldsAHedgeAndOnlyThere)
{
    EXPECT_EQ(shadeAt(1, s / 2, 0), Floor) << "the first cell";
    EXPECT_EQ(shadeAt(2.6, s / 2 + 0.3, 0.25), Front) << "the top wall of the middle cell (7,2)";
    EXPECT_EQ(shadeAt(2.6, 3 * s / 2 + 0.3, 0.25), Front) << "its bottom wall (7,6)";
    EXPECT_EQ(shadeAt(4.1, s + 0.15, 0.05), Floor) << "the route's link (11,4)";
    EXPECT_EQ(shadeAt(1.1, s + 0.3, 0.25), Floor) << "the dead end's link (3,4)";
}

TEST_F(HexPictureProbe, SlantedWallsShowTheirFrontsInTheColourOfTheirSlant)
{
    // Midpoints of the near edges c3-c2 of the walls, half way up.
    EXPECT_EQ(shadeAt(0.467, 0.658, 0.25), FacingDownRight) << "upper-left wall of the first cell (1,1)";
    EXPECT_EQ(shadeAt(1.707, 0.658, 0.25), FacingDownLeft) << "its upper-right wall (5,1)";
    EXPECT_EQ(shadeAt(4.707, 0.658, 0.25), FacingDownLeft) << "upper-right wall of (11,2) at (13,1)";
    EXPECT_EQ(shadeAt(1.967, 1.524 + s, 0.25), FacingDownRight) << "lower-right wall of (3,6) at (5,7)";
    EXPECT_EQ(shadeAt(3.207, 1.524 + s, 0.25), FacingDownLeft) << "lower-left wall of (11,6) at (9,7)";
}

} // namespace
} // namespace orbivane
