#pragma once

#include "platform/display/EventDispatcher.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace mrv {

class DelayedCall;
class FrameClock;

/// The events of a Timer; they carry no data.
class TimerEvent : public Event {
public:
    /// A tick that does not complete the timer.
    static constexpr std::string_view TIMER = "gpuTimer";
    /// The tick at which the count reaches the repeat count.
    static constexpr std::string_view TIMER_COMPLETE = "gpuTimerComplete";

    explicit TimerEvent(std::string_view type)
        : Event(type, false) {}
};

/// A delay that is NaN or negative. The rejected value travels as the error's code.
class TimerError : public std::invalid_argument {
public:
    explicit TimerError(double value)
        : std::invalid_argument("GpuTimer invalid delay value:")
        , value_(value) {}
    double value() const { return value_; }

private:
    double value_;
};

class GlobalTimer;

/// An interval timer on the frame clock rather than the system's timers, so every tick happens
/// inside a frame, in step with rendering, input and the world step. It keeps one delayed call for
/// its whole life and re-arms it at each tick; time by which a frame overshoots the delay is not
/// carried over, and it ticks at most once a frame (a delay of 0 ticks every frame).
///
/// With a repeat count of n >= 1 a run sends n - 1 TIMER events and then TIMER_COMPLETE at the
/// n-th tick. The next tick is armed before TIMER is sent, so a listener may stop or reset the
/// timer from inside the tick.
class Timer : public EventDispatcher {
public:
    /// `delay` in milliseconds; `repeatCount` 0 runs without end. Created stopped. Throws
    /// TimerError when the delay is NaN or negative.
    Timer(FrameClock& clock, double delay, std::int32_t repeatCount = 0);
    ~Timer() override;

    std::int32_t currentCount() const { return currentCount_; }
    double delay() const { return delay_; }
    /// Validates as the constructor does, and keeps the former delay when it throws. The pending
    /// interval keeps the delay it was armed with.
    void setDelay(double delay);
    std::int32_t repeatCount() const { return repeatCount_; }
    void setRepeatCount(std::int32_t repeatCount) { repeatCount_ = repeatCount; }
    bool running() const { return running_; }

    /// Arms a full delay from now; on a running timer the interval starts again, without a tick.
    void start();
    /// The count is kept; a later start waits a full delay.
    void stop();
    /// On a running timer: stop and set the count to 0. A stopped timer is left as it is, so a
    /// completed timer keeps its count.
    void reset();
    void restart();

    /// The shared one-second timer of every per-second countdown, made and started on first use
    /// on the clock given to setGlobalClock. It is never stopped.
    static GlobalTimer& global();
    /// The shared timer if it has been made, else null: for owners that only leave it or ask about it.
    static GlobalTimer* globalIfCreated();
    /// Removes the owner's callback from the shared timer, if that was made.
    static void leaveGlobal(const void* owner);
    /// Whether the owner has a callback on the shared timer.
    static bool onGlobal(const void* owner);
    /// The same, shared, for mapping it into a factory.
    static std::shared_ptr<GlobalTimer> globalPtr();
    /// The app's frame clock, set at start-up before any countdown runs. Changing it (or clearing
    /// it) drops the shared timer and its listeners.
    static void setGlobalClock(FrameClock* clock);

private:
    void tick();
    void arm();

    FrameClock& clock_;
    double delay_;
    std::int32_t repeatCount_;
    std::int32_t currentCount_ = 0;
    bool running_ = false;
    std::unique_ptr<DelayedCall> call_;
};

} // namespace mrv
