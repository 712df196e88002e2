/*
 * Keeps the state and timers behind a fighter's shooting, punching, throwing and reloading. The
 * muzzle comes in through updateFirePoint and updateAimPosition, from which the aim ray and, for
 * the player variant, the close ray and aim cursor are worked out. Attacks are queued with
 * pushAttack and sent by implementAttack, which also starts the cool-down. Accuracy depends on the
 * current weapon's category, so the weapon has to be set before setMinAccuracyValue. Timers and
 * the accuracy tween run on the fighter's frame clock and are stopped when the fighter leaves its
 * world.
 */
#include "game/models/world/body/user/component/CombatComponents.hpp"

#include "game/enums/AccuracyEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>

namespace mrv {

// The direction is not normalised here; d is a true distance because the callers set it from a
// cosine and a sine. From (10, 20) along (1, 0), d = 5 gives (15, 20).
void AimRay::pointAt(double d, FirePoint& out) const {
    out.x = origin.x() + direction.x() * d;
    out.y = origin.y() + direction.y() * d;
}

// Aiming.

void Aiming::updateAimPosition(const FirePoint& firePoint, double, double) const {
    // The ray is mutable, so views that hold the fighter as const can still move it. The two
    // numbers are unused here but matter to the player's override.
    aimRay_.origin.setX(firePoint.x).setY(firePoint.y);
    aimRay_.direction.setX(std::cos(aimAngle_)).setY(std::sin(aimAngle_));
}

void Aiming::updateAimErrorAngle(double errorAngle) {
    // Starts from the aim angle and not from the present direction, so errors of successive shots
    // do not add up.
    const double a = aimAngle_ + errorAngle;
    aimRay_.direction.setX(std::cos(a)).setY(std::sin(a));
}

const FirePoint& Aiming::getRayPointAt(double distance) const {
    aimRay_.pointAt(distance, rayPoint_);
    return rayPoint_;
}

const Vector2& Aiming::getRayVecAt(double distance) const {
    // Overwrites the same point that getRayPointAt hands out, so a reference held from there
    // changes as well.
    aimRay_.pointAt(distance, rayPoint_);
    rayVec_.setX(rayPoint_.x).setY(rayPoint_.y);
    return rayVec_;
}

// Armed.

const Armed& Armed::setCurrentWeapon(const Weapon* value) {
    currentWeapon_ = value;
    return *this;
}

// PlayerArmed.

PlayerArmed::PlayerArmed(UserBodyModel& owner)
    : Armed(owner)
    , accuracyFactor_(&AccuracyFactor::STAY)
    , accuracyTween_(std::make_unique<Tween>(RESTORE_TIME)) {}

// Defined here because the header only forward-declares Tween, and unique_ptr needs the complete
// type to destroy it.
PlayerArmed::~PlayerArmed() = default;

double PlayerArmed::maxAccuracy() const {
    const Weapon* weapon = currentWeapon();
    if (!weapon) return 100;
    const double factor = weapon->category().maxAccuracyFactor();
    // With a spread of 40 and a factor of 4 the maximum is 90. A zero factor takes nothing off,
    // which avoids the division and gives 100.
    return 100 - (factor != 0 ? weaponSpecSpread_ / factor : 0.0);
}

PlayerArmed& PlayerArmed::setAccuracy(std::int32_t value) {
    const double max = maxAccuracy();
    const double d = accuracyFactor_ == &AccuracyFactor::CROUCH ? 2 : 1;
    // Halves the gap to the maximum when crouching. With a maximum of 90 and a value of 60 the gap
    // is 30: crouching leaves 15 and gives 75, any other factor gives 60.
    const std::int32_t k = toInt32((max - value) / d);
    accuracy_ = toInt32(max - k);
    return *this;
}

const FirePoint& PlayerArmed::getCloseRayPointAt(double distance) const {
    closeRay_.pointAt(distance, rayPoint());
    return rayPoint();
}

void PlayerArmed::updateAimPosition(const FirePoint& firePoint, double firePointX, double firePointY) const {
    Armed::updateAimPosition(firePoint, firePointX, firePointY);
    const UserBodyModel* body = userObjectImmutable();
    // The owner is null after dispose; the aim ray has been updated by then, the close ray and
    // cursor stay as they were.
    if (!body) return;
    // Chest height, so the guards can tell whether something stands between chest and muzzle.
    closeRayDistance_ = std::abs(body->worldCenterOfMassX() - firePointX) + 7;
    // y grows downwards, so minus 15 lies above the centre of mass. Going through the body's local
    // space keeps the point right when the body is turned.
    const Vector2& chest = body->bodyLocalPointToWorld(body->localCenterOfMassX(), body->localCenterOfMassY() - 15);
    closeRay_.origin.setX(chest.x()).setY(chest.y());
    closeRay_.direction.setX(std::cos(aimAngle())).setY(std::sin(aimAngle()));
    const Weapon* weapon = currentWeapon();
    // Without a weapon the distance is 0 and the cursor falls on the muzzle. The answer is the
    // shared ray point, which the next query overwrites, so it is copied into aimPosition_.
    const FirePoint& aim = getRayPointAt(6.0 * (weapon ? weapon->category().viewDistance() : 0));
    aimPosition_.x = std::isnan(aim.x) ? 0 : aim.x;
    aimPosition_.y = std::isnan(aim.y) ? 0 : aim.y;
}

const Armed& PlayerArmed::setCurrentWeapon(const Weapon* value) {
    // Setting the same weapon again sends no message and lets a running restore go on.
    if (value == currentWeapon()) return *this;
    // A running restore aims at a target worked out for the old weapon, so it ends before the
    // change. Listeners are told last and find the new weapon in place.
    stopRestore();
    Armed::setCurrentWeapon(value);
    notify(PlayerArmedMessage::WEAPON_CHANGED);
    return *this;
}

void PlayerArmed::stopRestore() {
    // restoreAccuracy returns at once while this flag is on, so leaving it set would block every
    // later restore.
    isRestoringAccuracy_ = false;
    accuracyTween_->stop();
}

PlayerArmed& PlayerArmed::setAccuracyToMin() {
    // Otherwise the tween would go on writing its own values over the minimum.
    stopRestore();
    return setAccuracy(minAccuracy_);
}

PlayerArmed& PlayerArmed::setAccuracyToMax() { return setAccuracy(toInt32(maxAccuracy())); }

PlayerArmed& PlayerArmed::setMinAccuracyValue(std::int32_t value) {
    const Weapon* weapon = currentWeapon();
    const std::int32_t categoryMin = weapon ? weapon->category().minAccuracy() : -1;
    // A category minimum other than -1 overrides the given value, but weaponSpecSpread_ still
    // follows the value. Given 60 with a category minimum of 30, the minimum is 30, maxSpread_ 70
    // and weaponSpecSpread_ 40. All three must be set before setAccuracyToMin, which reads them
    // through maxAccuracy.
    minAccuracy_ = categoryMin != -1 ? categoryMin : value;
    weaponSpecSpread_ = 100 - value;
    maxSpread_ = 100 - minAccuracy_;
    return setAccuracyToMin();
}

PlayerArmed& PlayerArmed::setAccuracyFactor(const AccuracyFactor& value) {
    const Weapon* weapon = currentWeapon();
    const bool heavy = weapon && weapon->category().accuracyType() == &AccuracyType::MIN_TO_MAX;
    // MIN_TO_MAX weapons get no gain from crouching: whatever is asked for, they are held at STAY,
    // which also resets them to the minimum.
    accuracyFactor_ = heavy ? &AccuracyFactor::STAY : &value;
    if (accuracyFactor_ == &AccuracyFactor::STAY) setAccuracyToMin();
    return *this;
}

PlayerArmed& PlayerArmed::updateAccuracyAccordingAccuracyType() {
    stopRestore();
    const Weapon* weapon = currentWeapon();
    if (!weapon) return *this;
    const WeaponCategory& category = weapon->category();
    const int count = category.attacksCountToChangeAccuracy();
    // A category without a count has no step rather than an infinite one.
    const double step = count > 0 ? double(maxSpread_) / count : 0.0;
    if (category.accuracyType() == &AccuracyType::MIN_TO_MAX) {
        // The fraction is dropped on every attack. With a spread of 40 over 3 attacks the step is
        // 13.33, so 60 goes to 73, then 86, and then stops at a maximum of 90.
        accuracy_ = toInt32(accuracy_ + step);
        if (accuracy_ > maxAccuracy()) accuracy_ = toInt32(maxAccuracy());
    } else if (category.accuracyType() == &AccuracyType::MAX_TO_MIN) {
        accuracy_ = toInt32(accuracy_ - step);
        if (accuracy_ < minAccuracy_) accuracy_ = minAccuracy_;
    }
    // The stepped value still passes through the posture rule: with a maximum of 90, a drop to 80
    // becomes 85 for a crouching fighter.
    return setAccuracy(accuracy_);
}

PlayerArmed& PlayerArmed::restoreAccuracy() {
    if (isRestoringAccuracy_) return *this;
    const Weapon* weapon = currentWeapon();
    if (!weapon) return *this;
    const AccuracyType* type = weapon->category().accuracyType();
    // The target is the end the weapon started from, opposite to the way attacks push it. Other
    // accuracy types have nothing to restore.
    double target = 0;
    if (type == &AccuracyType::MIN_TO_MAX)
        target = minAccuracy_;
    else if (type == &AccuracyType::MAX_TO_MIN)
        target = toInt32(maxAccuracy());
    else
        return *this;
    FrameClock* clock = user().frameClock();
    // Must come before the flag is set: with no clock the tween would never complete and the flag
    // would stay on.
    if (!clock) return *this;
    isRestoringAccuracy_ = true;
    accuracyTween_->reset(RESTORE_TIME, Transition::Linear)
        .animate([this] { return double(accuracy_); }, [this](double v) { setAccuracy(toInt32(v)); }, target)
        .onComplete([this] { isRestoringAccuracy_ = false; });
    clock->add(*accuracyTween_);
    return *this;
}

PlayerArmed& PlayerArmed::weaponAccuracyDrop() {
    const Weapon* weapon = currentWeapon();
    if (weapon && weapon->category().accuracyType() == &AccuracyType::MIN_TO_MAX) setAccuracyToMin();
    return *this;
}

void PlayerArmed::removedFromHierarchy() {
    Armed::removedFromHierarchy();
    isAiming_ = false;
    stopRestore();
    aimPosition_ = {};
}

void PlayerArmed::dispose() {
    // Stopped before it is destroyed, because the frame clock was given it by reference and its
    // callbacks use this object.
    if (accuracyTween_) accuracyTween_->stop();
    accuracyTween_.reset();
    Armed::dispose();
}

// Attacking.

Attacking::Attacking(UserBodyModel& owner)
    : AbstractUserControllable(owner)
    , weapon_{&weaponCooling_, std::make_unique<DelayedCall>(0, [this] { weaponCooling_ = false; })}
    , grenade_{&grenadeCooling_, std::make_unique<DelayedCall>(0, [this] { grenadeCooling_ = false; })}
    , unarmed_{&unarmedCooling_, std::make_unique<DelayedCall>(0, [this] { unarmedCooling_ = false; })} {}

Attacking::~Attacking() = default;

// The flag takes the answer of schedule, so without a frame clock no cool-down begins, as nothing
// would ever end it. After dispose there is no timer and nothing happens.
void Attacking::start(CoolDown& coolDown, double delay) {
    if (!coolDown.call) return;
    *coolDown.flag = schedule(*coolDown.call, delay, "Attacking");
}

void Attacking::stop(CoolDown& coolDown) {
    *coolDown.flag = false;
    if (coolDown.call) coolDown.call->stop();
}

const Attacking& Attacking::updateFirePoint(const FirePoint& firePointGlobalPosition, double firePointGlobalX,
                                            double firePointGlobalY) const {
    // Keeps the address, so the caller's point must outlive its use here; the two numbers are
    // stored by value.
    firePoint_ = &firePointGlobalPosition;
    firePointX_ = firePointGlobalX;
    firePointY_ = firePointGlobalY;
    // The count is how requestUpdateFirePoint finds out that a view has answered.
    ++firePointUpdates_;
    return *this;
}

void Attacking::setWeaponCoolDownTime(double value) {
    weaponCoolDownTime_ = value;
    // A cool-down that is running ends at once; the new time applies from the next attack.
    stop(weapon_);
}

// The four lists run in parallel: one index describes one attack point, so they must grow and
// empty together.
void Attacking::pushAttack(double hitPointX, double hitPointY, double angle, bool ragDollHit) {
    pointsX_.push_back(hitPointX);
    pointsY_.push_back(hitPointY);
    pointsAngle_.push_back(angle);
    pointsRagdoll_.push_back(ragDollHit);
}

void Attacking::implementAttack() {
    // Started before the message, so listeners already see the weapon cooling down. The points are
    // emptied after it, so a listener that needs them later must copy them.
    start(weapon_, weaponCoolDownTime_);
    notify(AttackingMessage::ATTACK);
    pointsX_.clear();
    pointsY_.clear();
    pointsAngle_.clear();
    pointsRagdoll_.clear();
}

void Attacking::implementUnarmedAttack() {
    start(unarmed_, UNARMED_COOL_DOWN_DELAY);
    notify(AttackingMessage::UNARMED_ATTACK);
}

void Attacking::requestUpdateFirePoint() {
    const std::uint32_t before = firePointUpdates_;
    notify(AttackingMessage::UPDATE_FIRE_POINT);
    // Any change of the count means a view answered during notify; only inequality matters, so
    // wrapping round does no harm.
    if (firePointUpdates_ != before || !userObjectImmutable()) return;
    const UserBodyModel& body = user();
    const double ahead = body.rotatableImmutable().isRotatedLeft() ? -STAND_IN_MUZZLE_AHEAD : STAND_IN_MUZZLE_AHEAD;
    // At (100, 200) facing left this gives (85, 172). It is a member because updateFirePoint keeps
    // its address, which a local would not outlive.
    standInFirePoint_ = {body.positionX() + ahead, body.positionY() - STAND_IN_MUZZLE_UP};
    updateFirePoint(standInFirePoint_, standInFirePoint_.x, standInFirePoint_.y);
    body.armedImmutable().updateAimPosition(standInFirePoint_, standInFirePoint_.x, standInFirePoint_.y);
}

void Attacking::throwGrenade() {
    start(grenade_, GRENADE_COOL_DOWN_DELAY);
    notify(AttackingMessage::THROW_GRENADE);
}

// Blocks punching for the same half second as a punch, but sends no message.
void Attacking::startUnarmedCoolDownDelay() { start(unarmed_, UNARMED_COOL_DOWN_DELAY); }

void Attacking::removedFromHierarchy() {
    AbstractUserControllable::removedFromHierarchy();
    stop(weapon_);
    stop(grenade_);
    stop(unarmed_);
}

void Attacking::dispose() {
    for (CoolDown* c : {&weapon_, &grenade_, &unarmed_}) {
        *c->flag = false;
        // Destroying the timers keeps their callbacks, which hold this object, from firing later,
        // and turns any further start into a no-op.
        c->call.reset();
    }
    pointsX_ = {};
    pointsY_ = {};
    pointsAngle_ = {};
    pointsRagdoll_ = {};
    AbstractUserControllable::dispose();
}

void PlayerAttacking::update() {
    Attacking::update();
    requestUpdateFirePoint();
}

// Reloading.

Reloading::Reloading(UserBodyModel& owner)
    : AbstractUserControllable(owner)
    , reloadDelay_(std::make_unique<DelayedCall>(0, [this] {
        // Cleared before the hook runs, so a listener told of the completion finds the fighter no
        // longer reloading.
        isReloading_ = false;
        reloadComplete();
    })) {}

Reloading::~Reloading() = default;

Reloading& Reloading::setIsReloading(bool value) {
    // True only marks the reload; the timer waits for startReloadDelay, which does nothing unless
    // this was called first.
    isReloading_ = value;
    if (!value && reloadDelay_) reloadDelay_->stop();
    return *this;
}

Reloading& Reloading::startReloadDelay() {
    if (!isReloading_ || !reloadDelay_) return *this;
    schedule(*reloadDelay_, reloadDelayTime_, "Reloading");
    notify(ReloadingMessage::RELOAD);
    return *this;
}

// Empty on purpose as a hook: a plain fighter's reload ends silently, and PlayerReloading sends
// the message.
void Reloading::reloadComplete() {}

void Reloading::removedFromHierarchy() {
    AbstractUserControllable::removedFromHierarchy();
    // Leaving the world cancels the reload, so RELOAD_COMPLETE is not sent for it.
    setIsReloading(false);
}

void Reloading::dispose() {
    reloadDelay_.reset();
    AbstractUserControllable::dispose();
}

void PlayerReloading::reloadComplete() { notify(PlayerReloadingMessage::RELOAD_COMPLETE); }

} // namespace mrv
