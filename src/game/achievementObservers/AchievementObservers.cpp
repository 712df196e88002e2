#include "game/achievementObservers/AchievementObservers.hpp"

#include "game/enums/Weapon.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"

namespace mrv {

AbstractAchievementObserver& AbstractAchievementObserver::setAchievementModel(const UserAchievementModel* model) {
    achievementModel_ = model;
    return *this;
}

void AbstractAchievementObserver::unlock() {
    if (unlocked_ || !achievementModel_) return;
    unlocked_ = true;
    notify(AchievementObserverMessage::UNLOCK_ACHIEVEMENT, Json{{"id", achievementModel_->achievementId()}});
}

AvJumpsPerRound& AvJumpsPerRound::setAchievementModel(const UserAchievementModel* model) {
    AbstractAchievementObserver::setAchievementModel(model);
    maxJumps_ = model && model->spec() ? model->spec()->targetValue() : 0;
    return *this;
}

void AvJumpsPerRound::onJump() {
    if (hasUnlocked()) return;
    if (++totalJumps_ == maxJumps_) unlock();
}

void AvLastBulletKill::onAttack() {
    if (hasUnlocked()) return;
    checkIfLastBulletWillKill_ = false;
    const ProfileModel* profile = userModel->currentProfileImmutable();
    const ProfileWeaponModel* weapon = profile ? profile->selectedWeaponModelImmutable() : nullptr;
    if (weapon && weapon->type() && !weapon->type()->attackType() && weapon->totalAmmo() == 0)
        checkIfLastBulletWillKill_ = true;
}

void AvLastBulletKill::onKilled(int deadUserId, int killerUserId) {
    if (hasUnlocked()) return;
    const int self = userModel->id();
    const bool counts = checkIfLastBulletWillKill_ && killerUserId != 0 && killerUserId == self && deadUserId != self;
    checkIfLastBulletWillKill_ = false;
    if (counts) unlock();
}

} // namespace mrv
