#pragma once

#include "game/SavedWalk.h"

#include <QString>

#include <string>
#include <variant>

namespace orbivane {

class SettingsStore;

// The walk kept at close for the next start, in one key of the settings store. The file may
// have been edited by hand: a kept walk is taken only whole, its maze made and its moves
// checked; anything else is damaged.
class SavedWalkStore {
public:
    static const QString Section;
    static const QString Key;

    explicit SavedWalkStore(SettingsStore& store) : store_(&store) {}

    // Nothing kept, the walk, or why the kept text cannot be taken up.
    std::variant<std::monostate, SavedWalk, std::string> read() const;
    void write(const SavedWalk& walk);
    void clear();

private:
    SettingsStore* store_;
};

} // namespace orbivane
