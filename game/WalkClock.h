#pragma once

#include "game/MonotonicClock.h"

#include <cstdint>
#include <string>

namespace orbivane {

// The time a walk has taken: it starts at the walk's first step, stops for good at the exit,
// and does not run while the game is paused or its window is inactive.
class WalkClock {
public:
    explicit WalkClock(MonotonicClock& clock) : clock_(clock) {}

    // A new walk: nothing taken yet, the clock waiting for the first step.
    void reset();
    // The first step; later steps change nothing.
    void start();
    // The exit: the time is final.
    void stop();
    void setPaused(bool paused);
    void setActive(bool active);
    // Puts back the time of a walk taken up again, waiting as a paused clock does.
    void restore(std::int64_t takenMs);

    std::int64_t elapsedMs() const;
    bool started() const { return started_; }
    bool stopped() const { return stopped_; }
    bool paused() const { return paused_; }
    bool running() const { return started_ && !stopped_ && !paused_ && active_; }

private:
    // Banks the running stretch before a change that may stop the clock.
    void bank();

    MonotonicClock& clock_;
    std::int64_t banked_ = 0;
    std::int64_t since_ = 0; // when the running stretch began
    bool started_ = false;
    bool stopped_ = false;
    bool paused_ = false;
    bool active_ = true;
};

// A walk's time as the player reads it: minutes, seconds and tenths, "m:ss.t".
std::string FormatWalkTime(std::int64_t ms);

} // namespace orbivane
