/*
 * Tests the panel's painting helpers: the colour table a gradient is drawn from, PaintPanel on
 * surfaces of different pixel density, the access key and shown text taken from a caption's
 * markers, and where a caption goes for each alignment. The gradient tests trace channel values
 * step by step, including how they are held at 0. The density test compares a surface painted at
 * ratio 2 with one painted at ratio 1 and doubled. The other two run tables of captions and
 * alignments through the functions.
 */
#include "panel/PanelPainting.h"
#include "panel/ZibPanelEnums.h"
#include "tests/support/DensityDetail.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zibpanel {
namespace {

// Entry i lies i + 1 steps past the start, each step (end - start) / steps, rounded; 100 pixels
// give 50 steps and 51 entries.
TEST(BuildGradientTable, HundredPixelsGiveFiftyOneEntriesEachOneStepFurther)
{
    const QColor start(224, 224, 224);
    const QColor end(0, 128, 128); // &H808000
    // Half the pixel height in steps; the table has one entry more than the steps.
    const auto table = BuildGradientTable(start, end, 100 / 2);
    ASSERT_EQ(table.size(), 51u);
    // One step of (end - start) / 50 past the start: 224 - 4.48, 224 - 1.92.
    EXPECT_EQ(table[0], qRgb(220, 222, 222));
    // One step past the end, red limited at 0.
    EXPECT_EQ(table[50], qRgb(0, 126, 126));
    EXPECT_EQ(table[25], qRgb(108, 174, 174)); // 224 - 26 * 4.48 = 107.52
}

// Zero steps give one entry, the start colour, without dividing by the step count.
TEST(BuildGradientTable, ANoStepTableIsTheStartColour)
{
    const auto table = BuildGradientTable(QColor(10, 20, 30), QColor(200, 200, 200), 0);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0], qRgb(10, 20, 30));
}

TEST(BuildGradientTable, AChannelEndingAtZeroNeverGoesBelow)
{
    // 200 to 0 in 7 steps of about 28.57: the last entry, eight steps past the start, would be
    // -28.57 and is held at 0.
    const auto table = BuildGradientTable(QColor(0, 0, 200), QColor(0, 0, 0), 7);
    for (QRgb entry : table)
        EXPECT_GE(qBlue(entry), 0);
    EXPECT_EQ(qBlue(table.back()), 0);
    EXPECT_EQ(qBlue(table.front()), 171); // 200 - 200/7 = 171.43
}

// A raised panel with a vertical gradient, and the caption given.
PanelLook gradientPanel(const QString& caption)
{
    // Alignment 4 centres the caption both ways, as the position table below shows.
    PanelLook look;
    look.back = QColor(0, 128, 128);
    look.fore = Qt::black;
    look.caption = caption;
    look.captionAlign = 4;
    look.borderStyle = Raised;
    look.gradient = true;
    look.gradientStart = QColor(224, 224, 224);
    look.gradientEnd = QColor(0, 128, 128);
    look.gradientSens = Vertical;
    return look;
}

// The surface is 120 x 40 logical pixels; its pixel size is multiplied by the ratio, and the ratio
// is set on it so PaintPanel draws in logical coordinates.
QImage painted(const PanelLook& look, qreal ratio)
{
    QImage surface(QSize(120, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    PaintPanel(surface, look);
    return surface;
}

// Without a caption, ratio 2 must equal ratio 1 doubled pixel for pixel. With a caption at ratio
// 2, FinerThanTwoByTwo must count more than 20.
TEST(PaintPanel, ADenseSurfaceHoldsTheSamePanelWithItsTextAtFullDensity)
{
    const QImage normal = painted(gradientPanel(QString()), 1);
    QImage doubled = normal.scaled(normal.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2);
    EXPECT_EQ(painted(gradientPanel(QString()), 2), doubled) << "gradient and border cover the same logical pixels";

    const QImage text = painted(gradientPanel(QStringLiteral("Orbivane")), 2);
    EXPECT_GT(orbivane::testing_support::FinerThanTwoByTwo(text), 20) << "the caption is drawn in the surface's pixels";
}

// One caption to try: its UTF-8 text, the access key expected or none, and the text shown.
struct KeyCase {
    const char* name;
    const char* caption;
    std::optional<char> key;
    const char* shown;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name << " (\"" << c.caption << "\")";
}

class AccessKeyTest : public testing::TestWithParam<KeyCase> {};

// The key's value is compared only when both sides have one; a key on one side only already fails
// on presence.
TEST_P(AccessKeyTest, MarkersGiveTheKeyAndTheShownText)
{
    const auto& c = GetParam();
    const auto key = AccessKeyFromCaption(QString::fromUtf8(c.caption));
    EXPECT_EQ(key.has_value(), c.key.has_value());
    if (key && c.key) {
        EXPECT_EQ(*key, QLatin1Char(*c.key));
    }
    EXPECT_EQ(DisplayText(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown));
}

// The rows give the rules: the last marker sets the key, a doubled marker shows one ampersand and
// sets no key, the key is lower-cased, and a marker with nothing after it is dropped without a
// key.
INSTANTIATE_TEST_SUITE_P(Captions, AccessKeyTest,
                         testing::Values(KeyCase{"SecondMarkerWins", "A&b&c", 'c', "Abc"},
                                         KeyCase{"DoubledShowsOne", "&&x", std::nullopt, "&x"},
                                         KeyCase{"LowerCased", "&Fichier", 'f', "Fichier"},
                                         KeyCase{"NoMarker", "Plain", std::nullopt, "Plain"},
                                         KeyCase{"MarkerAtTheEnd", "Fin&", std::nullopt, "Fin"},
                                         KeyCase{"DoubledThenSingle", "&&a&B", 'b', "&aB"}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// One alignment with the point expected for a horizontal caption and for a vertical one.
struct PositionCase {
    const char* name;
    int align;
    QPoint horizontal;
    QPoint vertical;
};

void PrintTo(const PositionCase& c, std::ostream* os)
{
    *os << c.name << " (alignment " << c.align << ")";
}

class CaptionPositionTest : public testing::TestWithParam<PositionCase> {};

// A 100 x 50 surface; a horizontal caption of 40 x 12, a vertical one 30 long and 12 thick.
TEST_P(CaptionPositionTest, PlacesTheCaptionByItsAlignment)
{
    const auto& c = GetParam();
    EXPECT_EQ(HorizontalCaptionPosition(c.align, 100, 50, 40, 12), c.horizontal);
    EXPECT_EQ(VerticalCaptionPosition(c.align, 100, 50, 30, 12), c.vertical);
}

// Alignments 0 to 8 read as column align % 3 and row align / 3. Horizontally x is 3, (100 - 40) /
// 2 = 30 or 100 - 40 - 3 = 57, and y is 2, (50 - 12) / 2 = 19 or 50 - 12 - 2 = 36. Vertically x is
// 0, 44 or 100 - 12 = 88, and y is 30 + 5 = 35, (50 + 30) / 2 = 40 or 50 - 5 = 45. Values outside
// 0 to 8 give the origin.
INSTANTIATE_TEST_SUITE_P(Alignments, CaptionPositionTest,
                         testing::Values(PositionCase{"LeftTop", 0, {3, 2}, {0, 35}},
                                         PositionCase{"RightTop", 2, {57, 2}, {88, 35}},
                                         PositionCase{"CenterMiddle", 4, {30, 19}, {44, 40}},
                                         PositionCase{"CenterBottom", 7, {30, 36}, {44, 45}},
                                         PositionCase{"RightBottom", 8, {57, 36}, {88, 45}},
                                         PositionCase{"PastTheEnumeration", 9, {0, 0}, {0, 0}},
                                         PositionCase{"Negative", -1, {0, 0}, {0, 0}}),
                         [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zibpanel
