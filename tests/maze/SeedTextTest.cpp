/*
 * Checks that SeedFromSeconds writes a float count of seconds as a leading space and at most seven
 * significant digits. The text has no trailing zeros, no point for whole numbers and never an
 * exponent. It also checks that SeedDigits turns that leading space into the digit 2.
 */
#include "maze/DigitGenerator.h"
#include "maze/SeedText.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

struct SeedTextCase {
    float seconds;
    const char* text;

    // A case prints as its expected text, and the printed form is what the suite's case names are
    // built from.
    friend std::ostream& operator<<(std::ostream& os, const SeedTextCase& c) { return os << c.text; }
};

class SeedTextTest : public testing::TestWithParam<SeedTextCase> {};

TEST_P(SeedTextTest, FormatsLikeTheClock)
{
    EXPECT_EQ(SeedFromSeconds(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, SeedTextTest,
                         testing::Values(SeedTextCase{43200.5f, " 43200.5"},   //
                                         SeedTextCase{43200.3f, " 43200.3"},   // single precision, 7 digits
                                         SeedTextCase{86399.99f, " 86399.99"}, //
                                         SeedTextCase{7.0f, " 7"},             // no trailing zeros or point
                                         SeedTextCase{12.345678f, " 12.34568"},
                                         SeedTextCase{9.9999999f, " 10"},      // rounding carries
                                         SeedTextCase{0.015625f, " 0.015625"}, // never an exponent
                                         SeedTextCase{0.0f, " 0"}),
                         testing_support::PrintedCaseName());

TEST(SeedText, LeadingSpaceGivesTheDigitTwo)
{
    // The text starts with a space, so digit 0 always comes from that space, whatever the seconds.
    EXPECT_EQ(SeedDigits(SeedFromSeconds(51234.25f))[0], 2);
}

} // namespace
} // namespace orbivane
