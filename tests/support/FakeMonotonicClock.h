#pragma once

#include "game/MonotonicClock.h"

#include <cstdint>

namespace orbivane::testing_support {

// A monotonic clock that reads what the test sets.
class FakeMonotonicClock final : public MonotonicClock {
public:
    explicit FakeMonotonicClock(std::int64_t start = 1000) : now(start) {}
    std::int64_t milliseconds() override { return now; }
    std::int64_t now;
};

} // namespace orbivane::testing_support
