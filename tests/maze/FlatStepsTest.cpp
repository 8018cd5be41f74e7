#include "maze/DirectionTables.h"
#include "maze/FlatSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbivane {
namespace {

// Every position of every permutation row names the base direction with the table's steps.
template <const auto& Table>
void expectBaseDirectionsMatch()
{
    using Steps = FlatSteps<Table>;
    for (int row = 0; row < Steps::R; ++row)
        for (int p = 0; p < Steps::K; ++p) {
            const int b = Steps::base(row, p);
            ASSERT_EQ(Steps::baseDX(b), Table.DX[static_cast<std::size_t>(Steps::K * row + p)]) << row << ", " << p;
            ASSERT_EQ(Steps::baseDY(b), Table.DY[static_cast<std::size_t>(Steps::K * row + p)]) << row << ", " << p;
        }
}

TEST(FlatSteps, PermutationRowsNameTheirBaseDirections)
{
    expectBaseDirectionsMatch<SquareDirections>();
    expectBaseDirectionsMatch<HexDirections>();
}

template <const auto& Table>
std::vector<int> links(int stride)
{
    const FlatSteps<Table> steps(stride);
    std::vector<int> offsets;
    for (int b = 0; b < FlatSteps<Table>::K; ++b)
        offsets.push_back(steps.link(b));
    return offsets;
}

TEST(FlatSteps, LinkOffsetsInARowAfterRowGrid)
{
    // Classic 26 x 19: 53 positions a row; left, toward the viewer, right, away.
    EXPECT_EQ(links<SquareDirections>(53), (std::vector<int>{-1, 53, 1, -53}));
    // Honeycomb 25 x 19: 103 positions a row.
    EXPECT_EQ(links<HexDirections>(103), (std::vector<int>{-105, 101, -206, 206, -101, 105}));
}

} // namespace
} // namespace orbivane
