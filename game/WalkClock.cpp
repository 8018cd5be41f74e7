/*
 * Adds up a walk's time as banked_ plus the stretch running since since_. Each change that can
 * start or stop the clock banks the stretch first and then restarts since_, so no stretch is
 * counted twice.
 */
#include "game/WalkClock.h"

namespace orbivane {

namespace {

// A reading before the stretch began counts as no time: the walk's time never goes back.
std::int64_t stretch(std::int64_t since, std::int64_t now)
{
    // If the clock reads earlier than since, the stretch counts as 0.
    return now > since ? now - since : 0;
}

} // namespace

void WalkClock::bank()
{
    if (running())
        banked_ += stretch(since_, clock_.milliseconds());
}

void WalkClock::reset()
{
    banked_ = 0;
    // active_ is kept, because the window's activity does not belong to one walk.
    started_ = false;
    stopped_ = false;
    paused_ = false;
}

void WalkClock::start()
{
    if (started_)
        return;
    started_ = true;
    since_ = clock_.milliseconds();
}

void WalkClock::stop()
{
    bank();
    stopped_ = true;
}

void WalkClock::setPaused(bool paused)
{
    bank();
    paused_ = paused;
    // since_ restarts even when pausing, so after unpausing only time from that point on counts.
    since_ = clock_.milliseconds();
}

void WalkClock::setActive(bool active)
{
    bank();
    active_ = active;
    since_ = clock_.milliseconds();
}

void WalkClock::restore(std::int64_t takenMs)
{
    reset();
    banked_ = takenMs < 0 ? 0 : takenMs;
    // The restored walk counts as started but stays paused until setPaused(false).
    started_ = true;
    paused_ = true;
}

std::string FormatWalkTime(std::int64_t ms)
{
    // For example, 65432 ms gives 654 tenths, 1 minute and 5 seconds: "1:05.4". Minutes have no
    // upper bound, and a negative time shows "0:00.0".
    const std::int64_t tenths = (ms < 0 ? 0 : ms) / 100;
    const std::int64_t seconds = tenths / 10 % 60;
    return std::to_string(tenths / 600) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds) + '.' +
           std::to_string(tenths % 10);
}

std::int64_t WalkClock::elapsedMs() const
{
    if (!running())
        return banked_;
    return banked_ + stretch(since_, clock_.milliseconds());
}

} // namespace orbivane
