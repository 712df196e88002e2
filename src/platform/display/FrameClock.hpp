#pragma once
// The frame clock: advances animated objects (tweens, delayed calls, clips) by the time of each
// frame, in the order they were added, and sends a per-frame event before them and another after
// them. Objects are owned elsewhere, by handles; an object leaves its clock when destroyed, and the
// clock lets go of everything when it is destroyed first. Anything may be added, removed or
// destroyed while the clock advances.

#include "platform/display/EventDispatcher.hpp"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace mrv {

class FrameClock;

/// Something the clock advances.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable();
    virtual void advanceTime(double seconds) = 0;
    /// The clock this object is on, or null.
    FrameClock* clock() const { return clock_; }
    bool isOnClock() const { return clock_ != nullptr; }
    /// Leaves the clock, if on one.
    void stop();

private:
    friend class FrameClock;
    FrameClock* clock_ = nullptr;
};

/// Calls a function once a delay has passed (fractional seconds; 0 calls on the next advance).
/// It can be re-armed, also from inside its own call, and repeated.
class DelayedCall final : public Animatable {
public:
    DelayedCall(double delay, std::function<void()> call);
    ~DelayedCall() override;
    /// Starts the countdown again with a new delay; the call stays on (or returns to) its clock.
    void rearm(double delay);
    /// How many times it fires before it leaves the clock; 0 repeats for ever.
    void setRepeatCount(int n) { repeatCount_ = n; }
    int repeatCount() const { return repeatCount_; }
    double delay() const { return delay_; }
    double elapsed() const { return elapsed_; }
    double remaining() const { return delay_ - elapsed_; }
    bool isComplete() const { return complete_; }
    void advanceTime(double seconds) override;

private:
    friend class FrameClock;
    std::function<void()> call_;
    double delay_;
    double elapsed_ = 0;
    int repeatCount_ = 1;
    bool complete_ = false;
    FrameClock* home_ = nullptr; ///< the clock to return to when re-armed after firing
    std::shared_ptr<bool> alive_;
};

class FrameClock {
public:
    FrameClock();
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    /// Adds at the end; adding an object already on this clock does nothing, and one on another
    /// clock moves here. An object added during an advance is first advanced by the next one.
    void add(Animatable& object);
    void remove(Animatable& object);
    bool contains(const Animatable& object) const { return object.clock_ == this; }

    /// Sends the per-frame event, advances every object, then sends the frame's end. Negative times count as 0.
    void advanceTime(double seconds);
    /// Seconds advanced in all.
    double elapsed() const { return elapsed_; }

    /// A delayed call on this clock, owned by the handle returned.
    [[nodiscard]] std::unique_ptr<DelayedCall> delayCall(double delay, std::function<void()> call);
    /// A delayed call the clock owns until it fires or `cancel(owner)`.
    void delayCall(const void* owner, double delay, std::function<void()> call);
    /// Cancels the owned calls of `owner`.
    void cancel(const void* owner);
    /// Owned calls still waiting for `owner`.
    int pendingCalls(const void* owner) const;

    /// The per-frame event (EnterFrameEvent) with the frame's time.
    [[nodiscard]] Listener onFrame(std::function<void(double seconds)> handler) const;
    /// The frame's end, once every object has advanced: what they changed can be settled before the frame is drawn.
    [[nodiscard]] Listener onFrameEnd(std::function<void()> handler) const;

    /// Catches what an object's advance throws and hands it here, so that one failing object does
    /// not hold up the others. Without a handler exceptions pass to the caller.
    void setErrorHandler(std::function<void(const std::exception_ptr&)> handler) { onError_ = std::move(handler); }

    /// The frame rate the runtime aims for, frames per second.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { frameRate_ = fps > 0 ? fps : frameRate_; }

private:
    struct Owned {
        const void* owner;
        std::unique_ptr<DelayedCall> call;
    };
    void settle();
    std::vector<Animatable*> objects_;
    std::vector<Owned> owned_;
    std::vector<std::unique_ptr<DelayedCall>> finished_; ///< dropped once no advance is running
    int depth_ = 0;
    bool dirty_ = false;
    double elapsed_ = 0;
    int frameRate_ = 60;
    EventDispatcher frame_;
    std::function<void(const std::exception_ptr&)> onError_;
};

} // namespace mrv
