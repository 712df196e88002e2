/*
 * Turns what happens to a projectile in flight into messages for its listeners. A contact or the
 * end of the fuse leads to the virtual readyToExplode, which only announces; the blast itself is a
 * separate call to explode. The player variant overrides that one step, so both triggers also stop
 * the fuse and send its second message.
 */
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

Explosive::Explosive(ExplosiveBodyModel& owner)
    : AbstractPhysControllable(owner) {}

ExplosiveBodyModel& Explosive::explosiveBodyObject() const {
    return static_cast<ExplosiveBodyModel&>(*controllableObject());
}

void Explosive::takeWeapon(const Weapon* weapon) {
    weapon_ = weapon;
    attackType_ = weapon ? weapon->attackType() : nullptr;
}

void Explosive::beginCollision() {
    ExplosiveBodyModel& body = explosiveBodyObject();
    const LatestInteractionDataVo& latest = body.latestInteractionData();
    const auto other = latest.otherBody();
    const auto* user = dynamic_cast<const UserBodyModel*>(other.get());
    // The thrower's own body fails this test and falls through to the touch rule below.
    if (user && user->userId() != body.attackerId()) {
        readyToExplode();
        return;
    }
    if (latest.otherShape() && attackType_ && attackType_->explodeOnTouch()) readyToExplode();
}

void Explosive::readyToExplode() {
    notify(ExplosiveMessage::READY_TO_EXPLODE, Json{{"attackId", explosiveBodyObject().attackId()}});
}

Explosive& Explosive::explode() {
    const ExplosiveBodyModel& body = explosiveBodyObject();
    // Stored before the message goes out, so a listener to EXPLODE already reads this blast's
    // point.
    explosionPosition_ = {body.positionX(), body.positionY()};
    notify(ExplosiveMessage::EXPLODE);
    return *this;
}

PlayerExplosive::PlayerExplosive(ExplosiveBodyModel& owner, FrameClock* frameClock)
    : Explosive(owner)
    , frameClock_(frameClock)
    , explosionDelay_(std::make_unique<DelayedCall>(EXPLOSION_DELAY, [this] { readyToExplode(); })) {}

PlayerExplosive::~PlayerExplosive() = default;

PlayerExplosive& PlayerExplosive::startExplosionDelay(std::int32_t attackerId) {
    attackerId_ = attackerId;
    if (!explosionDelay_) return *this;
    // Starts again from the full 3 s, so a second launch never inherits the rest of an earlier
    // fuse.
    explosionDelay_->rearm(EXPLOSION_DELAY);
    if (frameClock_) {
        frameClock_->add(*explosionDelay_);
    } else {
        explosionDelay_->stop();
        logd("PlayerExplosive", "no frame clock: the fuse does not run");
    }
    return *this;
}

void PlayerExplosive::cancelFuse() {
    if (explosionDelay_) explosionDelay_->stop();
}

void PlayerExplosive::readyToExplode() {
    Explosive::readyToExplode();
    // After a contact the fuse may still be running; stopping it keeps it from announcing the same
    // attack again.
    cancelFuse();
    notify(PlayerExplosiveMessage::READY_TO_EXPLODE,
           Json{{"userId", attackerId_}, {"attackId", explosiveBodyObject().attackId()}});
}

void PlayerExplosive::removedFromHierarchy() {
    cancelFuse();
    Explosive::removedFromHierarchy();
}

void PlayerExplosive::dispose() {
    // The fuse is null from here on, which is why startExplosionDelay and cancelFuse test it.
    explosionDelay_.reset();
    Explosive::dispose();
}

} // namespace mrv
