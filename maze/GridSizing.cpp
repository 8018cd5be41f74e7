/*
 * Converts a drawing area in twips and a cell pitch in inches into column and row counts, using
 * one formula per style chosen through WithStyleRules. It also checks counts against the range the
 * style's sizing can give.
 */
#include "maze/GridSizing.h"

#include "maze/StyleRules.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orbivane {

namespace {

constexpr double TwipsPerInch = 1440.0;

// floor() into a wide integer; values beyond its range saturate, NaN gives 0.
long long floorToCount(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double limit = 1e15;
    if (value > limit)
        return static_cast<long long>(limit);
    if (value < -limit)
        return -static_cast<long long>(limit);
    return static_cast<long long>(std::floor(value));
}

} // namespace

CellCounts SquareRules::sizeGrid(double w, double h, double p, double t)
{
    CellCounts counts;
    counts.Cols = std::max(2LL, floorToCount(w / p - t));
    // Rows follow the area's aspect ratio. A 10 x 7 inch area at a 0.3 inch pitch with thickness
    // 0.3 gives 33 columns, then floor(33 * 0.7) = 23 rows.
    counts.Rows = std::max(2LL, floorToCount(static_cast<double>(counts.Cols) * h / w));
    return counts;
}

CellCounts HexRules::sizeGrid(double w, double h, double p, double t)
{
    const double s = std::numbers::sqrt3;
    CellCounts counts;
    // For the same area, (33.33 - 2 - 0.17) * 2 / 3 + 1 = 21.77 gives 21 columns, which is already
    // odd. An even result drops by one before the minimum of 3 applies.
    counts.Cols = floorToCount((w / p - 2 - t / s) * 2 / 3 + 1);
    if (counts.Cols % 2 == 0)
        counts.Cols -= 1;
    counts.Cols = std::max(3LL, counts.Cols);
    // Rows scale from the width the chosen columns occupy, not the raw area. For example, 21
    // columns give 32.17, so floor((32.17 * 0.7 - 0.3) / sqrt3) = 12 rows.
    const double modelWidth = (static_cast<double>(counts.Cols) - 1) * 3 / 2 + 2 + t / s;
    counts.Rows = std::max(2LL, floorToCount((modelWidth * (h / w) - t) / s));
    return counts;
}

CellCounts SizeGrid(MazeStyle style, AreaTwips area, double cellSizeInches, double hedgeThickness)
{
    const double p = cellSizeInches * TwipsPerInch;
    return WithStyleRules(style, [&](auto rules) {
        return decltype(rules)::sizeGrid(area.Width, area.Height, p, hedgeThickness);
    });
}

GridRange PlayableGrid(MazeStyle style)
{
    return WithStyleRules(style, [](auto rules) { return decltype(rules)::PlayableGrid; });
}

bool IsPlayableGrid(MazeStyle style, long long cols, long long rows)
{
    const GridRange range = PlayableGrid(style);
    return cols >= range.MinCols && cols <= range.MaxCols && rows >= range.MinRows && rows <= range.MaxRows &&
           WithStyleRules(style, [cols](auto rules) { return decltype(rules)::acceptsCols(cols); });
}

} // namespace orbivane
