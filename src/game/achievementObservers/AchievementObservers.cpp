/*
 * Turns messages from the world into a single unlock request. `init()` finds the player's fighter
 * and subscribes, the handlers keep a count or a flag, and `unlock()` notifies the first time the
 * condition holds. The concrete observers record in `listening_` whether they are subscribed, so
 * `stopListening()` can run after an unlock and again on disposal. The achievement model has to be
 * set before the events arrive, since without it no request goes out.
 */
#include "game/achievementObservers/AchievementObservers.hpp"

#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"

namespace mrv {

void AbstractAchievementObserver::init() {
    AbstractView::init();
    // The fighter is looked up only here; if either model is absent it stays null and the
    // subclasses subscribe to nothing.
    if (physicsModel.get() && userModel.get()) playerBody_ = physicsModel->playerBodyObjectByUserId(userModel->id());
}

void AbstractAchievementObserver::dispose() {
    // Subclasses must unsubscribe before calling this, because they reach the fighter's components
    // through `playerBody()`.
    playerBody_ = nullptr;
    AbstractView::dispose();
}

AbstractAchievementObserver& AbstractAchievementObserver::setAchievementModel(const UserAchievementModel* model) {
    achievementModel_ = model;
    return *this;
}

void AbstractAchievementObserver::unlock() {
    // Without a model this returns before setting the flag, so a later call can still send the
    // request.
    if (unlocked_ || !achievementModel_) return;
    // Set before notifying, so a call made while the message is being handled does not send a
    // second one.
    unlocked_ = true;
    notify(AchievementObserverMessage::UNLOCK_ACHIEVEMENT, Json{{"id", achievementModel_->achievementId()}});
}

AvJumpsPerRound& AvJumpsPerRound::setAchievementModel(const UserAchievementModel* model) {
    AbstractAchievementObserver::setAchievementModel(model);
    // A missing model or spec gives 0, which the count never equals because it is raised before it
    // is compared.
    maxJumps_ = model && model->spec() ? model->spec()->targetValue() : 0;
    return *this;
}

void AvJumpsPerRound::init() {
    AbstractAchievementObserver::init();
    if (!playerBody()) return;
    playerBody()->jumpableImmutable().addMessageListener(JumpingMessage::JUMP, this, &AvJumpsPerRound::onJump);
    listening_ = true;
}

void AvJumpsPerRound::stopListening() {
    // A true flag also means that the fighter was found, so `playerBody()` needs no null test
    // below.
    if (!listening_) return;
    listening_ = false;
    playerBody()->jumpableImmutable().removeMessageListener(JumpingMessage::JUMP, this, &AvJumpsPerRound::onJump);
}

void AvJumpsPerRound::dispose() {
    // Has to come first: the base class drops the fighter that the listener is removed from.
    stopListening();
    AbstractAchievementObserver::dispose();
}

void AvJumpsPerRound::onJump() {
    if (hasUnlocked()) return;
    // With a target of 3, jumps 1 and 2 return here and the third unlocks. The test is for
    // equality, so a target set after the count has passed it is not met.
    if (++totalJumps_ != maxJumps_) return;
    unlock();
    stopListening();
}

void AvLastBulletKill::init() {
    AbstractAchievementObserver::init();
    if (!playerBody()) return;
    // Every fighter's death reaches the game context's views; the attacks are the local player's own.
    addMessageListener(DyingMessage::KILLED, this, &AvLastBulletKill::onKilledMessage);
    playerBody()->attackableImmutable().addMessageListener(AttackingMessage::ATTACK, this, &AvLastBulletKill::onAttack);
    listening_ = true;
}

void AvLastBulletKill::stopListening() {
    if (!listening_) return;
    listening_ = false;
    removeMessageListener(DyingMessage::KILLED, this, &AvLastBulletKill::onKilledMessage);
    playerBody()->attackableImmutable().removeMessageListener(AttackingMessage::ATTACK, this,
                                                              &AvLastBulletKill::onAttack);
}

void AvLastBulletKill::dispose() {
    stopListening();
    AbstractAchievementObserver::dispose();
}

void AvLastBulletKill::onKilledMessage(IMessage& message) {
    // A target that is not a `Dying`, or one with no killer, gives the id 0, which `onKilled` does
    // not count.
    const auto* dying = dynamic_cast<const Dying*>(message.target());
    const UserBodyModel* dead = dying ? dying->userObjectImmutable() : nullptr;
    const UserBodyModel* killer = dying ? dying->killedBy() : nullptr;
    onKilled(dead ? dead->userId() : 0, killer ? killer->userId() : 0);
    // Unsubscribes from within the handler once the request is out, as no further kill matters.
    if (hasUnlocked()) stopListening();
}

void AvLastBulletKill::onAttack() {
    if (hasUnlocked()) return;
    // Each attack decides afresh, so a later shot that does not empty its weapon cancels the wait.
    checkIfLastBulletWillKill_ = false;
    const ProfileModel* profile = userModel->currentProfileImmutable();
    const ProfileWeaponModel* weapon = profile ? profile->selectedWeaponModelImmutable() : nullptr;
    // Firing the only bullet left brings the total to 0 and sets the flag; a weapon whose
    // `attackType()` tests true does not set it.
    if (weapon && weapon->type() && !weapon->type()->attackType() && weapon->totalAmmo() == 0)
        checkIfLastBulletWillKill_ = true;
}

void AvLastBulletKill::onKilled(int, int killerUserId) {
    if (hasUnlocked()) return;
    const int self = userModel->id();
    // The dead may be any fighter, the player too: a death by a health update names the player as its killer.
    const bool counts = checkIfLastBulletWillKill_ && killerUserId != 0 && killerUserId == self;
    // Cleared whoever the killer was, so one last bullet can account for at most one kill.
    checkIfLastBulletWillKill_ = false;
    if (counts) unlock();
}

} // namespace mrv
