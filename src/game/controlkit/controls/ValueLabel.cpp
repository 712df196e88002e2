#include "game/controlkit/controls/ValueLabel.hpp"

#include "platform/display/FrameClock.hpp"

#include <charconv>
#include <cmath>

namespace mrv {

ValueLabel::ValueLabel(FrameClock* clock)
    : clock_(clock) {}

ValueLabel::~ValueLabel() = default;

std::string ValueLabel::format(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0"; // also -0
    // The shortest digits that read back as the same number, never in exponent form: 1500, -20, 0.1.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc{} || result.ptr <= buffer) return "0";
    return std::string(buffer, result.ptr);
}

void ValueLabel::setValue(double value, bool showDiff) {
    if (value_ && *value_ == value) return;
    if (delayedCall_) delayedCall_->stop();
    if (value_) setText(format(*value_));
    // A change is shown only from an earlier number: after a value that is not one, the new value shows.
    if (showDiff && value_ && !std::isnan(*value_)) {
        double diff = value - *value_;
        std::string text = format(diff);
        if (diff > 0) text.insert(text.begin(), '+');
        setText(std::move(text));
        FrameClock* clock = clock_ ? clock_ : uiClock();
        if (clock) {
            if (!delayedCall_) {
                delayedCall_ = clock->delayCall(5, [this] {
                    if (value_) setText(format(*value_));
                });
            } else {
                delayedCall_->rearm(5);
                clock->add(*delayedCall_);
            }
        } else {
            setText(format(value));
        }
    } else {
        setText(format(value));
    }
    value_ = value;
}

void ValueLabel::dispose() {
    delayedCall_.reset();
    Label::dispose();
}

} // namespace mrv
