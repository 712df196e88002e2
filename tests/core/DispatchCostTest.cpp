// Dispatching a model's message to a guarded command, the per-frame path of every player action, allocates nothing
// once the command and its guard exist. Its time is the dispatch benchmark's figure, not a test's: a loaded machine
// would fail a timed test.

#include "support/AllocationCounter.hpp"
#include "support/GuardedDispatch.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

using test::StepCommand;

TEST(DispatchCost, AGuardedCommandRunsWithoutAllocating) {
    test::GuardedDispatch dispatch;
    test::StepModel& model = *dispatch.model;
    StepCommand::sum = 0;
    model.move(1); // the first run creates the command, the guard and the named-value slots
    ASSERT_EQ(StepCommand::sum, 2) << "the row's data reaches the command";

    constexpr int kRuns = 200000;
    long allocations = 0;
    {
        test::AllocationCounter counter;
        for (int i = 0; i < kRuns; ++i)
            model.move(1);
        allocations = counter.count();
    }
    EXPECT_EQ(StepCommand::sum, 2 + 2L * kRuns) << "every dispatch ran the command";
    EXPECT_EQ(allocations, 0);
}

} // namespace
} // namespace mrv
