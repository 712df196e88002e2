/*
 * The setters here store the new state first and notify afterwards, so a listener that reads the
 * component back finds the new values. Dying announces its dead flag only when it changes, while
 * hits, collected items and chat lines are announced on each call, even with equal values. The
 * player variant runs the base change first, then times a half-respawn signal on the frame clock
 * and sends a second message that carries the user id.
 */
#include "game/models/world/body/user/component/LifeComponents.hpp"

#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/shape/mapItem/MapItemShapeModel.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

// Yields 0 without a clock, so a caller that must tell "no clock" from time 0 checks
// runtimeClock() itself, as setIsDead() does.
std::int64_t nowMs(const UserBodyModel& user) {
    const Clock* clock = user.runtimeClock();
    return clock ? clock->sinceStartMs() : 0;
}

} // namespace

// Dying.

bool Dying::recentlyRespawned() const {
    // The end is exclusive: a respawn at 10000 ms counts as recent through 12999 and no longer at
    // 13000.
    return respawnTime_ && nowMs(user()) - *respawnTime_ < RECENTLY_RESPAWNED_TIME;
}

// A repeated value changes nothing, so a second "alive" does not lengthen the protection. The flag
// starts as dead, which makes the first setIsDead(false) a real change that starts it.
Dying& Dying::setIsDead(bool value) {
    if (value == isDead_) return *this;
    isDead_ = value;
    if (!value) {
        // Without the runtime's clock there is no protection to time.
        if (user().runtimeClock())
            respawnTime_ = nowMs(user());
        else
            respawnTime_.reset();
    }
    notify(DyingMessage::IS_DEAD_CHANGED);
    return *this;
}

// Leaves the dead flag to setIsDead(). The killer and body part setters send nothing, so they must
// run before this call if KILLED listeners are to read them.
Dying& Dying::kill() {
    isFirstRespawn_ = false;
    notify(DyingMessage::KILLED);
    return *this;
}

Dying& Dying::stopRecentlyRespawned() {
    respawnTime_.reset();
    notify(DyingMessage::RECENTLY_RESPAWNED_STOPPED);
    return *this;
}

void Dying::removedFromHierarchy() {
    AbstractUserControllable::removedFromHierarchy();
    isDead_ = true;
    isFirstRespawn_ = true;
}

// PlayerDying.

PlayerDying::PlayerDying(UserBodyModel& owner)
    : Dying(owner)
    , respawnDelay_(std::make_unique<DelayedCall>(HALF_RESPAWN_DELAY, [this] { halfRespawnTimePassed(); })) {}

// Defined here because the header only declares DelayedCall, and unique_ptr needs the full type to
// delete it.
PlayerDying::~PlayerDying() = default;

Json PlayerDying::userData() const {
    return Json{{"userId", userObjectImmutable() ? userObjectImmutable()->userId() : 0}};
}

Dying& PlayerDying::setIsDead(bool value) {
    const bool wasDead = isDead();
    Dying::setIsDead(value);
    if (value) {
        // Runs on repeated deaths too, so the 4-second timer is rearmed even when the flag does
        // not change and no message follows.
        respawnDelay_->rearm(HALF_RESPAWN_DELAY);
        if (FrameClock* clock = user().frameClock()) {
            clock->add(*respawnDelay_);
        } else {
            respawnDelay_->stop();
            logd("PlayerDying", "no frame clock: the half-respawn signal is not timed");
        }
    } else {
        respawnDelay_->stop();
    }
    // The base setter does not report whether it changed anything, hence the comparison with the
    // value read before it.
    if (wasDead != isDead()) {
        Json data = userData();
        if (isDead() && onDie_) data["mapCommandList"] = *onDie_;
        notify(PlayerDyingMessage::IS_DEAD_CHANGED, std::move(data));
    }
    return *this;
}

void PlayerDying::halfRespawnTimePassed() {
    respawnDelay_->stop();
    notify(PlayerDyingMessage::HALF_RESPAWN_TIME_PASSED, userData());
}

void PlayerDying::removedFromHierarchy() {
    if (respawnDelay_) respawnDelay_->stop();
    onDie_.reset();
    Dying::removedFromHierarchy();
}

// Drops the timer for good. removedFromHierarchy() copes with that, but setIsDead() uses the timer
// unchecked and must not be called afterwards.
void PlayerDying::dispose() {
    respawnDelay_.reset();
    onDie_.reset();
    Dying::dispose();
}

// Suffering.

Suffering& Suffering::setIsDamaged(const BodyPart* bodyPart, double attackX, double attackY,
                                   const AttackType* attackType, double attackAngle,
                                   const std::shared_ptr<const UserBodyModel>& causedBy, std::int32_t damage,
                                   bool critical) {
    bodyPart_ = bodyPart;
    attackX_ = attackX;
    attackY_ = attackY;
    attackType_ = attackType;
    attackAngle_ = attackAngle;
    // Held weakly: a stored hit does not keep the attacker's body alive, and sufferedBy() turns
    // null once that body is gone.
    sufferedBy_ = causedBy;
    damage_ = damage;
    isCritical_ = critical;
    notify(SufferingMessage::DAMAGED);
    return *this;
}

// Collecting.

Collecting& Collecting::setItemCollected(const MapItemType* value) {
    lastCollectedItemType_ = value;
    notify(CollectingMessage::COLLECT_ITEM_SUCCESS);
    return *this;
}

PlayerCollecting& PlayerCollecting::full() {
    notify(PlayerCollectingMessage::IS_FULL);
    return *this;
}

PlayerCollecting& PlayerCollecting::activePowerUp() {
    notify(PlayerCollectingMessage::HAS_ACTIVE_POWER_UP);
    return *this;
}

void PlayerCollecting::beginSensor() {
    const auto shape = user().latestInteractionData().otherShape();
    // The cast gives null for a missing shape as well as for other kinds of sensor, so one check
    // covers both.
    const auto* item = dynamic_cast<const MapItemShapeModel*>(shape.get());
    if (!item) return;
    notify(PlayerCollectingMessage::REQUEST_COLLECT_ITEM,
           Json{{"userId", user().userId()}, {"pointId", item->respawnPointId()}});
}

// Chatting.

Chatting& Chatting::chat(std::string text) {
    message_ = std::move(text);
    notify(ChattingMessage::CHAT);
    return *this;
}

} // namespace mrv
