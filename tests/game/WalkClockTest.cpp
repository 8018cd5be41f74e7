/*
 * Tests the walk timer against a fake monotonic clock whose reading each test sets by hand. Each
 * parameterised case replays its events in order on one WalkClock, moving the fake time to each
 * event's moment before acting, then reads elapsedMs at a final time. Separate tests check the
 * minutes, seconds and tenths text and a restored time that waits paused.
 */
#include "game/WalkClock.h"

#include "tests/support/FakeMonotonicClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace orbivane {
namespace {

using FakeMonotonicClock = testing_support::FakeMonotonicClock;

// One thing that happens to a walk, and when.
struct Event {
    // An absolute fake-clock reading in milliseconds, not an offset from the previous event.
    std::int64_t at;
    std::function<void(WalkClock&)> act;
};

struct ClockCase {
    const char* name;
    std::vector<Event> events;
    std::int64_t readAt;
    std::int64_t expectedMs;
};

void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << c.name;
}

class WalkClockTest : public testing::TestWithParam<ClockCase> {};

TEST_P(WalkClockTest, CountsOnlyWhileTheWalkGoesOnInAnActiveUnpausedWindow)
{
    // Starting at 5000 lets a case act before the first step (leave at 5500) and read at a time
    // earlier than the start (4000).
    FakeMonotonicClock time{5000};
    WalkClock clock(time);
    for (const Event& e : GetParam().events) {
        // The time moves before the action, so the clock records each change at the event's
        // moment.
        time.now = e.at;
        e.act(clock);
    }
    time.now = GetParam().readAt;
    EXPECT_EQ(clock.elapsedMs(), GetParam().expectedMs);
}

const auto start = [](WalkClock& c) { c.start(); };
const auto stop = [](WalkClock& c) { c.stop(); };
const auto pause = [](WalkClock& c) { c.setPaused(true); };
const auto resume = [](WalkClock& c) { c.setPaused(false); };
const auto leave = [](WalkClock& c) { c.setActive(false); };
const auto come_back = [](WalkClock& c) { c.setActive(true); };
const auto reset = [](WalkClock& c) { c.reset(); };

// PausedAndInactiveTogether: 100 ms count from start at 6000 to pause at 6100. Leaving, resuming
// while still inactive and coming back count nothing until 8000. Reading at 8100 adds 100 more, so
// the total is 200.
INSTANTIATE_TEST_SUITE_P(
    Walks, WalkClockTest,
    testing::Values(ClockCase{"NotStartedBeforeTheFirstStep", {}, 9000, 0},
                    ClockCase{"RunsFromTheFirstStep", {{6000, start}}, 7250, 1250},
                    ClockCase{"LaterStepsDoNotRestartIt", {{6000, start}, {6500, start}}, 7000, 1000},
                    ClockCase{"StopsAtTheExit", {{6000, start}, {8000, stop}}, 20000, 2000},
                    ClockCase{"PauseHoldsIt", {{6000, start}, {6500, pause}, {9000, resume}}, 9100, 600},
                    ClockCase{"AnInactiveWindowHoldsIt", {{6000, start}, {6200, leave}, {9000, come_back}}, 9300, 500},
                    ClockCase{"PausedAndInactiveTogether", {{6000, start}, {6100, pause}, {6200, leave}, {7000, resume}, {8000, come_back}}, 8100, 200},
                    ClockCase{"InactiveBeforeTheFirstStep", {{5500, leave}, {6000, come_back}, {6000, start}}, 6400, 400},
                    ClockCase{"ANewWalkStartsFromNothing", {{6000, start}, {7000, reset}}, 9000, 0},
                    ClockCase{"ATimeThatGoesBackCountsNothing", {{6000, start}}, 4000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalkTimeText, IsMinutesSecondsAndTenthsRoundedDown)
{
    EXPECT_EQ(FormatWalkTime(0), "0:00.0");
    EXPECT_EQ(FormatWalkTime(9999), "0:09.9");
    // 61250 ms is 61 s and 250 ms, so one minute, one second and 2 tenths, with the remaining 50
    // ms dropped.
    EXPECT_EQ(FormatWalkTime(61250), "1:01.2");
    // Minutes go on counting past 59; no hour field appears.
    EXPECT_EQ(FormatWalkTime(3600000), "60:00.0");
    EXPECT_EQ(FormatWalkTime(-5), "0:00.0");
}

TEST(WalkClockRestore, ATakenUpWalkWaitsPausedWithItsTime)
{
    FakeMonotonicClock time{5000};
    WalkClock clock(time);
    // The restored clock stays paused, so the 10000 ms that follow add nothing until
    // setPaused(false); the 300 ms after that bring 4200 to 4500.
    clock.restore(4200);
    time.now += 10000;
    EXPECT_EQ(clock.elapsedMs(), 4200);
    EXPECT_TRUE(clock.paused());
    clock.setPaused(false);
    time.now += 300;
    EXPECT_EQ(clock.elapsedMs(), 4500);
}

} // namespace
} // namespace orbivane
