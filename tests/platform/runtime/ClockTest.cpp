/*
 * Checks frame pacing, seeded random numbers, wall timers and the cross-thread task queue without
 * real waiting. The limiter and the timers take their time from a ManualClock, which a test moves
 * forward by hand and the limiter moves when it sleeps, so times can be compared exactly. Timer
 * callbacks are given their chance by poll() and queued tasks by drain(), both called on the
 * test's own thread.
 */
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/FrameLimiter.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "platform/runtime/WallTimers.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace mrv {
namespace {

TEST(FrameLimiter, SleepsToHoldTheRate) {
    for (int fps : {60, 40, 30}) {
        ManualClock clock;
        FrameLimiter limiter(clock, fps);
        limiter.waitForFrame();
        // Whole microseconds: 60 frames a second give 16666, not 16666.67, and the limiter has to
        // round the same way. The work takes 4166 of them and the sleep the other 12500.
        const std::int64_t interval = 1000000 / fps;
        for (int i = 1; i <= 5; ++i) {
            clock.advanceUs(interval / 4); // the frame's work takes a quarter of the budget
            const double dt = limiter.waitForFrame();
            EXPECT_EQ(clock.sinceStartUs(), i * interval) << fps; // it slept until the frame was due
            EXPECT_NEAR(dt, interval / 1e6, 1e-9);
        }
    }
}

TEST(FrameLimiter, ALateFrameMovesTheScheduleOnAndRatesSnap) {
    ManualClock clock;
    FrameLimiter limiter(clock, 40);
    limiter.waitForFrame();
    clock.advanceUs(100000); // a stall of four frames
    EXPECT_NEAR(limiter.waitForFrame(), 0.1, 1e-9);
    const std::int64_t after = clock.sinceStartUs();
    limiter.waitForFrame();
    EXPECT_EQ(clock.sinceStartUs(), after + 25000); // no burst of catch-up frames
    clock.advanceUs(2000000);
    EXPECT_EQ(limiter.waitForFrame(), 0.25); // capped
    // The rate goes to one of 60, 40 and 30: 45 is nearer to 40 than to 60, and values outside
    // that range end at its edge.
    for (auto [asked, got] : {std::pair{59, 60}, {45, 40}, {24, 30}, {120, 60}}) {
        limiter.setFrameRate(asked);
        EXPECT_EQ(limiter.frameRate(), got);
    }
}

TEST(Random, SeededSequencesRepeat) {
    Random a(42), b(42), c(43);
    for (int i = 0; i < 100; ++i) {
        const double x = a.next();
        // a and b draw in turn, so this would fail if generators shared state.
        EXPECT_EQ(x, b.next());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    EXPECT_NE(Random(42).bits(), c.bits());
    EXPECT_EQ(Random(7).nextInt(0), 0);
}

TEST(WallTimers, OneShotsRepeatsAndHandles) {
    ManualClock clock;
    WallTimers timers(clock);
    int once = 0, ticks = 0;
    auto a = timers.after(1000, [&] { ++once; });
    // Declared before the timer is made, since the callback refers to the handle it resets.
    WallTimers::Handle b;
    b = timers.every(1000, [&] {
        if (++ticks == 3) b.reset(); // a timer may stop itself
    });
    // Five seconds in all: without the reset the repeating timer would reach 5 ticks, not 3.
    for (int i = 0; i < 50; ++i) {
        clock.advanceMs(100);
        timers.poll();
    }
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(a.isActive());
    auto c = timers.after(10, [&] { ++once; });
    c.reset();
    clock.advanceMs(20);
    timers.poll();
    EXPECT_EQ(once, 1);
}

TEST(TaskQueue, RunsWorkFromOtherThreadsInOrder) {
    TaskQueue q;
    std::vector<int> got;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i)
            q.post([&got, i] { got.push_back(i); });
    });
    // Joined before draining, so all 100 tasks are queued. They run on this thread, which alone
    // touches got.
    t.join();
    q.post([&] { q.post([&] { got.push_back(-1); }); }); // posted while draining: next time
    // The 100 tasks and the outer one from this thread; the inner one waits for the second drain.
    EXPECT_EQ(q.drain(), 101);
    EXPECT_EQ(got.size(), 100u);
    EXPECT_EQ(got[99], 99);
    EXPECT_EQ(q.drain(), 1);
    EXPECT_EQ(got.back(), -1);
}

} // namespace
} // namespace mrv
