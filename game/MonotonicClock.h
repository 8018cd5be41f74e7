#pragma once

#include <chrono>
#include <cstdint>

namespace orbivane {

// A clock that only goes forward, whatever is done to the system's time: what the walk is
// timed with.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t milliseconds() = 0;
};

// The system's steady clock.
class SteadyClock final : public MonotonicClock {
public:
    std::int64_t milliseconds() override
    {
        using namespace std::chrono;
        return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// One steady clock for whoever does not bring its own.
inline MonotonicClock& SharedSteadyClock()
{
    static SteadyClock clock;
    return clock;
}

} // namespace orbivane
