/*
 * Pushes each frame's time to the EnterFrame listeners, then to the objects on the clock, and then
 * tells the frame-end listeners. An object's clock_ and its entry in objects_ change together,
 * through add and remove. While depth_ is above 0, removals only blank entries and finished owned
 * calls stay alive; settle tidies both when the outermost advance ends. A DelayedCall counts down,
 * leaves the clock before its last call runs and can return through home_.
 */
#include "platform/display/FrameClock.hpp"

#include "platform/display/InputEvents.hpp"

#include <algorithm>

namespace mrv {

namespace {
constexpr std::string_view kFrameEnd = "frameEnd";
} // namespace

Animatable::~Animatable() { stop(); }

void Animatable::stop() {
    if (clock_) clock_->remove(*this);
}

DelayedCall::DelayedCall(double delay, std::function<void()> call)
    : call_(std::move(call))
    , delay_(std::max(0.0, delay))
    , alive_(std::make_shared<bool>(true)) {}

DelayedCall::~DelayedCall() { *alive_ = false; }

void DelayedCall::rearm(double delay) {
    delay_ = std::max(0.0, delay);
    elapsed_ = 0;
    complete_ = false;
    if (!clock() && home_) home_->add(*this);
}

void DelayedCall::advanceTime(double seconds) {
    if (complete_) return;
    elapsed_ += seconds;
    if (elapsed_ < delay_) return;
    bool last = true;
    if (repeatCount_ != 1) {
        // A count of 3 drops to 2 and then 1, and the firing at 1 is the last; 0 is never lowered,
        // so it repeats without end.
        if (repeatCount_ > 1) --repeatCount_;
        last = false;
        // Overshoot carries over: with a delay of 1, reaching 1.2 leaves 0.2 for the next round.
        // One advance fires at most once.
        elapsed_ -= delay_;
        if (delay_ <= 0) elapsed_ = 0;
    }
    if (last) {
        complete_ = true;
        // Saved before stop clears the clock, and all of this before the call runs, so that a
        // rearm inside it can go back on the clock.
        home_ = clock();
        stop();
    }
    // The call may destroy or re-arm this object: run it from a local and touch nothing after
    // unless the object still lives.
    // It keeps its function, also when the call throws.
    struct Restore {
        DelayedCall& self;
        std::shared_ptr<bool> alive;
        std::function<void()> call;
        ~Restore() {
            if (*alive && !self.call_) self.call_ = std::move(call);
        }
    } restore{*this, alive_, std::move(call_)};
    // A moved-from std::function need not be empty, and Restore tests for empty.
    call_ = nullptr;
    if (restore.call) restore.call();
}

FrameClock::FrameClock() { objects_.reserve(64); }

FrameClock::~FrameClock() {
    for (Animatable* o : objects_)
        if (o) o->clock_ = nullptr;
    for (auto& o : owned_)
        o.call->home_ = nullptr;
}

void FrameClock::add(Animatable& object) {
    if (object.clock_ == this) return;
    if (object.clock_) object.clock_->remove(object);
    object.clock_ = this;
    objects_.push_back(&object);
    if (auto* call = dynamic_cast<DelayedCall*>(&object)) call->home_ = this;
}

void FrameClock::remove(Animatable& object) {
    if (object.clock_ != this) return;
    object.clock_ = nullptr;
    auto it = std::find(objects_.begin(), objects_.end(), &object);
    if (it == objects_.end()) return;
    // Erasing during an advance would shift the next object into the slot just passed, and the
    // loop would skip it.
    if (depth_ > 0) {
        *it = nullptr;
        dirty_ = true;
    } else {
        objects_.erase(it);
    }
}

void FrameClock::advanceTime(double seconds) {
    // Written this way so that NaN also becomes 0.
    if (!(seconds > 0)) seconds = 0;
    elapsed_ += seconds;
    ++depth_;
    struct Guard {
        FrameClock& c;
        ~Guard() {
            --c.depth_;
            c.settle();
        }
    } guard{*this};
    if (frame_.hasListeners(events::EnterFrame)) {
        EnterFrameEvent e(seconds);
        frame_.dispatch(e);
    }
    // Read after the frame event, so objects added by its listeners still advance in this frame;
    // those added by the loop below wait for the next.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animatable* o = objects_[i];
        if (!o) continue;
        if (!onError_) {
            o->advanceTime(seconds);
            continue;
        }
        try {
            o->advanceTime(seconds);
        } catch (...) {
            onError_(std::current_exception());
        }
    }
    if (frame_.hasListeners(kFrameEnd)) frame_.dispatch(kFrameEnd);
}

void FrameClock::settle() {
    if (depth_ > 0) return;
    if (dirty_) {
        std::erase(objects_, nullptr);
        dirty_ = false;
    }
    // Owned calls that fired for good are released here, never inside their own call.
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (it->call->isComplete() && !it->call->isOnClock()) {
            // Destroying a call also destroys what its function captured, which may call back into
            // this clock, so that waits until the walk over owned_ is done.
            finished_.push_back(std::move(it->call));
            it = owned_.erase(it);
        } else {
            ++it;
        }
    }
    finished_.clear();
}

std::unique_ptr<DelayedCall> FrameClock::delayCall(double delay, std::function<void()> call) {
    auto c = std::make_unique<DelayedCall>(delay, std::move(call));
    add(*c);
    return c;
}

void FrameClock::delayCall(const void* owner, double delay, std::function<void()> call) {
    auto c = std::make_unique<DelayedCall>(delay, std::move(call));
    add(*c);
    owned_.push_back(Owned{owner, std::move(c)});
}

void FrameClock::cancel(const void* owner) {
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (it->owner == owner) {
            it->call->stop();
            // Without a home, a rearm from inside the cancelled call cannot put it back on the
            // clock.
            it->call->home_ = nullptr;
            finished_.push_back(std::move(it->call));
            it = owned_.erase(it);
        } else {
            ++it;
        }
    }
    settle();
}

// A call is marked complete before its last run starts, so it no longer counts itself there.
int FrameClock::pendingCalls(const void* owner) const {
    int n = 0;
    for (const auto& o : owned_)
        if (o.owner == owner && !o.call->isComplete()) ++n;
    return n;
}

Listener FrameClock::onFrame(std::function<void(double)> handler) const {
    return frame_.on<EnterFrameEvent>(events::EnterFrame,
                                      [h = std::move(handler)](EnterFrameEvent& e) { h(e.passedTime()); });
}

Listener FrameClock::onFrameEnd(std::function<void()> handler) const {
    return frame_.on(kFrameEnd, [h = std::move(handler)](Event&) { h(); });
}

} // namespace mrv
