/*
 * Checks that QImageCanvas paints a QImage the way the maze renderer needs. A clear covers every
 * pixel. A filled polygon leaves out its right and bottom edges, and one whose points lie on a
 * line draws nothing. On an image with device pixel ratio 2, shapes land in the image's own pixels
 * and lines keep the width given to the constructor. The PictureProbe fixture carves and solves a
 * 2 x 2 classic maze, renders it through DrawnMaze, and samples model points to check the floor,
 * the front hedge face and the entrance and exit gaps.
 */
#include "maze/MazeCarver.h"
#include "maze/NewMazeSequence.h"
#include "render/qt/QImageCanvas.h"
#include "tests/support/DrawnMaze.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

// QColor(r, g, b) is opaque, which matches what pixelColor returns for an RGB32 image, so the two
// compare equal.
QColor rgb(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

TEST(QImageCanvas, FillsTheRegionWithoutItsRightAndBottomEdges)
{
    // RGB32 has no alpha channel, so every pixel read back is opaque and can be compared with
    // plain QColor values.
    QImage image(20, 20, QImage::Format_RGB32);
    const MazePalette palette = BuildSurfacePalette({});
    {
        QImageCanvas canvas(image, palette);
        canvas.clear({0, 0, 0});
        const Point square[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
        // Palette index 14 is the colour the checks below expect to be pure blue.
        canvas.fillPolygon(square, 14);
    }
    const QColor blue(0, 0, 255);
    // The square spans 2 to 10 on both axes. Pixels (2,2) and (9,9) are filled. Column 10 and row
    // 10 stay black because the right and bottom edges are excluded, and (1,5) lies outside the
    // square.
    EXPECT_EQ(image.pixelColor(2, 2), blue);
    EXPECT_EQ(image.pixelColor(9, 9), blue);
    EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(5, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 5), QColor(Qt::black));
}

TEST(QImageCanvas, ADegeneratePolygonDrawsNothing)
{
    QImage image(20, 20, QImage::Format_RGB32);
    const MazePalette palette = BuildSurfacePalette({});
    {
        QImageCanvas canvas(image, palette);
        canvas.clear({0, 0, 0});
        // All four points lie on the diagonal y = x, so the polygon has no area.
        const Point edgeOn[] = {{2, 2}, {8, 8}, {14, 14}, {5, 5}};
        canvas.fillPolygon(edgeOn, 12);
    }
    // Every diagonal pixel from 0 to 19 is checked, which covers the whole span of 2 to 14 that
    // the points reach.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(image.pixelColor(i, i), QColor(Qt::black)) << i;
}

TEST(QImageCanvas, ADenseImageIsDrawnInItsOwnPixelsWithTheGivenLineWidth)
{
    QImage image(40, 40, QImage::Format_RGB32);
    // The image keeps 40 x 40 pixels, but a painter on it would see a 20 x 20 logical size.
    image.setDevicePixelRatio(2);
    const MazePalette palette = BuildSurfacePalette({});
    {
        // The third argument is the line width, counted in image pixels.
        QImageCanvas canvas(image, palette, 4);
        canvas.clear({0, 0, 0});
        const Point square[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
        canvas.fillPolygon(square, 14);
        canvas.drawLine({4, 30}, {36, 30}, 14);
    }
    const QColor blue(0, 0, 255);
    EXPECT_EQ(image.pixelColor(39, 39), QColor(Qt::black)) << "the clear covers the image, no more";
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
    // (9,9) is inside the 2 to 10 square, so the polygon's coordinates were used as image pixels.
    EXPECT_EQ(image.pixelColor(9, 9), blue);
    EXPECT_EQ(image.pixelColor(12, 12), QColor(Qt::black)) << "the polygon is not scaled by the ratio";
    // The line at y = 30 is 4 pixels wide, so exactly 4 blue rows in column 20 show the width was
    // not multiplied by the ratio of 2.
    int lineRows = 0;
    for (int y = 20; y < 40; ++y)
        lineRows += image.pixelColor(20, y) == blue;
    EXPECT_EQ(lineRows, 4);
}

// A 2 x 2 classic maze with low hedges, drawn whole in the small window.
class PictureProbe : public testing::Test {
protected:
    // The hedge height is set before the maze is carved and drawn. The stack gets five entries,
    // one more than the four cells. A fixed seed makes the same maze on every run, and SolveSquare
    // works on the page that CarveSquare just filled.
    void SetUp() override
    {
        state.Settings.HedgeHeight = 0.5;
        Maze& maze = state.Maze;
        maze.Dims = *GridDims::fromCells(MazeStyle::Classic, 2, 2);
        maze.Page.resize(maze.Dims.MaxY, maze.Dims.MaxX);
        maze.Stack.resize(5);
        CarveSquare(maze.Dims, SeedDigits("p"), maze.Page, maze.Stack);
        SolveSquare(maze.Dims, maze.Page, maze.Stack);
        picture.draw(MazeStyle::Classic);
    }

    // Samples the drawn picture at model point (x, y, z).
    QColor at(double x, double y, double z) const { return picture.at(x, y, z); }

    // picture is declared before state and image because both are references into its members, and
    // members are initialised in declaration order.
    testing_support::DrawnMaze picture;
    MazeWindowState& state = picture.state;
    const QImage& image = picture.image;
};

TEST_F(PictureProbe, FloorFrontFaceAndTheEntranceAndExitGaps)
{
    // The floor and front colours come from the palette itself. Only the next check ties the floor
    // to one fixed value.
    const QColor floor = rgb(state.Palette.colour(6));
    const QColor front = rgb(state.Palette.colour(7));
    EXPECT_EQ(floor, QColor(59, 118, 39));
    EXPECT_EQ(at(0.65, 0.65, 0), floor);      // the first cell's floor
    EXPECT_EQ(at(0.65, 2.3, 0.25), front);    // the near border hedge below that column
    EXPECT_EQ(at(0.65, 0.3, 0.1), floor);     // the entrance: no hedge in the far border
    EXPECT_EQ(at(1.65, 2.3, 0.25), floor);    // the exit: no hedge in the near border
    EXPECT_EQ(at(1.65, 0.3, 0.1), front);     // the far border beside the entrance
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 128, 128)); // the window colour around the maze
}

} // namespace
} // namespace orbivane
