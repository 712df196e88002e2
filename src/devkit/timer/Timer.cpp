/*
 * Each timer drives one delayed call: `start` and `tick` both put it on the frame clock through
 * `arm`, and `stop` takes it off. The static methods work on one slot for the whole program,
 * holding the app's clock and the shared timer, so `setGlobalClock` must come before the first
 * `global`.
 */
#include "devkit/timer/Timer.hpp"

#include "devkit/timer/GlobalTimer.hpp"

#include "platform/display/FrameClock.hpp"

#include <stdexcept>

namespace mrv {

namespace {

double checkedDelay(double delay) {
    // NaN is the one value unequal to itself, and it would pass the test for negative numbers.
    if (delay != delay || delay < 0) throw TimerError(delay);
    return delay;
}

struct GlobalTimerSlot {
    FrameClock* clock = nullptr;
    std::shared_ptr<GlobalTimer> timer;
};

GlobalTimerSlot& globalSlot() {
    static GlobalTimerSlot slot;
    return slot;
}

} // namespace

Timer::Timer(FrameClock& clock, double delay, std::int32_t repeatCount)
    : clock_(clock)
    , delay_(checkedDelay(delay))
    , repeatCount_(repeatCount) {}

Timer::~Timer() = default;

void Timer::setDelay(double delay) { delay_ = checkedDelay(delay); }

// Delays are kept in milliseconds and the call takes seconds, so 250 becomes 0.25.
void Timer::arm() {
    const double seconds = delay_ / 1000.0;
    if (!call_) {
        call_ = std::make_unique<DelayedCall>(seconds, [this] { tick(); });
    } else {
        // Off the clock and back at its end, so the interval this frame is already advancing
        // does not count towards the new one.
        call_->stop();
        call_->rearm(seconds);
    }
    clock_.add(*call_);
}

void Timer::start() {
    arm();
    running_ = true;
}

void Timer::stop() {
    running_ = false;
    if (call_) call_->stop();
}

void Timer::reset() {
    if (!running_) return;
    stop();
    currentCount_ = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::tick() {
    ++currentCount_;
    // The repeat count is read at each tick, so a change made during a run counts from the next
    // tick.
    if (repeatCount_ == 0 || currentCount_ < repeatCount_) {
        arm();
        TimerEvent event(TimerEvent::TIMER);
        dispatch(event);
    } else {
        // Cleared before the event, so a listener sees a stopped timer and may start it again.
        running_ = false;
        TimerEvent event(TimerEvent::TIMER_COMPLETE);
        dispatch(event);
    }
}

GlobalTimer& Timer::global() {
    GlobalTimerSlot& slot = globalSlot();
    if (!slot.timer) {
        if (!slot.clock) throw std::logic_error("The one-second timer was asked for before the frame clock was set");
        slot.timer = std::make_shared<GlobalTimer>();
        slot.clock->add(*slot.timer);
    }
    return *slot.timer;
}

GlobalTimer* Timer::globalIfCreated() { return globalSlot().timer.get(); }

void Timer::leaveGlobal(const void* owner) {
    if (GlobalTimer* timer = globalIfCreated()) timer->remove(owner);
}

// Asking does not create the shared timer.
bool Timer::onGlobal(const void* owner) {
    const GlobalTimer* timer = globalIfCreated();
    return timer && timer->contains(owner);
}

std::shared_ptr<GlobalTimer> Timer::globalPtr() {
    // Called for its effect of filling the slot, or throwing when no clock is set.
    global();
    return globalSlot().timer;
}

void Timer::setGlobalClock(FrameClock* clock) {
    GlobalTimerSlot& slot = globalSlot();
    if (slot.clock == clock) return;
    // The next `global` builds a new timer without owners, so earlier ones must register again.
    slot.timer.reset();
    slot.clock = clock;
}

} // namespace mrv
