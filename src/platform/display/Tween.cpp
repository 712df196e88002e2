/*
 * Moves values from a start to an end along an easing curve, one step for each call of
 * `advanceTime`. Time is a single number running from minus the delay up to the total, so waiting,
 * starting and finishing are comparisons against it. Each applied step computes values afresh from
 * start, end and eased progress, so no error builds up. Callbacks may reset or destroy the tween,
 * which is why a shared flag is consulted after them.
 */
#include "platform/display/Tween.hpp"

#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

namespace {
constexpr double Back = 1.70158;
double easeIn(double p) { return p * p * p; }
double easeOut(double p) {
    const double q = 1.0 - p;
    return 1.0 - q * q * q;
}
// Goes below 0 early on: at p = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double easeInBack(double p) { return p * p * ((Back + 1.0) * p - Back); }
// The mirror of `easeInBack`, 1 - easeInBack(1 - p), so at p = 0.5 it gives about 1.088.
double easeOutBack(double p) {
    const double q = p - 1.0;
    return q * q * ((Back + 1.0) * q + Back) + 1.0;
}
} // namespace

double ease(Transition t, double p) {
    p = std::clamp(p, 0.0, 1.0);
    switch (t) {
    case Transition::Linear:
        return p;
    case Transition::EaseIn:
        return easeIn(p);
    case Transition::EaseOut:
        return easeOut(p);
    case Transition::EaseInOut:
        // Each half runs a whole curve at double speed and half height: p = 0.75 gives 0.5 *
        // easeOut(0.5) + 0.5 = 0.9375.
        return p < 0.5 ? 0.5 * easeIn(p * 2.0) : 0.5 * easeOut(p * 2.0 - 1.0) + 0.5;
    case Transition::EaseInBack:
        return easeInBack(p);
    case Transition::EaseOutBack:
        return easeOutBack(p);
    case Transition::EaseInOutBack:
        return p < 0.5 ? 0.5 * easeInBack(p * 2.0) : 0.5 * easeOutBack(p * 2.0 - 1.0) + 0.5;
    }
    return p;
}

Tween::Tween(std::weak_ptr<DisplayObject> target, double time, Transition transition)
    : target_(std::move(target))
    , hasTarget_(true)
    , total_(std::max(0.0, time))
    , transition_(transition)
    , alive_(std::make_shared<bool>(true)) {}

Tween::Tween(double time, Transition transition)
    : total_(std::max(0.0, time))
    , transition_(transition)
    , alive_(std::make_shared<bool>(true)) {}

// An `advanceTime` still on the stack holds its own copy of the flag and sees the change after the
// tween is gone.
Tween::~Tween() { *alive_ = false; }

Tween& Tween::reset(std::weak_ptr<DisplayObject> target, double time, Transition transition) {
    // Has to come first, since it clears the target set below.
    reset(time, transition);
    target_ = std::move(target);
    hasTarget_ = true;
    return *this;
}

Tween& Tween::reset(double time, Transition transition) {
    target_.reset();
    hasTarget_ = false;
    total_ = std::max(0.0, time);
    current_ = 0;
    delay_ = 0;
    transition_ = transition;
    // Also tells an `advanceTime` that is running a start or update callback to give up its step.
    started_ = false;
    complete_ = false;
    channels_.clear();
    onStart_ = onUpdate_ = onComplete_ = nullptr;
    // Only during the completion callback is there a remembered clock to return to; otherwise the
    // tween stays where it is.
    if (!clock() && completingOn_) completingOn_->add(*this);
    return *this;
}

Tween& Tween::animate(Property property, double to) {
    channels_.push_back(Channel{property, 0, to, nullptr, nullptr});
    return *this;
}

Tween& Tween::moveTo(double x, double y) { return animate(Property::X, x).animate(Property::Y, y); }

Tween& Tween::animate(std::function<double()> get, std::function<void(double)> set, double to) {
    // The property here is a mere filler: `begin` and `apply` prefer the functions when they are
    // set.
    channels_.push_back(Channel{Property::X, 0, to, std::move(get), std::move(set)});
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    const double d = std::max(0.0, seconds);
    // Time already waited still counts. With a delay of 2 and 0.5 seconds gone, current is -1.5;
    // changing the delay to 3 makes it -2.5.
    current_ = current_ + delay_ - d;
    delay_ = d;
    return *this;
}

Tween& Tween::onStart(std::function<void()> f) {
    onStart_ = std::move(f);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> f) {
    onUpdate_ = std::move(f);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> f) {
    onComplete_ = std::move(f);
    return *this;
}

double Tween::progress() const {
    // A tween of no length has no fraction to compute, so it jumps from 0 to 1 when it starts.
    if (total_ <= 0) return current_ >= 0 && started_ ? 1.0 : 0.0;
    return std::clamp(current_ / total_, 0.0, 1.0);
}

namespace {
double read(const DisplayObject& o, Tween::Property p) {
    using P = Tween::Property;
    switch (p) {
    case P::X:
        return o.x();
    case P::Y:
        return o.y();
    case P::ScaleX:
        return o.scaleX();
    case P::ScaleY:
        return o.scaleY();
    case P::Scale:
        // One number must stand for both axes, and the horizontal scale is the one taken as the
        // start.
        return o.scaleX();
    case P::Alpha:
        return o.alpha();
    case P::Rotation:
        return o.rotation();
    case P::PivotX:
        return o.pivotX();
    case P::PivotY:
        return o.pivotY();
    case P::SkewX:
        return o.skewX();
    }
    return 0;
}
void write(DisplayObject& o, Tween::Property p, double v) {
    using P = Tween::Property;
    switch (p) {
    case P::X:
        o.setX(v);
        break;
    case P::Y:
        o.setY(v);
        break;
    case P::ScaleX:
        o.setScaleX(v);
        break;
    case P::ScaleY:
        o.setScaleY(v);
        break;
    case P::Scale:
        o.setScale(v);
        break;
    case P::Alpha:
        o.setAlpha(v);
        break;
    case P::Rotation:
        o.setRotation(v);
        break;
    case P::PivotX:
        o.setPivotX(v);
        break;
    case P::PivotY:
        o.setPivotY(v);
        break;
    case P::SkewX:
        o.setSkewX(v);
        break;
    }
}
} // namespace

void Tween::begin() {
    started_ = true;
    auto target = target_.lock();
    for (auto& c : channels_) {
        if (c.get)
            c.from = c.get();
        else if (target)
            c.from = read(*target, c.property);
    }
}

void Tween::apply(double eased) {
    // Holding the target for the whole loop keeps a setter from destroying it midway. Channels run
    // in the order added, so the last one on a property wins.
    auto target = target_.lock();
    for (const auto& c : channels_) {
        const double v = c.from + (c.to - c.from) * eased;
        if (c.set)
            c.set(v);
        else if (target)
            write(*target, c.property, v);
    }
}

void Tween::advanceTime(double seconds) {
    if (complete_) return;
    if (hasTarget_ && target_.expired()) {
        stop();
        return;
    }
    const double previous = current_;
    // A step that crosses the end of the delay carries its remainder over: from -1, a step of 1.5
    // gives 0.5. Time beyond the total is dropped.
    current_ = std::min(total_, current_ + seconds);
    // The test of `started_` lets a tween of length 0, whose time already equals its total, take
    // its one step.
    if (current_ < 0 || (previous >= total_ && started_)) return;
    const std::shared_ptr<bool> alive = alive_;
    if (!started_) {
        begin();
        if (onStart_) {
            onStart_();
            if (!*alive || !started_) return; // destroyed or reset by its own callback
        }
    }
    apply(ease(transition_, total_ > 0 ? current_ / total_ : 1.0));
    if (onUpdate_) {
        onUpdate_();
        if (!*alive || !started_) return;
    }
    if (current_ < total_) return;
    complete_ = true;
    // Read before `stop`, which takes the tween off its clock, so that a reset in the completion
    // can go back there.
    FrameClock* home = clock();
    stop();
    if (!onComplete_) return;
    // The completion may destroy or reset the tween; it keeps its callback, also when that throws.
    struct Restore {
        Tween& self;
        std::shared_ptr<bool> alive;
        std::function<void()> done;
        ~Restore() {
            if (!*alive) return;
            self.completingOn_ = nullptr;
            // The callback is put back only if the completion neither set a new one nor reset the
            // tween, as a reset clears `complete_`.
            if (!self.onComplete_ && self.complete_) self.onComplete_ = std::move(done);
        }
    } restore{*this, alive, std::move(onComplete_)};
    // A moved-from function is not guaranteed to be empty, and the check in `Restore` depends on
    // it being so.
    onComplete_ = nullptr;
    completingOn_ = home;
    // Called from the local copy, so the running function survives even if it destroys the tween.
    restore.done();
}

void playOn(FrameClock* clock, Tween& tween) {
    if (clock)
        clock->add(tween);
    else
        tween.advanceTime(tween.delay() + tween.totalTime());
}

} // namespace mrv
