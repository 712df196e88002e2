/*
 * Turns a value within two limits into the size of a fill skin. Setters store and invalidate,
 * clampValue() pulls the value back after a change to it or to a limit, and draw() sizes the skins
 * from ratio(). The minimum may be larger than the maximum, and the bar then counts backwards.
 */
#include "platform/controls/ProgressBar.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

std::span<const std::string_view> ProgressBar::styleClasses() const {
    static constexpr std::string_view classes[] = {"ProgressBar", "Control"};
    return classes;
}

void ProgressBar::clampValue() {
    // std::clamp needs its limits in order, whichever way round they were set.
    double lo = std::min(minimum_, maximum_), hi = std::max(minimum_, maximum_);
    value_ = std::clamp(value_, lo, hi);
    invalidate(InvalidData);
}

void ProgressBar::setMinimum(double v) {
    if (!std::isfinite(v)) return;
    minimum_ = v;
    clampValue();
}

void ProgressBar::setMaximum(double v) {
    if (!std::isfinite(v)) return;
    maximum_ = v;
    clampValue();
}

void ProgressBar::setValue(double v) {
    // A limit that is not finite is ignored, but such a value resets the bar to its minimum.
    if (!std::isfinite(v)) v = minimum_;
    value_ = v;
    clampValue();
}

double ProgressBar::ratio() const {
    double range = maximum_ - minimum_;
    if (!(std::abs(range) > 0)) return 0;
    // The sign of the range is kept: from 10 down to 0, the value 8 gives -2 / -10 = 0.2.
    return std::clamp((value_ - minimum_) / range, 0.0, 1.0);
}

void ProgressBar::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (background_) removeChild(background_.get());
    background_ = std::move(skin);
    // Index 0 keeps the background beneath the fill, whichever skin is set first.
    if (background_) addChildAt(background_, 0);
    invalidate(InvalidSkin);
}

void ProgressBar::setFillSkin(std::shared_ptr<DisplayObject> skin) {
    if (fill_) removeChild(fill_.get());
    fill_ = std::move(skin);
    if (fill_) addChild(fill_);
    invalidate(InvalidSkin);
}

void ProgressBar::setDirection(Direction d) {
    direction_ = d;
    invalidate(InvalidLayout);
}

void ProgressBar::setPadding(Padding p) {
    padding_ = p;
    invalidate(InvalidLayout);
}

void ProgressBar::draw() {
    Point bg = background_ ? naturalSize(*background_) : Point{};
    Point fill = fill_ ? naturalSize(*fill_) : Point{};
    // Has to come before the actual sizes are read below.
    saveMeasurements(std::max(bg.x, fill.x), std::max(bg.y, fill.y));
    if (background_) {
        resizeObject(*background_, actualWidth(), actualHeight());
        background_->setPosition(0, 0);
    }
    if (!fill_) return;
    // Padding wider than the bar leaves no room rather than a negative size.
    const double innerW = std::max(0.0, actualWidth() - padding_.left - padding_.right);
    const double innerH = std::max(0.0, actualHeight() - padding_.top - padding_.bottom);
    const double r = ratio();
    // An empty bar hides its fill: a nine-slice fill cannot shrink below its edges.
    fill_->setVisible(r > 0);
    if (direction_ == Direction::Horizontal) {
        resizeObject(*fill_, innerW * r, innerH);
        fill_->setPosition(padding_.left, padding_.top);
    } else {
        resizeObject(*fill_, innerW, innerH * r);
        // Moves the top down so that the fill grows from the bottom: with 100 points of room, a
        // top padding of 5 and a ratio of 0.25, it is 25 high at y 80.
        fill_->setPosition(padding_.left, padding_.top + innerH * (1 - r));
    }
}

} // namespace mrv
