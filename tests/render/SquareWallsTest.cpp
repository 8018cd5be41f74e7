#include "classic/SquareWalls.h"
#include "maze/MazeCarver.h"
#include "render/Pieces.h"
#include "render/Primitives.h"
#include "render/Projection.h"
#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace orbivane {
namespace {

using testing_support::RecordingCanvas;

View viewFor(const GridDims& dims)
{
    return ComputeView({dims.Cols + 0.3, dims.Rows + 0.3, 4.0, 62.0, {780, 585, 40, 21, 21}});
}

TEST(DrawSquareSides, OnlyPiecesWhollyOffTheMiddleShowASide)
{
    RecordingCanvas canvas;
    View view;
    view.ModelWidth = 4.0;
    view.HedgeHeight = 1.0;
    view.ScaleX = view.ScaleY = 10;
    auto box = [](double x0, double x1) { return Footprint{ModelXY{x0, 0}, ModelXY{x1, 0}, ModelXY{x1, 1}, ModelXY{x0, 1}}; };
    const std::pair<Footprint, std::vector<int>> cases[] = {
        {box(0.5, 1.0), {4}},  // left of the middle: its right face
        {box(3.0, 3.5), {10}}, // right of it: its left face
        {box(1.8, 2.2), {}},   // straddling
        {box(1.5, 2.0), {}},   // ends exactly on the middle: the tests are strict
        {box(2.0, 2.5), {}},
    };
    for (const auto& [piece, colours] : cases) {
        canvas.reset();
        DrawSquareSides(canvas, view, piece);
        EXPECT_EQ(canvas.colours(), colours) << piece[0].x;
    }
}

TEST(DrawPieceFrontTop, FrontFaceFacesTheViewerThenTheTop)
{
    RecordingCanvas canvas;
    const auto dims = *GridDims::fromCells(MazeStyle::Classic, 4, 2);
    const View view = viewFor(dims);
    const Footprint piece{ModelXY{1, 2}, ModelXY{2, 2}, ModelXY{2, 2.3}, ModelXY{1, 2.3}};
    DrawPieceFrontTop(canvas, view, piece, 7);
    ASSERT_EQ(canvas.colours(), (std::vector<int>{7, 12}));
    const auto& front = canvas.polygons[0].points;
    EXPECT_EQ(front[0], ProjectPoint({1, 2.3, 4}, view));
    EXPECT_EQ(front[1], ProjectPoint({2, 2.3, 4}, view));
    EXPECT_EQ(front[2], ProjectPoint({2, 2.3, 0}, view));
    EXPECT_EQ(front[3], ProjectPoint({1, 2.3, 0}, view));
}

// A classic maze given as its page rows, '#' for a hedge (0), '*' for the route (1), '.' for
// any other open position (2).
ByteGrid pageFromRows(const std::vector<std::string>& rows)
{
    ByteGrid page(static_cast<int>(rows.size()) - 1, static_cast<int>(rows[0].size()) - 1);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            page(static_cast<int>(y), static_cast<int>(x)) = c == '#' ? cell::Hedge : c == '*' ? cell::Route : cell::Open;
        }
    return page;
}

// A 2 x 2 maze (t 0.3, middle line x = 1.15) carved by hand: in at the top left, along the
// far cell row, down the right column and out; an open dead end below the start.
//   y 0   # * # # #
//   y 1   # * * * #
//   y 2   # . # * #
//   y 3   # . # * #
//   y 4   # # # * #
// Posts and y-segments of page column 0 lie left of the middle (right face, 4), those of
// column 4 right of it (left face, 10); column 2 straddles it and shows no side.
TEST(DrawSquareRowPair, AHandCarvedTwoByTwoMaze)
{
    const auto dims = *GridDims::fromCells(MazeStyle::Classic, 2, 2);
    const ByteGrid page = pageFromRows({"#*###", "#***#", "#.#*#", "#.#*#", "###*#"});
    const View view = viewFor(dims);
    const SquareShapes shapes = SquareShapes::forThickness(0.3);
    RecordingCanvas canvas;

    // Far border: four hedge pieces around the entrance; y-segments at columns 0 and 4 only,
    // the link between the far cells being open.
    EXPECT_EQ(DrawSquareRowPair(canvas, view, shapes, page, dims, 0, 0.0), 2);
    EXPECT_EQ(canvas.colours(), (std::vector<int>{4, 10, 7, 12, 7, 12, 7, 12, 7, 12, 4, 10, 7, 12, 7, 12}));

    // Posts only in row 2, both its segments being open; three y-segments in row 3.
    canvas.reset();
    EXPECT_EQ(DrawSquareRowPair(canvas, view, shapes, page, dims, 2, 1.0), 4);
    EXPECT_EQ(canvas.colours(), (std::vector<int>{4, 10, 7, 12, 7, 12, 7, 12, 4, 10, 7, 12, 7, 12, 7, 12}));

    // Near border: the exit leaves out the segment at column 3; the row has no cell row after it.
    canvas.reset();
    EXPECT_EQ(DrawSquareRowPair(canvas, view, shapes, page, dims, 4, 2.0), 5);
    EXPECT_EQ(canvas.colours(), (std::vector<int>{4, 10, 7, 12, 7, 12, 7, 12, 7, 12}));
}

// The footprints of the piece kinds (t 0.3) at page position (x, y) of a pair drawn at rowY.
Footprint pieceAt(int x, int y, double rowY)
{
    constexpr double t = 0.3;
    const double x0 = x / 2;
    auto box = [&](double left, double right, double far, double near) {
        return Footprint{ModelXY{x0 + left, rowY + far}, ModelXY{x0 + right, rowY + far}, ModelXY{x0 + right, rowY + near},
                         ModelXY{x0 + left, rowY + near}};
    };
    if (y % 2 == 1)
        return box(0, t, t, 1); // y-segment
    return x % 2 == 0 ? box(0, t, 0, t) : box(t, 1, 0, t);
}

using Polygons = std::vector<RecordingCanvas::Polygon>;

Polygons frontAndTopOf(const View& view, const Footprint& piece)
{
    RecordingCanvas alone;
    DrawPieceFrontTop(alone, view, piece, 7);
    return alone.polygons;
}

Polygons sideOf(const View& view, const Footprint& piece)
{
    RecordingCanvas alone;
    DrawSquareSides(alone, view, piece);
    return alone.polygons;
}

// Where the polygons first appear, one right after the other, in what was drawn; npos if not.
std::size_t indexOf(const Polygons& drawn, const Polygons& run)
{
    const auto at = std::search(drawn.begin(), drawn.end(), run.begin(), run.end());
    return at == drawn.end() ? std::string::npos : static_cast<std::size_t>(at - drawn.begin());
}

// Where in a pair's drawing the pieces of one of its page rows went.
struct RowPieces {
    std::vector<std::size_t> sides;
    std::vector<std::size_t> fronts; // each followed by its top
    int hedges = 0;
    int openings = 0;
};

// True when everything drawn at the first indices comes before everything at the second.
bool allBefore(const std::vector<std::size_t>& first, const std::vector<std::size_t>& second)
{
    return first.empty() || second.empty() ||
           *std::max_element(first.begin(), first.end()) < *std::min_element(second.begin(), second.end());
}

// Finds the pieces of page row y (all positions of a hedge row, the y-segments of a cell row)
// in what a pair drew, and checks each one: a hedge shows its front and top in its place, an
// open position nothing, a post or y-segment wholly off the middle its side.
RowPieces findRow(const Polygons& drawn, const View& view, const ByteGrid& page, const GridDims& dims, int y, double rowY)
{
    RowPieces found;
    for (int x = 0; x <= dims.MaxX; x += y % 2 == 0 ? 1 : 2) {
        const Footprint piece = pieceAt(x, y, rowY);
        const std::size_t front = indexOf(drawn, frontAndTopOf(view, piece));
        if (page(y, x) != cell::Hedge) {
            ++found.openings;
            EXPECT_EQ(front, std::string::npos) << "an opening drawn at (" << x << ", " << y << ")";
            continue;
        }
        ++found.hedges;
        EXPECT_NE(front, std::string::npos) << "no front and top for the hedge at (" << x << ", " << y << ")";
        found.fronts.push_back(front);
        const bool offTheMiddle = 2 * piece[1].x < view.ModelWidth || 2 * piece[0].x > view.ModelWidth;
        if (x % 2 == 1 || !offTheMiddle)
            continue; // x-segments and pieces on the middle show no side
        const std::size_t side = indexOf(drawn, sideOf(view, piece));
        EXPECT_NE(side, std::string::npos) << "no side for the hedge at (" << x << ", " << y << ")";
        found.sides.push_back(side);
    }
    return found;
}

// A right face (4) lies wholly left of the middle's pixel column, a left face (10) wholly
// right of it; other faces may lie anywhere.
bool facesTheMiddle(const RecordingCanvas::Polygon& polygon, int middle)
{
    const auto& points = polygon.points;
    if (polygon.colour == 4)
        return std::all_of(points.begin(), points.end(), [&](const Point& p) { return p.x <= middle; });
    if (polygon.colour == 10)
        return std::all_of(points.begin(), points.end(), [&](const Point& p) { return p.x >= middle; });
    return true;
}

class CarvedRowPairs : public testing::TestWithParam<std::pair<int, int>> {};

// Whatever the maze: every hedge position of a pair shows its front and top, the open ones
// nothing; sides only face the middle; a row's sides come before its fronts, and the hedge
// row before the cell row.
TEST_P(CarvedRowPairs, EveryHedgeInPlaceSidesFacingTheMiddleFirst)
{
    const auto [cols, rows] = GetParam();
    const auto dims = *GridDims::fromCells(MazeStyle::Classic, cols, rows);
    ByteGrid page(dims.MaxY, dims.MaxX);
    std::vector<StackRecord> stack(static_cast<std::size_t>(dims.CellCount) + 1);
    Digits digits = SeedDigits("pair");
    MixDigits(digits);
    CarveSquare(dims, digits, page, stack);
    SolveSquare(dims, page, stack);
    const View view = viewFor(dims);
    const SquareShapes shapes = SquareShapes::forThickness(0.3);
    const int middle = ProjectPoint({view.ModelWidth / 2, 0, 0}, view).x; // the same at every depth and height

    RecordingCanvas canvas;
    int row = 0;
    double rowY = 0;
    std::vector<int> pairs;
    int previousFrontBottom = -1;
    int openings = 0;
    while (row <= dims.MaxY) {
        canvas.reset();
        const int y = row;
        row = DrawSquareRowPair(canvas, view, shapes, page, dims, row, rowY);
        pairs.push_back(y);
        const Polygons& drawn = canvas.polygons;

        const RowPieces hedgeRow = findRow(drawn, view, page, dims, y, rowY);
        const RowPieces cellRow = y + 1 <= dims.MaxY ? findRow(drawn, view, page, dims, y + 1, rowY) : RowPieces{};
        openings += hedgeRow.openings + cellRow.openings;
        const std::size_t hedges = static_cast<std::size_t>(hedgeRow.hedges + cellRow.hedges);
        EXPECT_EQ(drawn.size(), 2 * hedges + hedgeRow.sides.size() + cellRow.sides.size())
            << "something beyond the hedges of the pair at row " << y;
        for (const auto& polygon : drawn)
            EXPECT_TRUE(facesTheMiddle(polygon, middle)) << "a side facing away from the middle, pair at row " << y;
        EXPECT_TRUE(allBefore(hedgeRow.sides, hedgeRow.fronts)) << "pair at row " << y;
        EXPECT_TRUE(allBefore(cellRow.sides, cellRow.fronts)) << "pair at row " << y;
        EXPECT_TRUE(allBefore(hedgeRow.fronts, cellRow.sides)) << "pair at row " << y;
        EXPECT_TRUE(allBefore(hedgeRow.fronts, cellRow.fronts)) << "pair at row " << y;

        // Nearer pairs are drawn lower on the screen.
        const auto firstFront = std::find_if(drawn.begin(), drawn.end(), [](const auto& p) { return p.colour == 7; });
        ASSERT_NE(firstFront, drawn.end());
        EXPECT_GT(firstFront->points[2].y, previousFrontBottom);
        previousFrontBottom = firstFront->points[2].y;
        rowY += 1;
    }
    std::vector<int> expectedPairs;
    for (int y = 0; y <= dims.MaxY; y += 2)
        expectedPairs.push_back(y);
    EXPECT_EQ(pairs, expectedPairs);
    EXPECT_GT(openings, 2) << "the maze has openings besides the entrance and the exit";
    EXPECT_NE(page(0, 1), cell::Hedge); // the entrance gap the far row left out
    EXPECT_NE(page(dims.MaxY, dims.MaxX - 1), cell::Hedge);
}

// Even columns put page column Cols on the middle line; odd ones put the middle between posts.
INSTANTIATE_TEST_SUITE_P(Mazes, CarvedRowPairs, testing::Values(std::pair{4, 2}, std::pair{5, 3}, std::pair{8, 6}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

} // namespace
} // namespace orbivane
