// The world's step in a busy round allocates nothing: not the bodies, their components, the contact
// delivery nor the engine.

#include "WorldBusyRound.hpp"

#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "support/AllocationCounter.hpp"

#include <gtest/gtest.h>

namespace mrv::test {
namespace {

TEST(WorldStep, ABusyRoundStepsWithoutAllocating) {
    WorldBusyRound round(0);
    for (int i = 0; i < 40; ++i)
        round.step(); // the first contacts size the queues
    AllocationCounter counter;
    for (int i = 0; i < 400; ++i)
        round.step(); // landing, tumbling, walking and turning
    EXPECT_EQ(counter.count(), 0);
    for (const auto& f : round.fighters)
        EXPECT_TRUE(f->isOnLegs()) << "fighter " << f->userId() << " stands";
}

} // namespace
} // namespace mrv::test
