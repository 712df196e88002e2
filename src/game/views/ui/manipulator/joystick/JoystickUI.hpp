#pragma once
// The on-screen joysticks of phones, as passive drawings: a ring, a knob that follows the finger and, on the
// attack joystick, an action button on the knob that points along the aim and pulses at every shot, with a
// base of its own while auto-aim is on. The joystick views own the touches; they tell the drawing where its
// centre and knob are and when the touch ended. All points are in the coordinates of the layer holding `assets`.

#include "core/common/Disposable.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>

namespace mrv {

class DisplayObject;
class FrameClock;
class PlayerAttacking;
class TimelineClip;
class Tween;

class JoystickUI : public AbstractDisposable {
public:
    static constexpr double DIMMED_ALPHA = 0.35;
    static constexpr double MOVE_SECONDS = 0.05;

    JoystickUI();
    ~JoystickUI() override;

    /// Binds the clip and looks up its parts ("bg", and "stick" with its own "bg").
    virtual JoystickUI& setClipAssets(std::shared_ptr<TimelineClip> clip);
    JoystickUI& setPosition(const Point& point) { return setPositionXY(point.x, point.y); }
    JoystickUI& setPositionXY(double x, double y);
    JoystickUI& setPositionX(double x);
    JoystickUI& setPositionY(double y);
    /// Release: a floating joystick hides (unless always shown), a stationary one dims.
    JoystickUI& touchEnded();
    /// Moves the knob to the location, at once when `fast`, else over 0.05 s.
    virtual JoystickUI& touchMove(const Point& location, double angle = 0, bool fast = false);
    JoystickUI& setIsStationary(bool value);
    JoystickUI& setDimmed(bool value);
    JoystickUI& setAlwaysShow(bool value);
    JoystickUI& forceShow();
    JoystickUI& forceHide();

    /// The knob's background, whose touches and bounds the view uses for a stationary joystick.
    DisplayObject* touchZone() const { return stickBg_; }
    DisplayObject* assets() const;
    std::shared_ptr<DisplayObject> assetsPtr() const;
    bool isStationary() const { return isStationary_; }
    const Point& centre() const { return touchBeganLocation_; }
    DisplayObject* stick() const { return stick_; }
    DisplayObject* ring() const { return bg_; }

    void dispose() override;

protected:
    virtual void positionUpdated();

    std::shared_ptr<TimelineClip> clip_;
    DisplayObject* stick_ = nullptr;
    DisplayObject* stickBg_ = nullptr;
    DisplayObject* bg_ = nullptr;
    bool isStationary_ = false;
    bool alwaysShow_ = false;
    Point touchBeganLocation_{0, 0};
    std::unique_ptr<Tween> moveTween_;
};
using IJoystickUI = JoystickUI;

class AttackJoystickUI final : public JoystickUI {
public:
    static constexpr double PULSE_SECONDS = 0.15;
    static constexpr double RESTING_SCALE = 0.5;

    AttackJoystickUI();
    ~AttackJoystickUI() override;

    /// Also looks up "actionBtn" in the knob and the clip's "autoAimBg".
    JoystickUI& setClipAssets(std::shared_ptr<TimelineClip> clip) override;
    JoystickUI& touchMove(const Point& location, double angle = 0, bool fast = false) override;
    /// Pulses the button at every attack of this component (and no longer at the previous one's).
    AttackJoystickUI& setAttacking(const std::shared_ptr<const PlayerAttacking>& attacking);
    AttackJoystickUI& setAutoAim(bool value);

    bool isAutoAim() const { return isAutoAim_; }
    DisplayObject* actionButton() const { return actionBtn_; }

    void dispose() override;

protected:
    void positionUpdated() override;

private:
    void onAttack();

    /// Weak: the fighter's components may go before the drawing does.
    std::weak_ptr<const PlayerAttacking> attacking_;
    DisplayObject* actionBtn_ = nullptr;
    DisplayObject* autoAimBg_ = nullptr;
    bool isAutoAim_ = false;
    std::unique_ptr<Tween> scaleTween_;
};
using IAttackJoystickUI = AttackJoystickUI;

} // namespace mrv
