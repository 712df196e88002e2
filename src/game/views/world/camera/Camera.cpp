/*
 * Turns a stored focus point, a viewport size and cached bounds into a container position, then
 * jumps or tweens there. Setting a value or starting a shake moves nothing by itself; the result
 * shows only when update() runs. Each axis goes through calculatePosition(), and moveTo() applies
 * the pair. Two delayed calls on the UI clock time the shake: one ends it, the other holds each
 * jolt.
 */
#include "game/views/world/camera/Camera.hpp"

#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObject.hpp"

#include <cmath>

namespace mrv {

// The bounds fallback reads container_, so that member must stay declared before watchBoundsOf_. A
// passed random is not owned and must outlive the camera.
Camera::Camera(std::shared_ptr<DisplayObject> container, double transitionTime,
               std::shared_ptr<DisplayObject> watchBoundsOf, bool focusPointCentered, Random* random)
    : container_(std::move(container))
    , transitionTime_(transitionTime)
    , watchBoundsOf_(watchBoundsOf ? std::move(watchBoundsOf) : container_)
    , focusPointCentered_(focusPointCentered)
    , random_(random ? random : &ownRandom_)
    , shakeDelayedCall_(0, [this] { isShaking_ = false; })
    , oneShakeDelayedCall_(0, [this] { oneShakeDelayedCallRunning_ = false; }) {
    if (!container_) throw std::invalid_argument("A camera needs a container to move");
}

Camera::~Camera() {
    if (FrameClock* clock = uiClock()) {
        clock->remove(tween_);
        clock->remove(shakeDelayedCall_);
        clock->remove(oneShakeDelayedCall_);
    }
}

Camera& Camera::setTransitionTime(double value) {
    transitionTime_ = value;
    return *this;
}

Camera& Camera::setFocusPoint(double x, double y) {
    focusPoint_ = Point{x, y};
    return *this;
}

Camera& Camera::updateViewport(double x, double y, double width, double height) {
    viewPort_ = {x, y, width, height};
    return updateViewContainerBounds();
}

Camera& Camera::updateViewContainerBounds() {
    // Measured in the parent's coordinates and cached, so call this again after the scale or
    // content changes.
    if (watchBoundsOf_ && container_) viewContainerBounds_ = watchBoundsOf_->bounds(container_->parent());
    return *this;
}

double Camera::fixPosition(double position, double viewport, double bounds) const {
    if (position > 0) return 0;
    if (position < viewport - bounds) return viewport - bounds;
    return position;
}

// An axis whose content fits the viewport stays at 0, even in a shake. Centred, viewport 800,
// bounds 2000 and focus 1800 give 400 - 1800 = -1400, clamped to -1200. Uncentred, focus 500 gives
// divisor 4 and 200 - 500 = -300.
double Camera::calculatePosition(double viewport, double bounds, double scaledFocus) {
    if (!(viewport < bounds)) return 0;
    const double divisor = focusPointCentered_ ? 2 : bounds / scaledFocus;
    double position = fixPosition(viewport / divisor - scaledFocus, viewport, bounds);
    if (isShaking_) {
        // With a delta of 20, a draw of 0.25 gives -20 + 10 = -10. The second clamp keeps the jolt
        // within the bounds.
        const double offset = -shakePositionDelta_ + std::floor(random_->next() * 2 * shakePositionDelta_);
        position = fixPosition(position + offset, viewport, bounds);
    }
    return position;
}

Camera& Camera::update(bool fast) {
    if (!focusPoint_ || !container_) return *this;
    // A jolt is held for its full time, even against a fast update; otherwise each update would
    // draw a new offset.
    if (oneShakeDelayedCallRunning_) return *this;
    if (isShaking_ && oneShakeTimeSec_ > 0) {
        oneShakeDelayedCallRunning_ = true;
        oneShakeDelayedCall_.rearm(oneShakeTimeSec_);
        if (FrameClock* clock = uiClock()) clock->add(oneShakeDelayedCall_);
    }
    const double x =
        calculatePosition(viewPort_.width, viewContainerBounds_.width, focusPoint_->x * container_->scaleX());
    const double y =
        calculatePosition(viewPort_.height, viewContainerBounds_.height, focusPoint_->y * container_->scaleY());
    moveTo(x, y, fast || isShaking_);
    return *this;
}

void Camera::moveTo(double x, double y, bool fast) {
    if (fast || (container_->x() == x && container_->y() == y) || transitionTime_ == 0) {
        container_->setPosition(x, y);
        return;
    }
    tween_.reset(container_, transitionTime_).moveTo(x, y);
    if (FrameClock* clock = uiClock(); clock && !clock->contains(tween_)) clock->add(tween_);
}

Camera& Camera::shake(double positionDelta, double timeSec, double oneShakeTimeSec) {
    oneShakeTimeSec_ = oneShakeTimeSec;
    shakePositionDelta_ = static_cast<int>(std::lround(positionDelta));
    isShaking_ = true;
    shakeDelayedCall_.rearm(timeSec);
    if (FrameClock* clock = uiClock()) clock->add(shakeDelayedCall_);
    return *this;
}

void Camera::dispose() {
    if (FrameClock* clock = uiClock()) {
        clock->remove(tween_);
        clock->remove(shakeDelayedCall_);
        clock->remove(oneShakeDelayedCall_);
    }
    container_.reset();
    watchBoundsOf_.reset();
    AbstractDisposable::dispose();
}

} // namespace mrv
