// What a panel takes from layouts and hosts is bounded: texts, pictures and pointer icons.
#include "tests/panel/TestPictures.h"
#include "panel/ZibPanel.h"
#include "panel/ZibPropertyBag.h"

#include <gtest/gtest.h>

#include <QTest>

#include <ostream>

namespace zibpanel {
namespace {

using namespace testpictures;

// One text length to try: the units made, the units caption and tooltip must keep, and whether a
// surrogate pair straddles the cut.
struct TextCase {
    const char* name;
    qsizetype length;
    qsizetype kept;
    bool endsInSurrogatePair;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.length << " units)";
}

// Each test here runs with the panel's text limit lowered to 1000 units.
class TextLimitTest : public testing::TestWithParam<TextCase> {
protected:
    static constexpr qsizetype Limit = 1000;

    // Builds the row's text from 'x'. For the straddling case the length is 1001 and the pair
    // replaces units 999 and 1000, so cutting at 1000 would keep only the pair's first half; the
    // expected 999 shows the whole pair is dropped.
    QString text() const
    {
        const auto& c = GetParam();
        QString t(c.length, QLatin1Char('x'));
        if (c.endsInSurrogatePair)
            t.replace(Limit - 1, 2, QStringLiteral("\U0001F600")); // a pair across the limit
        return t;
    }
    // Built before SetUp runs, so the limits apply before any text reaches it.
    ZibPanel panel;
    void SetUp() override
    {
        PanelLimits limits;
        limits.maxTextLength = Limit;
        panel.setInputLimits(limits);
    }
};

// The same text for both properties, read through a layout's property bag.
TEST_P(TextLimitTest, ALayoutsCaptionAndTooltipAreCut)
{
    VariantMapPropertyBag layout({{"Caption", text()}, {"ToolTipText", text()}});
    panel.readProperties(layout);
    EXPECT_EQ(panel.caption().size(), GetParam().kept);
    EXPECT_EQ(panel.toolTipText().size(), GetParam().kept);
}

// The same limits hold for texts a host sets directly.
TEST_P(TextLimitTest, AHostsCaptionAndTooltipAreCut)
{
    panel.setCaption(text());
    panel.setToolTipText(text());
    EXPECT_EQ(panel.caption().size(), GetParam().kept);
    EXPECT_EQ(panel.toolTipText().size(), GetParam().kept);
}

// The twenty-million row checks that a very long text is cut to the limit too.
INSTANTIATE_TEST_SUITE_P(Texts, TextLimitTest,
                         testing::Values(TextCase{"Short", 10, 10, false},          //
                                         TextCase{"AtTheLimit", 1000, 1000, false}, //
                                         TextCase{"TwentyMillion", 20'000'000, 1000, false},
                                         TextCase{"PairAcrossTheLimit", 1001, 999, true}), // never half a character
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// With no limits set, 100000 units are cut to 65536.
TEST(PanelLimits, TheDefaultTextLimitIs64KCharacters)
{
    ZibPanel panel;
    panel.setCaption(QString(100'000, QLatin1Char('m')));
    EXPECT_EQ(panel.caption().size(), 65536);
}

// A 2100 x 1050 icon is scaled down to 256 x 128, keeping its 2:1 sides; a later 32 x 32 icon is
// kept as given.
TEST(PanelLimits, AHostsLargeMouseIconIsScaledToACursor)
{
    ZibPanel panel;
    panel.setMouseIcon(QPixmap::fromImage(monoImage(2100, 1050)));
    panel.setMousePointer(99);
    EXPECT_EQ(panel.mouseIcon().size(), QSize(256, 128));
    panel.setMouseIcon(QPixmap::fromImage(monoImage(32, 32)));
    EXPECT_EQ(panel.mouseIcon().size(), QSize(32, 32));
}

// A layout's icon is judged by its size before decoding: 2100 square leaves the icon null and
// names 2100 in the error. No wait is needed, unlike pictures, and a later 32 x 16 icon is taken
// as given.
TEST(PanelLimits, ALayoutsMouseIconLargerThanACursorIsRefusedUndecoded)
{
    ZibPanel panel;
    VariantMapPropertyBag large({{"MouseIcon", pngAddress(monoImage(2100, 2100))}});
    panel.readProperties(large);
    EXPECT_TRUE(panel.mouseIcon().isNull());
    EXPECT_TRUE(panel.pictureError().contains(QLatin1String("2100"))) << panel.pictureError().toStdString();

    VariantMapPropertyBag small({{"MouseIcon", pngAddress(monoImage(32, 16))}});
    panel.readProperties(small);
    EXPECT_EQ(panel.mouseIcon().size(), QSize(32, 16));
}

// A picture one pixel wider than the 100 limit is refused. Decoding runs while the test waits, so
// the result is checked only after loading ends, within five seconds.
TEST(PanelLimits, ALayoutsPictureLargerThanTheLimitIsRefused)
{
    ZibPanel panel;
    PanelLimits limits;
    limits.maxPictureSide = 100;
    panel.setInputLimits(limits);
    VariantMapPropertyBag layout({{"Picture", pngAddress(monoImage(101, 4))}});
    panel.readProperties(layout);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.pictureLoading(); }, 5000));
    EXPECT_TRUE(panel.picture().isNull());
    EXPECT_FALSE(panel.pictureError().isEmpty());
}

// A layout's picture still decoding when the host sets its own is dropped when it comes.
TEST(PanelLimits, ALayoutPictureArrivingAfterANewerPictureIsDropped)
{
    // A 2048 square picture takes long enough to decode that it is still loading when the host's
    // picture is set.
    ZibPanel panel;
    VariantMapPropertyBag layout({{"Picture", pngAddress(monoImage(2048, 2048))}});
    panel.readProperties(layout);
    ASSERT_TRUE(panel.pictureLoading());
    QImage own(3, 3, QImage::Format_RGB32);
    own.fill(Qt::green);
    panel.setPicture(own);
    // Lets the event loop run so the pending decode can make progress before loading is awaited.
    QTest::qWait(50);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel.pictureLoading(); }, 5000));
    QTest::qWait(300); // time for a late result to land, were it not dropped
    EXPECT_EQ(panel.picture().size(), QSize(3, 3));
}

TEST(PanelLimits, APanelDestroyedWhileItsPictureDecodesIsSafe)
{
    // Held by pointer so the panel can be destroyed while its decode is still running.
    auto panel = std::make_unique<ZibPanel>();
    VariantMapPropertyBag layout({{"Picture", pngAddress(monoImage(2048, 2048))}});
    panel->readProperties(layout);
    ASSERT_TRUE(panel->pictureLoading());
    panel.reset();
    QTest::qWait(500); // the result reaching a deleted panel would crash here
    SUCCEED();
}

} // namespace
} // namespace zibpanel
