#include "honeycomb/HexWalls.h"
#include "tests/honeycomb/HandCarvedHoneycomb.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include <numbers>

namespace orbivane {
namespace {

using testing_support::RecordingCanvas;
constexpr double s = std::numbers::sqrt3;

TEST(HexShapes, PostsAreEquilateralTrianglesOfTheThickness)
{
    const HexShapes shapes = HexShapes::forThickness(0.3, 10);
    for (const auto& post : shapes.Posts) {
        for (int i = 0; i < 3; ++i) {
            const auto& a = post[static_cast<std::size_t>(i)];
            const auto& b = post[static_cast<std::size_t>((i + 1) % 3)];
            EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 0.3, 1e-12);
        }
    }
    // The top wall of the first cell runs between its two upper posts.
    const Footprint& top = shapes.Walls[2];
    EXPECT_NEAR(top[0].x, 0.6732, 1e-4);
    EXPECT_DOUBLE_EQ(top[1].x, 1.5);
    EXPECT_DOUBLE_EQ(top[0].y, 0);
    EXPECT_DOUBLE_EQ(top[3].y, 0.3);
}

TEST(HexShapes, PiecesMoveByThreePerColumnGroupAndSqrt3PerRowBand)
{
    const HexShapes shapes = HexShapes::forThickness(0.3, 10);
    const Footprint base = HexWallAt(shapes, 2, 3, 0);
    const Footprint nextGroup = HexWallAt(shapes, 2, 11, 0);
    const Footprint nextBand = HexWallAt(shapes, 2, 3, 4);
    const TriangleFootprint post = HexPostAt(shapes, 3, 6, 2);
    const TriangleFootprint postLater = HexPostAt(shapes, 3, 22, 10);
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(nextGroup[c].x, base[c].x + 3.0);
        EXPECT_DOUBLE_EQ(nextGroup[c].y, base[c].y);
        EXPECT_DOUBLE_EQ(nextBand[c].x, base[c].x);
        EXPECT_DOUBLE_EQ(nextBand[c].y, base[c].y + s);
    }
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(postLater[c].x, post[c].x + 6.0);
        EXPECT_DOUBLE_EQ(postLater[c].y, post[c].y + 2 * s);
    }
}

View flatView(double modelWidth)
{
    View view;
    view.ModelWidth = modelWidth;
    view.ModelDepth = 5;
    view.ViewDistance = 10;
    view.HedgeHeight = 1;
    view.ScaleX = view.ScaleY = 20;
    return view;
}

TEST(DrawHexPost, SideModeShowsTheSideFacingTheMiddle)
{
    const HexShapes shapes = HexShapes::forThickness(0.3, 10);
    RecordingCanvas canvas;
    // Post 1 points left: its vertical right side P1-P2 shows when it is left of the middle.
    const TriangleFootprint left = shapes.Posts[1];
    DrawHexPost(canvas, flatView(10), left, PostFaces::Side);
    EXPECT_EQ(canvas.colours(), (std::vector<int>{3}));
    canvas.reset();
    DrawHexPost(canvas, flatView(0.5), left, PostFaces::Side); // now right of the middle: no side of that kind
    EXPECT_TRUE(canvas.colours().empty());

    // Post 0 points right: its vertical left side P0-P1 shows right of the middle.
    canvas.reset();
    DrawHexPost(canvas, flatView(-1), shapes.Posts[0], PostFaces::Side);
    EXPECT_EQ(canvas.colours(), (std::vector<int>{9}));

    // On the middle line: nothing.
    canvas.reset();
    DrawHexPost(canvas, flatView(2 * left[1].x), left, PostFaces::Side);
    EXPECT_TRUE(canvas.colours().empty());
}

TEST(DrawHexPost, FrontModeDrawsTheSideTowardTheViewerThenTheTop)
{
    const HexShapes shapes = HexShapes::forThickness(0.3, 10);
    RecordingCanvas canvas;
    DrawHexPost(canvas, flatView(10), shapes.Posts[2], PostFaces::FrontTop, 5);
    ASSERT_EQ(canvas.colours(), (std::vector<int>{5, 12}));
    EXPECT_EQ(canvas.polygons[1].points.size(), 3u);
}

// The colours one page row of the tiny hand-carved maze draws, in order, worked out from the
// pieces of each grid position: side faces of the posts first (colour 3 for a post left of
// the middle line x = 2.587, 9 right of it, none where the side faces away), then front and
// top (12) of every post and of every wall where Page holds a hedge.
struct RowCase {
    const char* name;
    int y;
    std::vector<int> colours;

    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class HexRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(HexRowTest, DrawsTheSidesFirstThenFrontsAndTopsWithGapsWherePageIsOpen)
{
    const auto maze = testing_support::HandCarvedHoneycomb::tiny();
    const HexShapes shapes = HexShapes::forThickness(maze.Thickness, maze.modelWidth());
    RecordingCanvas canvas;
    DrawHexRow(canvas, flatView(maze.modelWidth()), shapes, maze.page, maze.dims, GetParam().y);
    EXPECT_EQ(canvas.colours(), GetParam().colours);
}

INSTANTIATE_TEST_SUITE_P(
    TinyMaze, HexRowTest,
    testing::Values(
        // Posts 1 (x 2, 10) and 2 (x 4, 12): sides 3 (x 2) and 9 (x 12); fronts 8 and 5. The top
        // wall at x 3 is the entrance, the one at x 11 a hedge (front 7).
        RowCase{"FarBorderWithTheEntranceGap", 0, {3, 9, 8, 12, 5, 12, 8, 12, 7, 12, 5, 12}},
        // Walls 1 (x 1, 9, front 4) and 3 (x 5, 13, front 10), all hedges.
        RowCase{"UpperSlantsAllHedges", 1, {4, 12, 10, 12, 4, 12, 10, 12}},
        // Posts 0 (x 0, 8) and 3 (x 6, 14): sides 3 (x 6) and 9 (x 8); fronts 5 and 8; the top
        // wall of the middle cell at x 7 (front 7).
        RowCase{"CornerPostsAndTheMiddleCellsTop", 2, {3, 9, 5, 12, 8, 12, 7, 12, 5, 12, 8, 12}},
        // Walls 0 (x 1, 9, front 10) and 5 (x 5, 13, front 4); the route passes x 5 and 9.
        RowCase{"LowerSlantsCutByTheRoute", 3, {10, 12, 4, 12}},
        // The walls between the cell rows are the dead end's link (x 3) and the route's (x 11).
        RowCase{"OpenWallsBetweenTheCellRows", 4, {3, 9, 8, 12, 5, 12, 8, 12, 5, 12}},
        RowCase{"LowerSlantsAllHedges", 7, {10, 12, 4, 12, 10, 12, 4, 12}},
        // The exit is the top wall at x 11; the one at x 3 closes the dead end.
        RowCase{"NearBorderWithTheExitGap", 8, {3, 9, 8, 12, 7, 12, 5, 12, 8, 12, 5, 12}}),
    testing_support::PrintedCaseName());

} // namespace
} // namespace orbivane
