// A stored record line: its key and its value, split at the first '='. Whatever is read back
// must be within the bounds and written back to the very text it was read from.
#include "game/RecordBook.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using orbivane::fuzz::Require;

void checkKey(std::string_view text)
{
    const auto key = orbivane::ParseRecordKey(text);
    if (!key)
        return;
    Require(key->cols >= 1 && key->cols <= orbivane::MaxRecordSide && key->rows >= 1 && key->rows <= orbivane::MaxRecordSide,
            "a key's grid lies within the bounds");
    Require(orbivane::FormatRecordKey(*key) == text, "a key read is written back as it was");
}

void checkValue(std::string_view text)
{
    const auto record = orbivane::ParseRecord(text);
    if (!record)
        return;
    Require(record->bestMs >= 0 && record->bestMs <= orbivane::MaxRecordMs, "a time lies within the bounds");
    Require(record->fewestSteps >= 1 && record->fewestSteps <= record->stepsOfBest, "the fewest steps are the fewest");
    Require(orbivane::FormatRecord(*record) == text, "a record read is written back as it was");
    if (record->bestMs == 0)
        return;
    const auto beaten = orbivane::ApplyWalk(record, {record->bestMs - 1, record->fewestSteps, false}, "2026-12-13");
    Require(beaten.bestTime && beaten.record && beaten.record->bestMs == record->bestMs - 1, "a faster walk beats the time");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t equals = input.find('=');
    checkKey(input.substr(0, equals));
    checkValue(equals == std::string_view::npos ? input : input.substr(equals + 1));
    return 0;
}
