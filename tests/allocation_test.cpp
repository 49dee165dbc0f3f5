/*
 * Steps the charts through a burst to time 400 and sums the heap allocations made inside the
 * steps, expecting none. Creating and destroying one array afterwards must raise the count, or the
 * zero would prove nothing.
 */
#include "bench/allocations.h"
#include "host/program/counters.h"
#include "tests/support.h"

namespace tests {
namespace {

using Allocation = ModuleTest;

TEST_F(Allocation, NoStepOfABurstAllocates) {
    simulation.add_all_charts();
    simulation.start();
    Block& chart = simulation.block_of(1);
    Counters counters(chart);
    chart.input("threshold").set(BURST_THRESHOLD);
    std::size_t allocations = 0;
    while (simulation.time < 400) {
        chart.input("AutoCorAmp").set(burst_amplitude(simulation.time));
        // Setting inputs and advancing the counters stay outside the measured span.
        const std::size_t before = allocation_count();
        simulation.step();
        allocations += allocation_count() - before;
        counters.advance();
    }
    EXPECT_EQ(simulation.active_state(), "Data_final_decoding");
    EXPECT_EQ(allocations, 0U);

    const std::size_t before = allocation_count();
    mxDestroyArray(mxCreateDoubleScalar(1));
    EXPECT_GT(allocation_count(), before) << "the count does not see into the loaded libraries";
}

}  // namespace
}  // namespace tests
