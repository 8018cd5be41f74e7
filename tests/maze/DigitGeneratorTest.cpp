/*
 * Checks the digit generator: its two digit tables, turning seed text into eight digits, mixing,
 * advancing the digit counter, and the modular series. The worked example for seed "abc" pins the
 * exact values of each stage in order: SeedDigits, then MixDigits, then the series started from
 * the mixed digits, then NextDigits. Digits are eight values from 0 to 9, built here from text by
 * the local digits helper.
 */
#include "maze/DigitGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orbivane {
namespace {

// The text must have at least eight characters, each '0' to '9'; "12345678" gives {1, 2, 3, 4, 5,
// 6, 7, 8}.
Digits digits(std::string_view text)
{
    Digits d{};
    for (std::size_t i = 0; i < 8; ++i)
        d[i] = static_cast<std::uint8_t>(text[i] - '0');
    return d;
}

TEST(DigitTables, EachDigitTenTimesAndAllPairsDistinct)
{
    for (const auto* table : {&DigitTableA, &DigitTableB}) {
        std::vector<int> counts(10, 0);
        // at() throws on a table entry above 9, so an out-of-range digit fails the test rather
        // than going unnoticed.
        for (auto v : *table)
            ++counts.at(v);
        EXPECT_EQ(counts, std::vector<int>(10, 10));
    }
    std::set<int> pairs;
    // There are exactly 100 possible pairs, so 100 distinct pairs means every combination of an A
    // digit and a B digit occurs exactly once.
    for (std::size_t i = 0; i < 100; ++i)
        pairs.insert(10 * DigitTableA[i] + DigitTableB[i]);
    EXPECT_EQ(pairs.size(), 100u);
}

TEST(DigitGenerator, WorkedExampleAbc)
{
    Digits d = SeedDigits("abc");
    EXPECT_EQ(d, digits("88888789"));
    MixDigits(d);
    EXPECT_EQ(d, digits("97772397"));

    Series classic = Series::start(d);
    std::vector<int> outputs;
    for (int i = 0; i < 6; ++i)
        outputs.push_back(AdvanceSeries(classic, 29));
    EXPECT_EQ(outputs, (std::vector<int>{1, 21, 5, 2, 25, 18}));

    Series honeycomb = Series::start(d);
    outputs.clear();
    for (int i = 0; i < 4; ++i)
        outputs.push_back(AdvanceSeries(honeycomb, 727));
    EXPECT_EQ(outputs, (std::vector<int>{59, 108, 208, 408}));

    // The first digit 9 wraps to 0 and carries into the second, 7 becoming 8, so the counter
    // carries from the first position towards the last.
    NextDigits(d);
    EXPECT_EQ(d, digits("08772397"));
}

struct SeedCase {
    const char* seed;
    const char* expected;

    // The seed's bytes outside printable ASCII as \xHH, so the text stays on one line.
    friend void PrintTo(const SeedCase& c, std::ostream* os)
    {
        *os << '"';
        // The loop stops at the terminating NUL; only bytes 0x20 to 0x7E are printed as they are.
        for (const char* p = c.seed; *p; ++p) {
            const auto byte = static_cast<unsigned char>(*p);
            if (byte >= 0x20 && byte < 0x7F)
                *os << *p;
            else
                *os << "\\x" << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 15];
        }
        *os << "\" gives " << c.expected;
    }
};

class SeedDigitsTest : public testing::TestWithParam<SeedCase> {};

TEST_P(SeedDigitsTest, RightAlignsLatin1CodesModTen)
{
    EXPECT_EQ(SeedDigits(GetParam().seed), digits(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeedDigitsTest,
                         testing::Values(SeedCase{"", "88888888"},               // nothing: eight 8s
                                         SeedCase{" 43200.5", "22108863"},       // the leading space gives 2
                                         SeedCase{"abcdefghij", "78901234"},     // only the first eight count
                                         SeedCase{"\xC3\xBF", "88888885"},       // U+00FF is Latin-1 byte 255
                                         SeedCase{"\xC4\x80", "88888883"},       // U+0100 is outside: '?'
                                         SeedCase{"\xFF" "a", "88888837"},      // a malformed byte counts as '?'
                                         SeedCase{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" "9",
                                                  "33333333"}), // eight characters, not eight bytes
                         [](const auto& info) { return "Gives" + std::string(info.param.expected); });

TEST(DigitGenerator, NextDigitsCarriesAndWraps)
{
    Digits d = digits("99300000");
    NextDigits(d);
    EXPECT_EQ(d, digits("00400000"));
    d = digits("99999999");
    NextDigits(d);
    // When every position carries, the counter wraps round to all zeros.
    EXPECT_EQ(d, digits("00000000"));
}

TEST(DigitGenerator, MixDigitsStaysInRangeAndIsDeterministic)
{
    Digits d = digits("00000000");
    // 20000 rounds with a stride of 4999 cover 99,980,000 counter values, spread nearly across the
    // whole 100,000,000 range.
    for (int i = 0; i < 20000; ++i) {
        Digits once = d;
        Digits twice = d;
        MixDigits(once);
        MixDigits(twice);
        ASSERT_EQ(once, twice);
        for (auto v : once)
            ASSERT_LE(v, 9);
        for (int k = 0; k < 4999; ++k) // stride through the counter's range
            NextDigits(d);
    }
}

TEST(DigitGenerator, SeriesStaysBelowModulus)
{
    for (int m : {29, 727}) {
        // All nines is the largest start, and 10000 outputs must all stay within [0, m).
        Series s = Series::start(digits("99999999"));
        for (int i = 0; i < 10000; ++i) {
            const int out = AdvanceSeries(s, m);
            ASSERT_GE(out, 0);
            ASSERT_LT(out, m);
        }
    }
}

} // namespace
} // namespace orbivane
