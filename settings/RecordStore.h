#pragma once

#include "game/RecordBook.h"

#include <QString>

#include <optional>
#include <vector>

namespace orbivane {

class SettingsStore;

// A record as the store keeps it: under its style and grid.
struct KeptRecord {
    RecordKey key;
    Record record;
    friend bool operator==(const KeptRecord&, const KeptRecord&) = default;
};

// The player's records in the settings store, one key of the section [Records] per style and
// grid. The file may have been edited by hand: a line that is not exactly a record is passed
// over, said in a few lines on stderr, and left in the file.
class RecordStore {
public:
    static const QString Section;
    // How many damaged lines one reading names before it only counts the rest.
    static constexpr int NamedDamagedLines = 5;

    explicit RecordStore(SettingsStore& store) : store_(&store) {}

    // Every record, the grid sizes of the latest record dates first (a bigger grid first
    // between sizes of the same day), and the records of one size newest first.
    std::vector<KeptRecord> all() const;
    // The record of one style and grid, or none; a damaged one is none and is not reported.
    std::optional<Record> find(const RecordKey& key) const;
    void write(const RecordKey& key, const Record& record);
    void clear();

private:
    SettingsStore* store_;
};

} // namespace orbivane
