#pragma once

#include "maze/DigitGenerator.h"

#include <array>
#include <cassert>

namespace orbivane {

// The additive series of modulus M kept as a ring of its last eight values and their sum.
// While every value is below M, AdvanceSeries's output is that sum mod M, so one step costs
// one remainder instead of seven additions and gives the same outputs.
template <int M>
class RunningSeries {
public:
    explicit RunningSeries(const Series& series)
    {
        for (std::size_t i = 0; i < ring_.size(); ++i) {
            assert(series.r[i] >= 0 && series.r[i] < M);
            ring_[i] = static_cast<unsigned>(series.r[i]);
            sum_ += ring_[i];
        }
    }

    // The next output; the oldest value leaves the ring and the output takes its place.
    int next()
    {
        const unsigned t = sum_ % M;
        sum_ += t - ring_[oldest_];
        ring_[oldest_] = t;
        oldest_ = (oldest_ + 1) % ring_.size();
        return static_cast<int>(t);
    }

private:
    std::array<unsigned, 8> ring_{};
    unsigned sum_ = 0;
    std::size_t oldest_ = 0;
};

} // namespace orbivane
