#pragma once
// Scrolls one display container so that a focus point, in the container's own coordinates, shows at the
// centre of a viewport without ever showing anything beyond the bounds of a watched object. It eases
// toward each new position on the shared clock and can shake.

#include "core/common/Disposable.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Random.hpp"

#include <memory>
#include <optional>

namespace mrv {

class DisplayObject;
class Camera : public AbstractDisposable {
public:
    /// `watchBoundsOf` limits the scrolling (the container itself when null); `random` draws the shake's
    /// offsets (a camera without one draws from its own).
    explicit Camera(std::shared_ptr<DisplayObject> container, double transitionTime = 0.5,
                    std::shared_ptr<DisplayObject> watchBoundsOf = nullptr, bool focusPointCentered = true,
                    Random* random = nullptr);
    ~Camera() override;

    Camera& setTransitionTime(double value);
    Camera& update(bool fast = false);
    Camera& setFocusPoint(double x, double y);
    Camera& updateViewport(double x, double y, double width, double height);
    Camera& updateViewContainerBounds();
    Camera& shake(double positionDelta = 20, double timeSec = 0.4, double oneShakeTimeSec = 0.05);
    DisplayObject* container() const { return container_.get(); }
    void dispose() override;

    std::optional<Point> focusPoint() const { return focusPoint_; }
    bool isShaking() const { return isShaking_; }
    int shakeAmplitude() const { return shakePositionDelta_; }
    double transitionTime() const { return transitionTime_; }

private:
    double calculatePosition(double viewport, double bounds, double scaledFocus);
    double fixPosition(double position, double viewport, double bounds) const;
    void moveTo(double x, double y, bool fast);

    std::shared_ptr<DisplayObject> container_;
    double transitionTime_;
    std::optional<Point> focusPoint_;
    Tween tween_{0.5};
    std::shared_ptr<DisplayObject> watchBoundsOf_;
    bool oneShakeDelayedCallRunning_ = false;
    double oneShakeTimeSec_ = 0;
    bool isShaking_ = false;
    int shakePositionDelta_ = 0;
    bool focusPointCentered_;
    Rect viewPort_{};
    Rect viewContainerBounds_{};
    Random ownRandom_;
    Random* random_;
    DelayedCall shakeDelayedCall_;
    DelayedCall oneShakeDelayedCall_;
};

using ICamera = Camera;

} // namespace mrv
