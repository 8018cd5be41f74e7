#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orbivane {

// The best results of one style and grid size: the best time with the steps it took and the
// day it was made, and the fewest steps of any walk.
struct Record {
    std::int64_t bestMs = 0;
    int stepsOfBest = 0;
    int fewestSteps = 0;
    std::string date; // YYYY-MM-DD
    friend bool operator==(const Record&, const Record&) = default;
};

// What a record is kept under: the style's stored letter and the grid, as "C24x18".
struct RecordKey {
    char letter = 'C';
    int cols = 0;
    int rows = 0;
    friend bool operator==(const RecordKey&, const RecordKey&) = default;
};

// Bounds on what a stored record may say; anything beyond them is not a record.
inline constexpr std::size_t MaxRecordText = 64;
inline constexpr std::int64_t MaxRecordMs = 100LL * 3600 * 1000; // a hundred hours
inline constexpr int MaxRecordSteps = 10'000'000;
inline constexpr int MaxRecordSide = 32767;

// The stored forms: "BEST_MS STEPS_OF_BEST FEWEST_STEPS YYYY-MM-DD", single spaces, and the
// key. Reading gives nothing for a text that is not exactly such a form.
std::string FormatRecord(const Record& record);
std::optional<Record> ParseRecord(std::string_view text);
std::string FormatRecordKey(const RecordKey& key);
std::optional<RecordKey> ParseRecordKey(std::string_view text);

// A finished walk; one made with the solution shown or a hint is never a record.
struct FinishedWalk {
    std::int64_t ms = 0;
    int steps = 0;
    bool aided = false;
};

// The record after a walk, and what the walk beat.
struct RecordOutcome {
    std::optional<Record> record;
    bool bestTime = false;
    bool fewestSteps = false;
};

RecordOutcome ApplyWalk(const std::optional<Record>& kept, const FinishedWalk& walk, const std::string& today);

} // namespace orbivane
