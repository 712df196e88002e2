/*
 * Steps timers by hand on a FrameClock and checks on which frame each event falls. The fixture
 * numbers the frames and logs events as text, so "3c" means completion on frame 3 and "2t" a tick
 * on frame 2. Delays are in milliseconds while the clock advances in seconds, so a default frame
 * of 0.1 is 100 ms. The last fixture puts the shared global timer on the same clock.
 */
#include "devkit/timer/Timer.hpp"
#include "devkit/timer/GlobalTimer.hpp"

#include "platform/display/FrameClock.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace mrv {
namespace {

/// A timer on its own clock, recording its events by frame number.
class TimerTest : public testing::Test {
protected:
    // Logs both event kinds into one list, so their relative order is checked too. The handles are
    // kept in listeners_, which lasts longer than a timer local to a test.
    void watch(Timer& timer) {
        listeners_ += timer.on(TimerEvent::TIMER, [this](Event&) { events_.push_back(std::to_string(frame_) + "t"); });
        listeners_ +=
            timer.on(TimerEvent::TIMER_COMPLETE, [this](Event&) { events_.push_back(std::to_string(frame_) + "c"); });
    }
    // The number goes up before the clock advances, so an event carries the frame that caused it.
    // It keeps counting through the whole test.
    void frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            clock_.advanceTime(seconds);
        }
    }
    // Hands over the log and leaves it empty, so each check sees just the events since the
    // previous one.
    std::vector<std::string> take() { return std::exchange(events_, {}); }
    using Events = std::vector<std::string>;

    FrameClock clock_;
    Listeners listeners_;
    Events events_;
    int frame_ = 0;
};

TEST_F(TimerTest, InvalidDelaysThrowAndKeepTheFormerDelay) {
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), -1.0, -0.001}) {
        try {
            Timer timer(clock_, bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const TimerError& error) {
            EXPECT_STREQ(error.what(), "GpuTimer invalid delay value:");
            // NaN compares unequal even to itself, so that case needs isnan on both sides.
            EXPECT_TRUE(error.value() == bad || (std::isnan(bad) && std::isnan(error.value())));
        }
    }
    Timer timer(clock_, 250);
    // Both refused values must leave 250 in place; 0 is accepted below, so the limit lies just
    // under zero.
    EXPECT_THROW(timer.setDelay(-5), TimerError);
    EXPECT_THROW(timer.setDelay(std::numeric_limits<double>::quiet_NaN()), TimerError);
    EXPECT_EQ(timer.delay(), 250);
    timer.setDelay(0);
    EXPECT_EQ(timer.delay(), 0);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(TimerTest, RepeatCountSendsOneTickFewerThenCompletes) {
    Timer timer(clock_, 100, 3);
    watch(timer);
    timer.start();
    EXPECT_TRUE(timer.running());
    // With a delay of 100 ms every frame is due: frames 1 and 2 tick, the third sends complete in
    // place of a tick, and frames 4 and 5 are silent.
    frames(5);
    EXPECT_EQ(take(), (Events{"1t", "2t", "3c"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);

    // A completed timer is stopped, so reset keeps its count and the next tick completes at once.
    timer.restart();
    // The count goes from 3 to 4, which is past the repeat count of 3, so frame 6 completes and
    // frame 7 is silent.
    frames(2);
    EXPECT_EQ(take(), (Events{"6c"}));
    EXPECT_EQ(timer.currentCount(), 4);
}

TEST_F(TimerTest, OneShotSendsOnlyCompleteAndRestarts) {
    Timer timer(clock_, 300, 1);
    watch(timer);
    timer.start();
    frames(2);
    EXPECT_TRUE(take().empty());
    frames(2);
    EXPECT_EQ(take(), (Events{"3c"}));
    timer.restart();
    // Restarted after frame 4, the timer needs three more frames of 100 ms, which ends on frame 7.
    frames(4);
    EXPECT_EQ(take(), (Events{"7c"}));
}

TEST_F(TimerTest, StopStartAndResetKeepOrClearTheCount) {
    Timer timer(clock_, 200);
    watch(timer);
    timer.start();
    frames(4);
    EXPECT_EQ(take(), (Events{"2t", "4t"}));

    // Half of the 200 ms interval passes before the stop. That half is lost: the start after frame
    // 8 ticks on frame 10, where a kept half would have given frame 9.
    frames(1);
    timer.stop();
    frames(3);
    EXPECT_TRUE(take().empty());
    timer.reset(); // stopped: nothing happens
    EXPECT_EQ(timer.currentCount(), 2);

    timer.start(); // a full delay again, counting on
    frames(1);
    EXPECT_TRUE(take().empty());
    frames(1);
    EXPECT_EQ(take(), (Events{"10t"}));
    EXPECT_EQ(timer.currentCount(), 3);

    // Starting a running timer begins the interval again without a tick.
    frames(1);
    // The tick was due on frame 12; the new start after frame 11 moves it to 13.
    timer.start();
    frames(1);
    EXPECT_TRUE(take().empty());
    frames(1);
    EXPECT_EQ(take(), (Events{"13t"}));

    // On a running timer reset does act: it stops the timer and clears the count.
    timer.reset();
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 0);
    frames(3);
    EXPECT_TRUE(take().empty());
}

TEST_F(TimerTest, OvershootIsNotCarriedAndAFrameTicksOnce) {
    Timer timer(clock_, 100);
    watch(timer);
    timer.start();
    // Two frames make 120 ms and the extra 20 are dropped. If they were carried over, the third
    // tick would come at 300 ms, on frame 5 and not on 6.
    frames(6, 0.06);
    EXPECT_EQ(take(), (Events{"2t", "4t", "6t"}));

    // A frame far longer than the delay still ticks once; a delay of 0 ticks every frame.
    frames(1, 1.0);
    EXPECT_EQ(take(), (Events{"7t"}));
    timer.setDelay(0); // the pending interval keeps its 100 ms
    // Frame 8 completes the pending 100 ms. Frames 9 and 10 add no time and still tick, as a delay
    // of 0 is already due.
    frames(1);
    frames(2, 0.0);
    EXPECT_EQ(take(), (Events{"8t", "9t", "10t"}));
}

TEST_F(TimerTest, ListenersMayStopOrDestroyTheTimerInsideATick) {
    Timer timer(clock_, 100);
    watch(timer);
    // Stopping from inside the tick leaves that tick counted, hence a count of 1.
    Listener stopper = timer.on(TimerEvent::TIMER, [&](Event&) { timer.stop(); });
    timer.start();
    frames(4);
    EXPECT_EQ(take(), (Events{"1t"}));
    EXPECT_EQ(timer.currentCount(), 1);

    auto doomed = std::make_unique<Timer>(clock_, 100);
    int ticks = 0;
    // The timer is destroyed while it is sending this event, so it must not touch its own members
    // once the listener returns. The listener does nothing after the reset either.
    Listener killer = doomed->on(TimerEvent::TIMER, [&](Event&) {
        ++ticks;
        doomed.reset();
    });
    doomed->start();
    frames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(doomed, nullptr);
}

// Puts the global timer on the fixture's clock and detaches it again before that clock is
// destroyed.
class GlobalTimerTest : public TimerTest {
protected:
    void SetUp() override { Timer::setGlobalClock(&clock_); }
    void TearDown() override { Timer::setGlobalClock(nullptr); }
};

TEST_F(GlobalTimerTest, TicksEverySecondForEachOwner) {
    int first = 0;
    int second = 0;
    int a = 0, b = 0;
    Timer::global().add(&a, [&] { ++first; });
    Timer::global().add(&a, [&] { ++first; }); // the same owner again: still one
    Timer::global().add(&b, [&] { ++second; });
    EXPECT_EQ(&Timer::global(), &Timer::global());

    // Nine quarter seconds make 2.25 s: two ticks, with 0.25 s of the third second already gone.
    frames(9, 0.25);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);

    Timer::global().remove(&a);
    // The third tick falls on the third of these frames, leaving 0.25 s again; the removed owner
    // stays at 2.
    frames(4, 0.25);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);

    // A long frame gives one tick, and the next second counts from it.
    frames(1, 2.75);
    EXPECT_EQ(second, 4);
    frames(3, 0.25);
    EXPECT_EQ(second, 4);
    frames(1, 0.25);
    EXPECT_EQ(second, 5);

    // Dropping the clock drops the shared timer.
    Timer::setGlobalClock(nullptr);
    EXPECT_THROW(Timer::global(), std::logic_error);
    // Two seconds pass, which would have been two more ticks.
    frames(8, 0.25);
    EXPECT_EQ(second, 5) << "no tick once the clock is gone";
}

} // namespace
} // namespace mrv
