/*
 * Draws an on-screen joystick from the parts of a timeline clip and moves them as its owner
 * reports touches. A position call sets the centre, puts ring and knob there and lights the clip
 * up; touchMove then shifts the knob alone, and touchEnded dims or hides the clip. The attack
 * variant adds a button that turns with the aim and shrinks back after each shot it hears of, and
 * a second base that replaces ring and knob during auto-aim. Parts are borrowed pointers into the
 * clip and may be null, so calls made without a clip, or with an incomplete one, skip what is
 * absent.
 */
#include "game/views/ui/manipulator/joystick/JoystickUI.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

namespace {

DisplayObject* imageOf(const TimelineClip* clip, const char* name) {
    if (!clip) return nullptr;
    BundleDisplayObject* image = clip->getImageByName(name);
    return image ? &image->canvas() : nullptr;
}

std::shared_ptr<DisplayObject> sharedOf(DisplayObject* object) { return object ? object->shared_from_this() : nullptr; }

} // namespace

// --- JoystickUI

JoystickUI::JoystickUI() = default;
JoystickUI::~JoystickUI() = default;

// The part pointers do not own anything, so they are looked up afresh with every clip. A null clip
// sets them all to null, which turns the later calls into no-ops on the drawing.
JoystickUI& JoystickUI::setClipAssets(std::shared_ptr<TimelineClip> clip) {
    clip_ = std::move(clip);
    TimelineClip* stick = clip_ ? clip_->getClipByName("stick") : nullptr;
    stick_ = stick ? &stick->canvas() : nullptr;
    stickBg_ = imageOf(stick, "bg");
    bg_ = imageOf(clip_.get(), "bg");
    if (!stick_ || !bg_) log("JoystickUI", "The joystick clip lacks its ring or knob");
    return *this;
}

DisplayObject* JoystickUI::assets() const { return clip_ ? &clip_->canvas() : nullptr; }

std::shared_ptr<DisplayObject> JoystickUI::assetsPtr() const { return clip_ ? clip_->canvasPtr() : nullptr; }

JoystickUI& JoystickUI::setPositionXY(double x, double y) {
    touchBeganLocation_ = {x, y};
    positionUpdated();
    return *this;
}

JoystickUI& JoystickUI::setPositionX(double x) {
    touchBeganLocation_.x = x;
    positionUpdated();
    return *this;
}

JoystickUI& JoystickUI::setPositionY(double y) {
    touchBeganLocation_.y = y;
    positionUpdated();
    return *this;
}

// Runs after any change of the centre. It is virtual so that the attack joystick can move its
// extra base along with the ring.
void JoystickUI::positionUpdated() {
    if (bg_) bg_->setPosition(touchBeganLocation_.x, touchBeganLocation_.y);
    if (stick_) {
        // A knob still gliding must not pull itself away from the new centre.
        if (moveTween_) moveTween_->stop();
        stick_->setPosition(touchBeganLocation_.x, touchBeganLocation_.y);
    }
    if (DisplayObject* all = assets()) {
        // A stationary joystick stays visible and only changes its alpha, back from 0.35 to 1
        // here; a floating one is switched on and off through its visibility instead.
        if (isStationary_)
            all->setAlpha(1);
        else
            all->setVisible(true);
    }
}

// The knob is not moved back here: it stays at its last location until the next position or
// touchMove call.
JoystickUI& JoystickUI::touchEnded() {
    if (DisplayObject* all = assets()) {
        if (isStationary_)
            all->setAlpha(DIMMED_ALPHA);
        else if (!alwaysShow_)
            all->setVisible(false);
    }
    return *this;
}

// The location is taken as given and not limited to the ring, so any such limit is up to the
// caller.
JoystickUI& JoystickUI::touchMove(const Point& location, double, bool fast) {
    if (!stick_) return *this;
    if (fast) {
        if (moveTween_) moveTween_->stop();
        stick_->setPosition(location.x, location.y);
        return *this;
    }
    if (!moveTween_) moveTween_ = std::make_unique<Tween>(sharedOf(stick_), MOVE_SECONDS);
    // One tween serves every move. Its target is passed again each time, so after a change of clip
    // it drives the new knob.
    moveTween_->reset(sharedOf(stick_), MOVE_SECONDS).moveTo(location.x, location.y);
    playOn(uiClock(), *moveTween_);
    return *this;
}

// Visibility follows the mode at once: a floating joystick starts hidden and shows up when a
// position is set.
JoystickUI& JoystickUI::setIsStationary(bool value) {
    isStationary_ = value;
    if (DisplayObject* all = assets()) all->setVisible(value);
    return *this;
}

// On a floating joystick the dimming lasts through later touches, since those change only its
// visibility.
JoystickUI& JoystickUI::setDimmed(bool value) {
    if (DisplayObject* all = assets()) all->setAlpha(value ? DIMMED_ALPHA : 1);
    return *this;
}

JoystickUI& JoystickUI::setAlwaysShow(bool value) {
    alwaysShow_ = value;
    return forceShow();
}

JoystickUI& JoystickUI::forceShow() {
    if (DisplayObject* all = assets()) all->setVisible(true);
    return *this;
}

JoystickUI& JoystickUI::forceHide() {
    if (DisplayObject* all = assets()) all->setVisible(false);
    return *this;
}

void JoystickUI::dispose() {
    if (moveTween_) moveTween_->stop();
    AbstractDisposable::dispose();
}

// --- AttackJoystickUI

AttackJoystickUI::AttackJoystickUI() = default;
AttackJoystickUI::~AttackJoystickUI() = default;

JoystickUI& AttackJoystickUI::setClipAssets(std::shared_ptr<TimelineClip> clip) {
    JoystickUI::setClipAssets(std::move(clip));
    TimelineClip* stick = clip_ ? clip_->getClipByName("stick") : nullptr;
    actionBtn_ = imageOf(stick, "actionBtn");
    autoAimBg_ = imageOf(clip_.get(), "autoAimBg");
    if (!actionBtn_ || !autoAimBg_)
        log("AttackJoystickUI", "The attack joystick clip lacks its button or auto-aim base");
    // New parts come with their own visibility, so the current auto-aim choice is applied to them
    // again.
    setAutoAim(isAutoAim_);
    return *this;
}

// The base call has to come first, as the auto-aim base copies the ring's new position.
void AttackJoystickUI::positionUpdated() {
    JoystickUI::positionUpdated();
    if (autoAimBg_ && bg_) autoAimBg_->setPosition(bg_->x(), bg_->y());
}

JoystickUI& AttackJoystickUI::touchMove(const Point& location, double angle, bool fast) {
    if (actionBtn_) actionBtn_->setRotation(angle);
    return JoystickUI::touchMove(location, angle, fast);
}

// The old listener goes before the new one is added, so passing the same component twice still
// gives one pulse per attack. A component that has already gone needs no removal.
AttackJoystickUI& AttackJoystickUI::setAttacking(const std::shared_ptr<const PlayerAttacking>& attacking) {
    if (auto previous = attacking_.lock())
        previous->removeMessageListener(AttackingMessage::ATTACK, this, &AttackJoystickUI::onAttack);
    attacking_ = attacking;
    if (attacking) attacking->addMessageListener(AttackingMessage::ATTACK, this, &AttackJoystickUI::onAttack);
    return *this;
}

AttackJoystickUI& AttackJoystickUI::setAutoAim(bool value) {
    isAutoAim_ = value;
    if (stick_) stick_->setVisible(!value);
    if (bg_) bg_->setVisible(!value);
    if (autoAimBg_) autoAimBg_->setVisible(value);
    return *this;
}

// Each attack starts again from full scale and shrinks to 0.5 over 0.15 s. With shots 0.1 s apart
// the button is therefore back at 1 before it has reached its resting size.
void AttackJoystickUI::onAttack() {
    if (!actionBtn_) return;
    actionBtn_->setScale(1);
    if (!scaleTween_) scaleTween_ = std::make_unique<Tween>(sharedOf(actionBtn_), PULSE_SECONDS);
    scaleTween_->reset(sharedOf(actionBtn_), PULSE_SECONDS).scaleTo(RESTING_SCALE);
    playOn(uiClock(), *scaleTween_);
}

// The attack listener refers to this object, so it must be removed here while the component may
// live on.
void AttackJoystickUI::dispose() {
    if (scaleTween_) scaleTween_->stop();
    setAttacking(nullptr);
    JoystickUI::dispose();
}

} // namespace mrv
