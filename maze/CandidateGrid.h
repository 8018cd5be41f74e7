#pragma once

#include "maze/ByteGrid.h"
#include "maze/GridDims.h"
#include "maze/MazeStyle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbivane {

// The grid a candidate is carved and solved in: positions 0..MaxX by 0..MaxY, as in a page,
// inside a margin that reads as outside the grid. A neighbour two links away from any cell
// falls on the grid or on the margin, so the carver and the solver step without testing the
// grid's bounds. The margin is route: the carver never takes it for an unvisited cell, and
// the solver's score counts a hedge facing it as one facing the outside.
class CandidateGrid {
public:
    // The farthest a cell's neighbour lies from it along x or y, in positions.
    static constexpr int Margin = 4;

    // Sizes the grid for d with the margin in place; the positions are left as they were.
    void fit(const GridDims& d)
    {
        if (maxX_ == d.MaxX && maxY_ == d.MaxY)
            return;
        maxX_ = d.MaxX;
        maxY_ = d.MaxY;
        // A row's margin on the right is also the next row's margin on the left.
        stride_ = maxX_ + 1 + Margin;
        const int rows = maxY_ + 1 + 2 * (Margin + 1);
        cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(stride_), cell::Route);
        origin_ = static_cast<std::ptrdiff_t>(Margin + 1) * stride_;
    }

    std::uint8_t* origin() { return cells_.data() + origin_; }
    const std::uint8_t* origin() const { return cells_.data() + origin_; }
    int stride() const { return stride_; }

    void copyTo(ByteGrid& page) const
    {
        page.resize(maxY_, maxX_);
        for (int y = 0; y <= maxY_; ++y)
            std::copy_n(row(y), maxX_ + 1, page.data() + static_cast<std::ptrdiff_t>(y) * page.stride());
    }

    void copyFrom(const GridDims& d, const ByteGrid& page)
    {
        fit(d);
        for (int y = 0; y <= maxY_; ++y)
            std::copy_n(page.data() + static_cast<std::ptrdiff_t>(y) * page.stride(), maxX_ + 1, row(y));
    }

private:
    std::uint8_t* row(int y) { return origin() + static_cast<std::ptrdiff_t>(y) * stride_; }
    const std::uint8_t* row(int y) const { return origin() + static_cast<std::ptrdiff_t>(y) * stride_; }

    int maxX_ = -1;
    int maxY_ = -1;
    int stride_ = 0;
    std::ptrdiff_t origin_ = 0;
    std::vector<std::uint8_t> cells_;
};

} // namespace orbivane
