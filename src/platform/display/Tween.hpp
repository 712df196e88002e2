#pragma once
// Animates properties of a display object, or any values through setters, over time with an easing
// curve. A tween holds its target weakly: if the target dies the tween stops quietly. A tween can
// be reset and started again, also from its own completion, and stays on its clock when it is.

#include "platform/display/FrameClock.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace mrv {

class DisplayObject;

enum class Transition {
    Linear,
    EaseIn,        ///< p^3
    EaseOut,       ///< 1 - (1 - p)^3
    EaseInOut,     ///< EaseIn for the first half, EaseOut for the second
    EaseInBack,    ///< pulls back first (overshoot 1.70158)
    EaseOutBack,   ///< overshoots the end and returns (1.70158)
    EaseInOutBack, ///< both
};

/// The eased value of progress p (0..1).
double ease(Transition t, double p);

class Tween final : public Animatable {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Scale, Alpha, Rotation, PivotX, PivotY, SkewX };

    /// A tween of a display object's properties.
    Tween(std::weak_ptr<DisplayObject> target, double time, Transition transition = Transition::Linear);
    /// A tween with no target: setters only, or just a wait for its callbacks.
    explicit Tween(double time, Transition transition = Transition::Linear);
    ~Tween() override;

    /// Clears properties, callbacks and delay and sets new timing. It keeps the clock it is on; reset
    /// inside its own completion, it goes back on the clock it just left.
    Tween& reset(std::weak_ptr<DisplayObject> target, double time, Transition transition = Transition::Linear);
    Tween& reset(double time, Transition transition = Transition::Linear);

    /// Animates a property to `to`, starting from its value when the tween starts (after the delay).
    Tween& animate(Property property, double to);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double s) { return animate(Property::Scale, s); }
    Tween& fadeTo(double alpha) { return animate(Property::Alpha, alpha); }
    /// Animates any value: `get` is read when the tween starts, `set` receives every step.
    Tween& animate(std::function<double()> get, std::function<void(double)> set, double to);

    Tween& setDelay(double seconds);
    Tween& onStart(std::function<void()> f);
    Tween& onUpdate(std::function<void()> f);
    Tween& onComplete(std::function<void()> f);

    double totalTime() const { return total_; }
    /// Time since the delay ended (negative while waiting).
    double currentTime() const { return current_; }
    double delay() const { return delay_; }
    /// 0..1 of the time (not eased).
    double progress() const;
    bool isComplete() const { return complete_; }
    Transition transition() const { return transition_; }

    void advanceTime(double seconds) override;

private:
    struct Channel {
        Property property;
        double from, to;
        std::function<double()> get;
        std::function<void(double)> set;
    };
    void begin();
    void apply(double eased);
    std::weak_ptr<DisplayObject> target_;
    bool hasTarget_ = false;
    double total_;
    double current_ = 0;
    double delay_ = 0;
    Transition transition_;
    bool started_ = false;
    bool complete_ = false;
    std::vector<Channel> channels_;
    std::function<void()> onStart_, onUpdate_, onComplete_;
    FrameClock* completingOn_ = nullptr; ///< set while the completion runs
    std::shared_ptr<bool> alive_;
};

/// Puts the tween on the clock; with no clock (before one is set, or in a headless run) it jumps to its end at once,
/// completion included, so that what waits for it is not left half done.
void playOn(FrameClock* clock, Tween& tween);

} // namespace mrv
