/*
 * Drives several timers of one service with a clock that is a plain variable, so each poll sees
 * exactly the time the test set.
 */
#include "platform/runtime/WallTimer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

TEST(WallTimer, FiresOnceWhenDueInOrderAndNeverAfterStop) {
    std::int64_t now = 0;
    WallTimerService service([&] { return now; });
    std::vector<std::string> fired;
    WallTimer late(service), early(service), stopped(service);
    late.start(300, [&] { fired.push_back("late"); });
    early.start(100, [&] {
        fired.push_back("early");
        early.start(50, [&] { fired.push_back("again"); });
    });
    stopped.start(100, [&] { fired.push_back("stopped"); });
    // Its due time of 100 has passed by the second poll, so only the stop keeps it out of the
    // list.
    stopped.stop();
    {
        WallTimer dropped(service);
        dropped.start(10, [&] { fired.push_back("dropped"); });
    }
    now = 99;
    service.poll();
    EXPECT_TRUE(fired.empty());
    // Both due times, 100 and 300, have passed by now, and the earlier one fires first although it
    // was started second.
    now = 400;
    service.poll();
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"})) << "re-armed from its own call: not this poll";
    EXPECT_TRUE(early.running());
    EXPECT_FALSE(late.running());
    service.poll();
    EXPECT_EQ(fired.size(), 2u) << "armed from 400, due at 450";
    now = 450;
    service.poll();
    EXPECT_EQ(fired.back(), "again");
    service.poll();
    EXPECT_EQ(fired.size(), 3u);
}

} // namespace
} // namespace mrv
