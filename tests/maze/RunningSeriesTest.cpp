/*
 * Checks that RunningSeries<M>, built from a Series, returns the same outputs as calling
 * AdvanceSeries on that Series step by step. One case pins the first outputs for a fixed start at
 * M of 29 and 727. The other compares 100000 steps from three starts, after the reference has
 * already been advanced.
 */
#include "maze/RunningSeries.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbivane {
namespace {

// Builds a RunningSeries<M> from the start for d and collects its first count outputs in order.
template <int M>
std::vector<int> outputs(const Digits& d, int count)
{
    RunningSeries<M> series(Series::start(d));
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(series.next());
    return out;
}

TEST(RunningSeries, WorkedExampleAbc)
{
    const Digits mixed{9, 7, 7, 7, 2, 3, 9, 7}; // the seed text abc, mixed
    EXPECT_EQ(outputs<29>(mixed, 6), (std::vector<int>{1, 21, 5, 2, 25, 18}));
    EXPECT_EQ(outputs<727>(mixed, 4), (std::vector<int>{59, 108, 208, 408}));
}

// The step-by-step series is the reference; the ring also takes over a series already run.
template <int M>
void expectSameAsAdvanceSeries(const Digits& d)
{
    Series reference = Series::start(d);
    for (int i = 0; i < 5; ++i)
        AdvanceSeries(reference, M);
    // The reference was advanced five steps before the ring copies it, so the ring has to resume
    // mid-series and not from the start.
    RunningSeries<M> ring(reference);
    for (int i = 0; i < 100000; ++i)
        ASSERT_EQ(ring.next(), AdvanceSeries(reference, M)) << "step " << i;
}

TEST(RunningSeries, GivesTheOutputsOfAdvanceSeries)
{
    const Digits starts[] = {{0, 0, 0, 0, 0, 0, 0, 0}, {9, 9, 9, 9, 9, 9, 9, 9}, {3, 1, 4, 1, 5, 9, 2, 6}};
    for (const Digits& d : starts) {
        expectSameAsAdvanceSeries<29>(d);
        expectSameAsAdvanceSeries<727>(d);
    }
}

} // namespace
} // namespace orbivane
