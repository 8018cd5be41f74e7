#pragma once

#include <array>
#include <cstdint>
#include <type_traits>

namespace orbivane {

// A style's direction table turned into steps through a grid stored row after row: for every
// permutation row, the base direction at each position, and for one row stride, each base
// direction's offset from a cell to its link. A step then costs one addition in place of
// x/y arithmetic and a multiplication.
template <const auto& Table>
class FlatSteps {
public:
    using TableType = std::remove_cvref_t<decltype(Table)>;
    static constexpr int K = TableType::Directions;
    static constexpr int R = TableType::RowCount;

    // Row 0 of the table is the base order.
    static constexpr int baseDX(int b) { return Table.DX[b]; }
    static constexpr int baseDY(int b) { return Table.DY[b]; }

    // The base direction at position p of permutation row `row`.
    static int base(int row, int p) { return Order[static_cast<std::size_t>(K * row + p)]; }

    explicit FlatSteps(int stride)
    {
        for (int b = 0; b < K; ++b)
            link_[static_cast<std::size_t>(b)] = baseDY(b) * stride + baseDX(b);
    }

    // From a cell to its link in base direction b; twice that reaches the neighbour cell.
    int link(int b) const { return link_[static_cast<std::size_t>(b)]; }

private:
    static constexpr std::array<std::uint8_t, K * R> makeOrder()
    {
        std::array<std::uint8_t, K * R> order{};
        for (int i = 0; i < K * R; ++i)
            for (int b = 0; b < K; ++b)
                if (Table.DX[i] == Table.DX[b] && Table.DY[i] == Table.DY[b])
                    order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(b);
        return order;
    }

    static constexpr std::array<std::uint8_t, K * R> Order = makeOrder();

    std::array<int, K> link_{};
};

} // namespace orbivane
