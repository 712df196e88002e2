// Dispatching a model's message to a guarded command, the per-frame path of every player action, allocates nothing
// once the command and its guard exist, and takes well under a microsecond in an optimised build.

#include "support/AllocationCounter.hpp"
#include "support/GuardedDispatch.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace mrv {
namespace {

using test::StepCommand;

TEST(DispatchCost, AGuardedCommandRunsWithoutAllocatingInUnderAMicrosecond) {
    test::GuardedDispatch dispatch;
    test::StepModel& model = *dispatch.model;
    StepCommand::sum = 0;
    model.move(1); // the first run creates the command, the guard and the named-value slots
    ASSERT_EQ(StepCommand::sum, 2) << "the row's data reaches the command";

    constexpr int kRuns = 200000;
    const auto start = std::chrono::steady_clock::now();
    long allocations = 0;
    {
        test::AllocationCounter counter;
        for (int i = 0; i < kRuns; ++i)
            model.move(1);
        allocations = counter.count();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(StepCommand::sum, 2 + 2L * kRuns) << "every dispatch ran the command";
    EXPECT_EQ(allocations, 0);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
    EXPECT_LT(seconds / kRuns, 1e-6) << "mean time per dispatch";
#else
    (void)seconds; // instrumented builds are not timed
#endif
}

} // namespace
} // namespace mrv
