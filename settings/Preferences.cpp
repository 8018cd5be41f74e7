/*
 * Reads the maze-sizing preferences through the settings store, clamping each ranged real into its
 * table range, and writes the three maze sizes back as reals.
 */
#include "settings/Preferences.h"

#include "settings/SettingValues.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace orbivane {

PreferenceRange Preferences::range(Setting setting)
{
    const SettingSpec& spec = specOf(setting);
    // The default text is parsed like a stored text; a default that does not parse gives 0.
    const double fallback = setting_text::toReal(SettingsStore::defaultText(setting)).value_or(0);
    return {spec.minimum, spec.maximum, fallback};
}

double Preferences::real(Setting setting) const
{
    const double value = store_->real(setting);
    // A setting without a range is passed on exactly as the store converts it.
    if (!specOf(setting).ranged())
        return value;
    return std::clamp(value, specOf(setting).minimum, specOf(setting).maximum);
}

MazeParameters Preferences::mazeParameters() const
{
    return {real(Setting::CellSize), real(Setting::HedgeThickness), real(Setting::HedgeHeight)};
}

void Preferences::setMazeParameters(const MazeParameters& sizes)
{
    store_->setReal(Setting::CellSize, sizes.CellSize);
    store_->setReal(Setting::HedgeThickness, sizes.HedgeThickness);
    store_->setReal(Setting::HedgeHeight, sizes.HedgeHeight);
}

} // namespace orbivane
