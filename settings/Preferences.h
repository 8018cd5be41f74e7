#pragma once

#include "settings/MazeParameters.h"
#include "settings/SettingsTable.h"

namespace orbivane {

class SettingsStore;

// The range and default of a ranged preference, as the settings table gives them.
struct PreferenceRange {
    double minimum = 0;
    double maximum = 0;
    double defaultValue = 0;
};

// The preferences the maze is sized with, typed and kept inside the ranges of the settings
// table: every reader gets them from here, and the three sizes are written here only.
class Preferences {
public:
    explicit Preferences(SettingsStore& store) : store_(&store) {}

    static PreferenceRange range(Setting setting);

    // A stored real brought into its range: a hand-edited value is moved to the nearer end
    // rather than making no maze at all.
    double real(Setting setting) const;

    MazeParameters mazeParameters() const;
    void setMazeParameters(const MazeParameters& sizes);

private:
    SettingsStore* store_;
};

} // namespace orbivane
