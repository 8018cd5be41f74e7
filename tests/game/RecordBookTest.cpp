/*
 * Tests the record book's text forms and how a finished walk is merged into the kept record. A
 * record line has four single-space-separated fields: the best time in ms, the steps of that
 * best-time walk, the fewest steps ever taken, and the date of the best time. ParseRecord accepts
 * only this exact form, and FormatRecord writes it back byte for byte. Record keys pair a style
 * letter with a grid, as in C24x18. ApplyWalk takes the kept record, which may be absent, and
 * returns the new record along with which of the two bests improved.
 */
#include "game/RecordBook.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orbivane {
namespace {

struct TextCase {
    const char* name;
    std::string text;
    bool valid;
};

// GoogleTest calls this to print a case, so a failing case shows its name instead of the raw text
// bytes.
void PrintTo(const TextCase& c, std::ostream* out)
{
    *out << c.name;
}

class StoredRecordTest : public testing::TestWithParam<TextCase> {};

TEST_P(StoredRecordTest, ReadsOnlyTheExactFormAndWritesItBackTheSame)
{
    // Whether parsing succeeds must match valid. Any text that does parse must format back to
    // exactly itself.
    const auto record = ParseRecord(GetParam().text);
    ASSERT_EQ(record.has_value(), GetParam().valid);
    if (record) {
        EXPECT_EQ(FormatRecord(*record), GetParam().text);
    }
}

// The cases show the rules. Fields are separated by single spaces, and numbers have no sign and no
// leading zero. Steps are at least 1, and fewest steps may not exceed the best walk's steps. The
// time is at most 360000000 ms, a hundred hours. Dates are written YYYY-MM-DD and checked against
// the calendar, including the century leap-year rule. An embedded NUL is refused.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredRecordTest,
    testing::Values(TextCase{"Plain", "83450 61 57 2026-12-13", true}, TextCase{"ZeroTime", "0 1 1 2026-01-01", true},
                    TextCase{"TwoSpaces", "83450  61 57 2026-12-13", false}, TextCase{"TrailingSpace", "83450 61 57 2026-12-13 ", false},
                    TextCase{"NegativeTime", "-5 61 57 2026-12-13", false}, TextCase{"SignedTime", "+5 61 57 2026-12-13", false},
                    TextCase{"NoSteps", "83450 0 0 2026-12-13", false}, TextCase{"FewestAboveTheBestsSteps", "83450 61 62 2026-12-13", false},
                    TextCase{"TimeBeyondAHundredHours", "360000001 61 57 2026-12-13", false},
                    TextCase{"HugeNumber", "99999999999999999999999 61 57 2026-12-13", false},
                    TextCase{"MonthThirteen", "83450 61 57 2026-13-01", false}, TextCase{"ShortDate", "83450 61 57 2026-1-01", false},
                    TextCase{"LeadingZero", "083450 61 57 2026-12-13", false},
                    TextCase{"NoThirtyFirstOfFebruary", "83450 61 57 2026-02-31", false},
                    TextCase{"LeapDay", "83450 61 57 2028-02-29", true}, TextCase{"NoLeapDay", "83450 61 57 2100-02-29", false},
                    TextCase{"DateWithSlashes", "83450 61 57 2026/12/13", false}, TextCase{"ThreeFields", "83450 61 2026-12-13", false},
                    TextCase{"Empty", "", false}, TextCase{"Long", std::string(100, '1'), false},
                    TextCase{"Nul", std::string("83450 61 57 2026-12-1\0", 22), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordKeys, NameTheStyleAndTheGridAndReadBack)
{
    EXPECT_EQ(FormatRecordKey({'C', 24, 18}), "C24x18");
    EXPECT_EQ(ParseRecordKey("N15x10"), (RecordKey{'N', 15, 10}));
    // A key must start with an uppercase letter followed by a lowercase x between the numbers.
    // Both numbers must be positive with no sign, blank or leading zero, and an oversized column
    // count is refused.
    for (const char* bad : {"", "C", "c24x18", "C24X18", "C24x", "Cx18", "C24x18x2", "C0x18", "C99999x2", "C-2x3", "C 2x3", "C024x18"})
        EXPECT_FALSE(ParseRecordKey(bad)) << bad;
}

struct WalkCase {
    const char* name;
    std::optional<Record> kept;
    FinishedWalk walk;
    std::optional<Record> after;
    bool bestTime;
    bool fewestSteps;
};

void PrintTo(const WalkCase& c, std::ostream* out)
{
    *out << c.name;
}

class RecordWalkTest : public testing::TestWithParam<WalkCase> {};

TEST_P(RecordWalkTest, KeepsTheBestTimeAndTheFewestStepsApart)
{
    const WalkCase& c = GetParam();
    const RecordOutcome outcome = ApplyWalk(c.kept, c.walk, "2026-12-14");
    EXPECT_EQ(outcome.record, c.after);
    EXPECT_EQ(outcome.bestTime, c.bestTime);
    EXPECT_EQ(outcome.fewestSteps, c.fewestSteps);
}

// A best time of 60000 ms, set by a 50-step walk, with 40 as the fewest steps ever taken.
const Record Kept{60000, 50, 40, "2026-12-01"};

// The two bests move apart. A faster walk replaces the time, its own step count and the date,
// while fewest steps stays at 40 unless it is also beaten. A slower walk with 38 steps changes
// only the fewest steps, and the date stays. Ties improve nothing. An aided walk never counts,
// even when there is no record yet.
INSTANTIATE_TEST_SUITE_P(
    Walks, RecordWalkTest,
    testing::Values(WalkCase{"TheFirstWalkSetsBoth", std::nullopt, {70000, 45, false}, Record{70000, 45, 45, "2026-12-14"}, true, true},
                    WalkCase{"FasterWithMoreSteps", Kept, {50000, 55, false}, Record{50000, 55, 40, "2026-12-14"}, true, false},
                    WalkCase{"SlowerWithFewerSteps", Kept, {90000, 38, false}, Record{60000, 50, 38, "2026-12-01"}, false, true},
                    WalkCase{"FasterWithFewerSteps", Kept, {50000, 30, false}, Record{50000, 30, 30, "2026-12-14"}, true, true},
                    WalkCase{"EqualIsNoRecord", Kept, {60000, 40, false}, Kept, false, false},
                    WalkCase{"AnAidedWalkIsNeverARecord", Kept, {1000, 10, true}, Kept, false, false},
                    WalkCase{"NorIsAnAidedFirstWalk", std::nullopt, {1000, 10, true}, std::nullopt, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orbivane
