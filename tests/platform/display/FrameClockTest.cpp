/*
 * Drives a FrameClock by hand with fixed time steps and checks what runs, in which order and how
 * often. Recorders show the order of advancing, delayed calls show when a callback is due, and
 * tweens show values and callbacks over time. Nothing moves until advanceTime is called, so each
 * expectation follows from the sum of the steps before it. The clock does not own what is added by
 * reference; objects and clock may go in either order.
 */
#include "platform/display/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Tween.hpp"

#include <gtest/gtest.h>

#include <string>

namespace mrv {
namespace {

// Adds its tag to a log shared with the other recorders, so the text gives the order in which the
// clock reached them. It keeps a reference, so the log must outlive it.
struct Recorder : Animatable {
    Recorder(std::string& log, std::string tag)
        : log(log)
        , tag(std::move(tag)) {}
    void advanceTime(double) override { log += tag; }
    std::string& log;
    std::string tag;
};

TEST(FrameClock, AdvancesInOrderOfAdditionAndSurvivesRemovalMidAdvance) {
    FrameClock clock;
    std::string log;
    Recorder a(log, "a"), b(log, "b"), c(log, "c");
    clock.add(b);
    clock.add(a);
    clock.add(b); // already there: keeps its place
    // The clock's order is now b, a, this call, c. With no delay it fires in the first advance,
    // after a and just before c's turn.
    auto killer = clock.delayCall(0, [&] { clock.remove(c); });
    clock.add(c);
    clock.advanceTime(0.1);
    EXPECT_EQ(log, "ba"); // removed before its turn came
    clock.add(c);
    clock.add(a);
    auto r = std::make_unique<Recorder>(log, "r");
    clock.add(*r);
    r.reset(); // destroyed objects leave the clock
    log.clear();
    clock.advanceTime(0.1);
    EXPECT_EQ(log, "bac");

    // A clock destroyed first lets go of its objects.
    auto other = std::make_unique<FrameClock>();
    // c is still on the first clock here, so being on no clock afterwards also shows that joining
    // the second took it off the first.
    other->add(c);
    other.reset();
    EXPECT_FALSE(c.isOnClock());
}

TEST(FrameClock, DelayedCallsFireOnceTheirTimeHasPassed) {
    FrameClock clock;
    int zero = 0, frac = 0;
    auto now = clock.delayCall(0, [&] { ++zero; });
    // Steps of 0.1 and 0.1 leave it waiting at 0.2; the next 0.05 reaches 0.25 exactly, which
    // counts as passed.
    auto later = clock.delayCall(0.25, [&] { ++frac; });
    clock.advanceTime(0.1);
    EXPECT_EQ(zero, 1);
    clock.advanceTime(0.1);
    EXPECT_EQ(frac, 0);
    clock.advanceTime(0.05);
    EXPECT_EQ(frac, 1);
    EXPECT_FALSE(later->isOnClock());
    clock.advanceTime(1);
    EXPECT_EQ(frac, 1);

    later->rearm(0.5); // back on the clock
    clock.advanceTime(0.5);
    EXPECT_EQ(frac, 2);

    // Re-armed from inside its own call, it keeps firing; destroyed from inside, it stops.
    int ticks = 0;
    // Declared ahead of the call so that the lambda can reach its own handle. Resetting it
    // destroys the running call, so that has to be the lambda's last act.
    std::unique_ptr<DelayedCall> tick;
    tick = clock.delayCall(0.1, [&] {
        if (++ticks < 3)
            tick->rearm(0.1);
        else
            tick.reset();
    });
    for (int i = 0; i < 5; ++i)
        clock.advanceTime(0.1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(tick, nullptr);

    int repeated = 0;
    auto rep = clock.delayCall(0.2, [&] { ++repeated; });
    // A count of 0 repeats without end: 1 second in all at 0.2 apart gives five calls.
    rep->setRepeatCount(0);
    for (int i = 0; i < 10; ++i)
        clock.advanceTime(0.1);
    EXPECT_EQ(repeated, 5);
}

TEST(FrameClock, OwnedCallsAreCancelledByOwner) {
    FrameClock clock;
    int a = 0, b = 0;
    // Owners are told apart by address, not by value, so two equal ints serve. With an owner
    // given, no handle has to be kept.
    const int ownerA = 0, ownerB = 0;
    clock.delayCall(&ownerA, 0.1, [&] { ++a; });
    clock.delayCall(&ownerA, 0.2, [&] { ++a; });
    clock.delayCall(&ownerB, 0.1, [&] {
        ++b;
        clock.cancel(&ownerA); // from inside a call
        clock.cancel(&ownerB); // even its own
    });
    EXPECT_EQ(clock.pendingCalls(&ownerA), 2);
    // A's first call fires, then B's cancels A's second one, due at 0.2, before its time comes.
    clock.advanceTime(0.1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    clock.advanceTime(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(clock.pendingCalls(&ownerA), 0);
}

TEST(FrameClock, PerFrameEventAndRate) {
    FrameClock clock;
    double total = 0;
    auto l = clock.onFrame([&](double dt) { total += dt; });
    clock.advanceTime(0.025);
    // A negative step adds nothing to the total.
    clock.advanceTime(-1);
    EXPECT_DOUBLE_EQ(total, 0.025);
    clock.setFrameRate(40);
    EXPECT_EQ(clock.frameRate(), 40);
}

TEST(Tween, EasingCurves) {
    struct Case {
        Transition t;
        double p, expected;
    };
    // The plain curves are cubic: 0.5 cubed is 0.125, and ease-out mirrors it to 0.875.
    // Ease-in-out fits one half-size curve into each half, so 0.25 gives 0.125 / 2 = 0.0625.
    // EaseInBack at 0.5 is below zero, about -0.088, and EaseOutBack mirrors it to about 1.088.
    const Case cases[] = {
        {Transition::Linear, 0.3, 0.3},
        {Transition::EaseIn, 0.5, 0.125},
        {Transition::EaseOut, 0.5, 0.875},
        {Transition::EaseInOut, 0.25, 0.0625},
        {Transition::EaseInOut, 0.75, 0.9375},
        {Transition::EaseOutBack, 1.0, 1.0},
        {Transition::EaseOutBack, 0.5, 1.0 + 0.25 * (-0.5 * 2.70158 + 1.70158)},
        {Transition::EaseInOutBack, 0.5, 0.5},
        {Transition::EaseInBack, 0.5, 0.25 * (0.5 * 2.70158 - 1.70158)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.t, c.p), c.expected, 1e-12) << static_cast<int>(c.t) << " " << c.p;
    // The back-out curve overshoots past the end before settling.
    EXPECT_GT(ease(Transition::EaseOutBack, 0.7), 1.0);
}

TEST(Tween, AnimatesAfterItsDelayWithCallbacks) {
    FrameClock clock;
    auto q = std::make_shared<Quad>(10, 10);
    q->setX(10);
    Tween t(q, 1.0);
    std::string log;
    t.moveTo(110, 0).fadeTo(0).setDelay(0.5);
    t.onStart([&] { log += "s"; }).onUpdate([&] { log += "u"; }).onComplete([&] { log += "c"; });
    clock.add(t);
    clock.advanceTime(0.25);
    EXPECT_EQ(q->x(), 10);
    q->setX(20); // the start value is read when the delay ends
    clock.advanceTime(0.5);
    // Of the 0.75 seconds so far 0.5 were delay, so a quarter of the way from 20 to 110 is done:
    // 42.5.
    EXPECT_NEAR(q->x(), 20 + 90 * 0.25, 1e-9);
    EXPECT_NEAR(q->alpha(), 0.75, 1e-9);
    clock.advanceTime(2);
    EXPECT_EQ(q->x(), 110);
    EXPECT_EQ(q->alpha(), 0);
    // The advance within the delay logs nothing. The second one starts and updates; the third runs
    // past the end, lands on the exact end values, updates and completes.
    EXPECT_EQ(log, "suuc");
    EXPECT_FALSE(t.isOnClock());

    // A tween with no properties is a wait; a dead target stops its tween quietly.
    Tween wait(0.3);
    bool waited = false;
    wait.onComplete([&] { waited = true; });
    clock.add(wait);
    auto gone = std::make_shared<Quad>(1, 1);
    Tween orphan(gone, 1);
    bool orphanDone = false;
    orphan.animate(Tween::Property::X, 5).onComplete([&] { orphanDone = true; });
    clock.add(orphan);
    gone.reset();
    clock.advanceTime(0.3);
    EXPECT_TRUE(waited);
    EXPECT_FALSE(orphanDone);
    // The orphan leaves the clock by itself, without calling onComplete.
    EXPECT_FALSE(orphan.isOnClock());
}

TEST(Tween, RestartsFromItsOwnCompletionAndStaysOnTheClock) {
    FrameClock clock;
    double value = 0;
    int laps = 0;
    Tween t(0.5);
    // A named std::function, so that it can hand itself on as the next lap's callback. The target
    // value + 1 is worked out when the lap begins, giving ends of 1, 2 and 3.
    std::function<void()> lap = [&] {
        ++laps;
        if (laps < 3) {
            t.reset(0.5).animate([&] { return value; }, [&](double v) { value = v; }, value + 1).onComplete(lap);
        }
    };
    t.animate([&] { return value; }, [&](double v) { value = v; }, 1).onComplete(lap);
    clock.add(t);
    // Ten steps make 2.5 seconds, while three laps need 1.5; the rest shows that no fourth lap
    // follows.
    for (int i = 0; i < 10; ++i)
        clock.advanceTime(0.25);
    EXPECT_EQ(laps, 3);
    EXPECT_DOUBLE_EQ(value, 3);

    // A running tween that is reset keeps its place on the clock.
    Tween running(1);
    clock.add(running);
    clock.advanceTime(0.2);
    running.reset(1);
    EXPECT_TRUE(running.isOnClock());
}

} // namespace
} // namespace mrv
