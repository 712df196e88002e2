/*
 * Joins two child buttons into a switch whose state lives in the switch, not in them: a release on
 * either child goes through the same handler to setSelected, which stores the value, invalidates
 * and sends `change`. The look follows in draw, which copies the state to the track and places the
 * thumb.
 */
#include "platform/controls/ToggleSwitch.hpp"

#include <algorithm>

namespace mrv {

ToggleSwitch::ToggleSwitch()
    : track_(std::make_shared<ToggleButton>())
    , thumb_(std::make_shared<Button>()) {
    // With its own toggling left on, the track would also change its selection on a release; here
    // draw alone sets it from selected_.
    track_->setToggle(false);
    addChild(track_);
    addChild(thumb_);
}

ToggleSwitch::~ToggleSwitch() = default;

std::span<const std::string_view> ToggleSwitch::styleClasses() const {
    static constexpr std::string_view classes[] = {"ToggleSwitch", "Control"};
    return classes;
}

void ToggleSwitch::initialize() {
    auto flip = [this](Event&) {
        if (enabled()) setSelected(!selected_);
    };
    listeners_ += track_->on(events::Triggered, flip);
    listeners_ += thumb_->on(events::Triggered, flip);
}

void ToggleSwitch::setSelected(bool v) {
    if (v == selected_) return;
    selected_ = v;
    invalidate(InvalidState);
    dispatch(events::Change);
}

void ToggleSwitch::setPadding(double p) {
    padding_ = p;
    invalidate(InvalidLayout);
}

void ToggleSwitch::draw() {
    track_->setEnabled(enabled());
    thumb_->setEnabled(enabled());
    track_->setSelected(selected_);
    track_->validate();
    thumb_->validate();
    double w = std::max(track_->actualWidth(), thumb_->actualWidth() * 2);
    double h = std::max(track_->actualHeight(), thumb_->actualHeight());
    saveMeasurements(w, h);
    track_->setSize(actualWidth(), std::max(track_->actualHeight(), 0.0) > 0 ? track_->actualHeight() : actualHeight());
    track_->validate();
    track_->setPosition(0, (actualHeight() - track_->actualHeight()) / 2);
    // Width 100, thumb 40 and padding 2 give a travel of 56, so the thumb sits at 2 when off and
    // at 58 when on, 2 short of the right edge. A switch too narrow gives 0 and the thumb stays
    // put.
    const double travel = std::max(0.0, actualWidth() - thumb_->actualWidth() - 2 * padding_);
    thumb_->setPosition(padding_ + (selected_ ? travel : 0), (actualHeight() - thumb_->actualHeight()) / 2);
}

void ToggleSwitch::dispose() {
    listeners_.clear();
    Control::dispose();
}

} // namespace mrv
