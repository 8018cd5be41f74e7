/*
 * Checks that Preferences reads sizes from a SettingsStore and keeps them inside each setting's
 * range. A value outside the range is pulled to the nearer bound, and text that is not a number
 * gives the default. It also checks every ranged entry of SettingsTable for a sensible range, and
 * that setMazeParameters writes the three sizes so a fresh store reads them back. Every test works
 * on a file in its own temporary folder.
 */
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

namespace orbivane {
namespace {

// One parameter case: the setting, the text stored for it, and the value real() should then give.
struct SizeCase {
    const char* name;
    Setting setting;
    const char* stored;
    double used;
};

// Makes GoogleTest print the case's name instead of its bytes.
void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PreferencesTest : public testing::TestWithParam<SizeCase> {
protected:
    // dir is declared before store, so the folder exists when the store's path is built from it.
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("Orbivane.ini"))};
};

TEST_P(PreferencesTest, AStoredSizeIsUsedInsideItsRange)
{
    store.setText(GetParam().setting, QString::fromLatin1(GetParam().stored));
    EXPECT_DOUBLE_EQ(Preferences(store).real(GetParam().setting), GetParam().used);
}

// These cases pin the bounds: CellSize 0.1 is raised to its minimum of 0.2, HedgeThickness 9 is
// lowered to its maximum of 0.5, HedgeHeight 4 is kept because the maximum is included, and
// HedgeHeight -2 is raised to 0.2.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PreferencesTest,
    testing::Values(SizeCase{"Inside", Setting::CellSize, "0.45", 0.45}, SizeCase{"BelowTheRange", Setting::CellSize, "0.1", 0.2},
                    SizeCase{"AboveTheRange", Setting::HedgeThickness, "9", 0.5},
                    SizeCase{"HeightAtItsTop", Setting::HedgeHeight, "4", 4.0},
                    SizeCase{"NotANumberGivesTheDefault", Setting::HedgeHeight, "haute", 4.0},
                    SizeCase{"NegativeHeight", Setting::HedgeHeight, "-2", 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceRanges, AreTheTablesAndTheDefaultsLieInside)
{
    for (const SettingSpec& spec : SettingsTable) {
        // Settings with no range are skipped.
        if (!spec.ranged())
            continue;
        const PreferenceRange range = Preferences::range(spec.setting);
        EXPECT_LT(range.minimum, range.maximum) << spec.key;
        EXPECT_GE(range.defaultValue, range.minimum) << spec.key;
        EXPECT_LE(range.defaultValue, range.maximum) << spec.key;
    }
}

TEST(PreferenceSizes, AreWrittenAndReadBackTogether)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Orbivane.ini"));
    {
        SettingsStore store(path);
        Preferences(store).setMazeParameters({0.25, 0.4, 2.5});
    }
    SettingsStore restarted(path);
    const MazeParameters sizes = Preferences(restarted).mazeParameters();
    EXPECT_DOUBLE_EQ(sizes.CellSize, 0.25);
    EXPECT_DOUBLE_EQ(sizes.HedgeThickness, 0.4);
    EXPECT_DOUBLE_EQ(sizes.HedgeHeight, 2.5);
}

} // namespace
} // namespace orbivane
