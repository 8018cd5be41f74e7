#include "maze/SecondsClock.h"

#include <chrono>
#include <ctime>

namespace orbivane {

double SystemSecondsClock::secondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The local time of day changes only with the whole second: the chooser reads the clock
    // after every candidate, and the time zone lookup, behind a lock, would cost it more than
    // the reading itself. Each thread keeps its own last second.
    thread_local std::time_t lastSecond = -1;
    thread_local double lastTimeOfDay = 0;
    if (seconds != lastSecond) {
        std::tm local{};
        localtime_r(&seconds, &local);
        lastSecond = seconds;
        lastTimeOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    }
    return lastTimeOfDay + duration<double>(now - system_clock::from_time_t(seconds)).count();
}

} // namespace orbivane
