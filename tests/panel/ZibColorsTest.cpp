/*
 * Checks TranslateColor's mapping of a 32-bit colour value to a QColor. The palette's active
 * Button colour is set to (1, 2, 3), so the ButtonFace row can be told apart from the black that
 * every unrecognised value is expected to give.
 */
#include "panel/ZibColors.h"

#include <gtest/gtest.h>

#include <QPalette>

#include <ios>
#include <ostream>

namespace zibpanel {
namespace {

struct ColourCase {
    const char* name;
    std::uint32_t value;
    QColor expected; // invalid: the palette's button face
};

// GoogleTest calls this when it prints a row in a failure message, showing the name and the value
// in hex, for example "ButtonFace (0x8000000f)".
void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name << " (0x" << std::hex << c.value << std::dec << ")";
}

class ColourValueTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourValueTest, TranslatesOrFallsBackToBlack)
{
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    const auto& c = GetParam();
    // Rows marked with an invalid colour resolve to the Button colour set on the palette above, so
    // ButtonFace must come from the palette and not from a fixed table.
    const QColor expected = c.expected.isValid() ? c.expected : QColor(1, 2, 3);
    EXPECT_EQ(TranslateColor(c.value, palette), expected);
}

// Each row's name becomes the test's name. The Rgb row shows the byte order: 0x00336699 reads as
// red 0x99, green 0x66 and blue 0x33, with red in the low byte.
INSTANTIATE_TEST_SUITE_P(
    Values, ColourValueTest,
    testing::Values(ColourCase{"Rgb", 0x00336699, QColor(0x99, 0x66, 0x33)},
                    ColourCase{"ButtonFace", 0x8000000F, QColor()},
                    ColourCase{"UnknownSystemColour", 0x80000040, QColor(Qt::black)},
                    ColourCase{"PaletteIndexForm", 0x01FFFFFF, QColor(Qt::black)},
                    ColourCase{"PaletteRgbForm", 0x02FFFFFF, QColor(Qt::black)},
                    ColourCase{"HighByte7F", 0x7F808080, QColor(Qt::black)},
                    ColourCase{"HighByte81", 0x8100000F, QColor(Qt::black)},
                    ColourCase{"AllBits", 0xFFFFFFFF, QColor(Qt::black)}),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zibpanel
