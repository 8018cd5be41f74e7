/*
 * Tests for BuildMazePalette. It takes the display's planes, bits per pixel, a colour count (-1 is
 * printed as true colour) and three ramp divisors. It returns colours read by index through
 * colour(), plus a PaletteMode flag. Entries 0 to 12 form a ramp that peaks at 236 in entry 12,
 * and entries 13 to 15 hold fixed colours. Without palette mode the ramp is grey and entry 14
 * changes.
 */
#include "render/MazePalette.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

TEST(MazePalette, DefaultDivisorsGiveTheGreenRamp)
{
    // With divisors 2, 1 and 3, entry 12 is green 236, red 236 / 2 = 118, and blue 236 / 3 =
    // 78.67, rounded to 79.
    const MazePalette palette = BuildMazePalette(1, 24, -1, {2, 1, 3});
    ASSERT_TRUE(palette.PaletteMode);
    EXPECT_EQ(palette.colour(12), (Rgb{118, 236, 79}));
    // Entry 7's green is 137, and its blue is 45.67, rounded to 46.
    EXPECT_EQ(palette.colour(7), (Rgb{68, 137, 46})); // 68.5 rounds to even
    EXPECT_EQ(palette.colour(13), (Rgb{255, 255, 0}));
    EXPECT_EQ(palette.colour(14), (Rgb{0, 0, 255}));
    EXPECT_EQ(palette.colour(15), (Rgb{255, 0, 0}));
}

TEST(MazePalette, IndexZeroIsBlackWhateverTheDivisors)
{
    // Includes a zero divisor, and entry 0 is still black.
    for (RampDivisors d : {RampDivisors{1, 1, 1}, RampDivisors{4, 2, 1}, RampDivisors{0.5, 3, 0}})
        EXPECT_EQ(BuildMazePalette(1, 24, -1, d).colour(0), (Rgb{0, 0, 0}));
}

TEST(MazePalette, ThirtyTwoBitDisplaysDrawGreys)
{
    const MazePalette palette = BuildMazePalette(1, 32, -1, {2, 1, 3});
    EXPECT_FALSE(palette.PaletteMode);
    // Each level is 236 × i / 12, truncated: entry 4 is 78.67, giving 78, and entry 7 is 137.67,
    // giving 137.
    const int levels[] = {0, 19, 39, 59, 78, 98, 118, 137, 157, 177, 196, 216, 236};
    for (int i = 0; i < 13; ++i) {
        const auto v = static_cast<std::uint8_t>(levels[i]);
        EXPECT_EQ(palette.colour(i), (Rgb{v, v, v})) << i;
    }
    EXPECT_EQ(palette.colour(14), (Rgb{0, 255, 0})); // green without a palette
}

struct DisplayCase {
    int planes;
    int bits;
    int colours;
    bool paletteMode;

    friend void PrintTo(const DisplayCase& c, std::ostream* os)
    {
        *os << c.planes << 'x' << c.bits << " bits, ";
        if (c.colours < 0)
            *os << "true colour";
        else
            *os << c.colours << " colours";
    }
};

class DisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTest, UsesThePaletteWhenSixteenEntriesAreFree)
{
    const auto& c = GetParam();
    // Default divisors are passed, because only the mode flag is checked here.
    EXPECT_EQ(BuildMazePalette(c.planes, c.bits, c.colours, {}).PaletteMode, c.paletteMode);
}

// Displays from 8 to 24 bits with room to spare use the palette. A 32-bit display does not, and
// neither do 16-colour displays.
INSTANTIATE_TEST_SUITE_P(Displays, DisplayTest,
                         testing::Values(DisplayCase{1, 8, 20, true},   // 256 - 20 system colours
                                         DisplayCase{1, 16, -1, true},  //
                                         DisplayCase{1, 24, -1, true},  //
                                         DisplayCase{1, 32, -1, false}, //
                                         DisplayCase{4, 1, 16, false},  // 16 colours, none free
                                         DisplayCase{1, 4, 16, false}),
                         testing_support::PrintedCaseName());

TEST(MazePalette, SmallDivisorsClampAt255)
{
    // Divisor 0.5 doubles 236 to 472 and 0.9 raises it to 262, both clamped to 255. Divisor 1
    // keeps 236. For entry 6 the base is 118, so red is 118 / 0.5 = 236, green is 118 / 0.9 =
    // 131.1, giving 131, and blue is 118.
    const MazePalette palette = BuildMazePalette(1, 24, -1, {0.5, 0.9, 1});
    EXPECT_EQ(palette.colour(12), (Rgb{255, 255, 236}));
    EXPECT_EQ(palette.colour(6), (Rgb{236, 131, 118}));
}

} // namespace
} // namespace orbivane
