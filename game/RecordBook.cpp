/*
 * Reads and writes the stored text of records and their keys, and folds a finished walk into a
 * kept record. Every field is split on a single separator, so a doubled, leading or trailing
 * separator leaves an empty field, and the empty field is refused. Each number must be digits
 * only, with no leading zero, so a text that reads back always formats to the same text. ApplyWalk
 * starts from the kept record, or from a new one made from the walk, and sets each of its two
 * flags on its own.
 */
#include "game/RecordBook.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace orbivane {

namespace {

// A whole number of at most the given value, digits only.
template <class Int>
std::optional<Int> number(std::string_view text, Int maximum)
{
    // Digits only, and no leading zero: a stored number is written back as it was read.
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string_view::npos ||
        (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    // Twelve digits can be more than an int holds: from_chars then reports out of range, and the
    // text is refused rather than wrapped.
    Int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > maximum)
        return std::nullopt;
    return value;
}

// Every separator ends a field, so n separators always give n+1 fields, empty ones included: "a
// b" split on ' ' gives "a", "", "b".
std::vector<std::string_view> fieldsOf(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        fields.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(text.substr(from));
    return fields;
}

// The month must be 1 to 12 because it indexes Days. isDate checks the month before it calls here.
// A year divisible by 100 but not by 400 gets a 28-day February.
int daysIn(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

// Two digits, "01" to "99", read as a number.
std::optional<int> twoDigits(std::string_view text)
{
    if (text.size() != 2 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

bool isDate(std::string_view text)
{
    // With ten characters, three fields and a four-digit year, the month and day share four
    // characters, and twoDigits needs two for each. The year also can't have a leading zero, since
    // number refuses one.
    const auto fields = fieldsOf(text, '-');
    if (text.size() != 10 || fields.size() != 3 || fields[0].size() != 4)
        return false;
    const auto year = number(fields[0], 9999);
    const auto month = twoDigits(fields[1]);
    const auto day = twoDigits(fields[2]);
    return year && month && day && *year >= 1970 && *month >= 1 && *month <= 12 && *day >= 1 &&
           *day <= daysIn(*year, *month);
}

} // namespace

std::string FormatRecord(const Record& record)
{
    // Nothing is checked here: the text reads back only when the record is within the Max bounds
    // and its date is valid.
    return std::to_string(record.bestMs) + ' ' + std::to_string(record.stepsOfBest) + ' ' +
           std::to_string(record.fewestSteps) + ' ' + record.date;
}

std::optional<Record> ParseRecord(std::string_view text)
{
    if (text.size() > MaxRecordText)
        return std::nullopt;
    const auto fields = fieldsOf(text, ' ');
    // Only exactly four single-spaced fields whose last one is a valid date are read further.
    if (fields.size() != 4 || !isDate(fields[3]))
        return std::nullopt;
    const auto ms = number<std::int64_t>(fields[0], MaxRecordMs);
    const auto stepsOfBest = number(fields[1], MaxRecordSteps);
    const auto fewest = number(fields[2], MaxRecordSteps);
    // The best-time walk is one of the walks counted for fewest steps, so fewestSteps can never be
    // more than stepsOfBest.
    if (!ms || !stepsOfBest || !fewest || *stepsOfBest < 1 || *fewest < 1 || *fewest > *stepsOfBest)
        return std::nullopt;
    return Record{*ms, *stepsOfBest, *fewest, std::string(fields[3])};
}

std::string FormatRecordKey(const RecordKey& key)
{
    // For example, {'C', 24, 18} gives "C24x18".
    return key.letter + std::to_string(key.cols) + 'x' + std::to_string(key.rows);
}

std::optional<RecordKey> ParseRecordKey(std::string_view text)
{
    // The shortest key, "C1x1", has four characters. Any capital letter is accepted here, whether
    // or not a kit has it.
    if (text.size() < 4 || text.size() > 12 || text[0] < 'A' || text[0] > 'Z')
        return std::nullopt;
    // "C24x18x3" splits into three sides and is refused.
    const auto sides = fieldsOf(text.substr(1), 'x');
    if (sides.size() != 2)
        return std::nullopt;
    const auto cols = number(sides[0], MaxRecordSide);
    const auto rows = number(sides[1], MaxRecordSide);
    if (!cols || !rows || *cols < 1 || *rows < 1)
        return std::nullopt;
    return RecordKey{text[0], *cols, *rows};
}

RecordOutcome ApplyWalk(const std::optional<Record>& kept, const FinishedWalk& walk, const std::string& today)
{
    // An aided walk, or one with no steps or a negative time, returns the kept record unchanged
    // with both flags false.
    RecordOutcome outcome{kept, false, false};
    if (walk.aided || walk.steps < 1 || walk.ms < 0)
        return outcome;
    // With no kept record, the walk becomes the record and both flags come out true.
    Record record = kept.value_or(Record{walk.ms, walk.steps, walk.steps, today});
    // The comparisons are strict, so a walk that ties the kept time or step count sets no flag.
    outcome.bestTime = !kept || walk.ms < kept->bestMs;
    outcome.fewestSteps = !kept || walk.steps < kept->fewestSteps;
    // A new best time replaces the time, its steps and the date, but carries the old fewestSteps
    // forward.
    if (outcome.bestTime)
        record = Record{walk.ms, walk.steps, record.fewestSteps, today};
    if (outcome.fewestSteps)
        record.fewestSteps = walk.steps;
    // For example, kept {5000, 40, 30} and a walk of 4000 ms in 25 steps give {4000, 25, 30}, then
    // fewestSteps 25. The min holds fewest ≤ stepsOfBest even when the kept record breaks it.
    record.fewestSteps = std::min(record.fewestSteps, record.stepsOfBest);
    outcome.record = record;
    return outcome;
}

} // namespace orbivane
