/*
 * Answers each style's grid questions by handing WithStyleRules a generic lambda that reads
 * constants and functions off the type of the rules value it receives. fromCells validates a
 * requested size in long long and fills the int16 fields only through make, after every bound has
 * passed.
 */
#include "maze/GridDims.h"

#include "maze/StyleRules.h"

#include <limits>

namespace orbivane {

int GridDims::minCols(MazeStyle style)
{
    return WithStyleRules(style, [](auto rules) { return decltype(rules)::MinCols; });
}

int GridDims::minRows(MazeStyle style)
{
    return WithStyleRules(style, [](auto rules) { return decltype(rules)::MinRows; });
}

bool GridDims::acceptsCols(MazeStyle style, long long cols)
{
    return WithStyleRules(style, [cols](auto rules) { return decltype(rules)::acceptsCols(cols); });
}

std::string_view GridDims::colsRule(MazeStyle style)
{
    return WithStyleRules(style, [](auto rules) { return std::string_view(decltype(rules)::ColsRule); });
}

std::optional<GridDims> GridDims::fromCells(MazeStyle style, long long cols, long long rows)
{
    return WithStyleRules(style, [&](auto rules) -> std::optional<GridDims> {
        using Rules = decltype(rules);
        // The minimum and the column rule come first, so an even honeycomb count or a too-small
        // grid is refused before any derived size is computed.
        if (cols < Rules::MinCols || rows < Rules::MinRows || !Rules::acceptsCols(cols))
            return std::nullopt;
        // Computed wide first so an oversized request is refused instead of wrapping.
        constexpr long long limit = std::numeric_limits<std::int16_t>::max();
        if (cols > limit || rows > limit)
            return std::nullopt;
        const long long maxX = Rules::maxX(cols);
        const long long maxY = Rules::maxY(rows);
        const long long cellCount = Rules::cellCount(cols, rows);
        // Derived values can exceed 32767 even when cols and rows do not, so each one is checked
        // again.
        if (maxX > limit || maxY > limit || cellCount > limit)
            return std::nullopt;
        return make(cols, rows, maxX, maxY, cellCount);
    });
}

// fromCells calls this only after every value has passed the 32767 upper bound, so the narrowing
// casts keep the numbers.
GridDims GridDims::make(long long cols, long long rows, long long maxX, long long maxY, long long cellCount)
{
    GridDims dims;
    dims.Cols = static_cast<std::int16_t>(cols);
    dims.Rows = static_cast<std::int16_t>(rows);
    dims.MaxX = static_cast<std::int16_t>(maxX);
    dims.MaxY = static_cast<std::int16_t>(maxY);
    dims.CellCount = static_cast<std::int16_t>(cellCount);
    return dims;
}

} // namespace orbivane
