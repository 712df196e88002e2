/*
 * Adds weapon state to the ownership model: upgrade levels, kills that earn upgrade points,
 * effective values and the ammunition of the current fight. init copies the record first, then
 * setSpec fills effective values that are still 0 from the catalogue. Total ammunition is split
 * into magazine and free rounds, and reload, attack and setTotalAmmo keep free equal to total
 * minus magazine. Most setters go through setInt, which announces real changes only.
 */
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"

#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponSkill.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileRecords.hpp"

#include <algorithm>

namespace mrv {

ProfileWeaponModel::ProfileWeaponModel(std::shared_ptr<const ProfileWeaponVo> record)
    : ProfileBusinessDataItemModel(std::move(record)) {}

// The cast holds because the constructor accepts nothing but a ProfileWeaponVo.
const ProfileWeaponVo& ProfileWeaponModel::weaponRecord() const {
    return static_cast<const ProfileWeaponVo&>(record());
}

void ProfileWeaponModel::init() {
    ProfileBusinessDataItemModel::init();
    const ProfileWeaponVo& r = weaponRecord();
    id_ = r.id();
    type_ = Weapon::fromId(id_);
    level_ = r.level();
    upgradePoints_ = r.upgradePoints();
    kills_ = r.kills();
    damageLevel_ = r.damageLevel();
    spreadLevel_ = r.spreadLevel();
    shotIntervalLevel_ = r.shotIntervalLevel();
    ammoLevel_ = r.ammoLevel();
    fullDamage_ = r.fullDamage();
    fullSpread_ = r.fullSpread();
    fullShotInterval_ = r.fullShotInterval();
    fullAmmo_ = r.fullAmmo();
    fullReloadTime_ = r.fullReloadTime();
    unlockedTimePassed_ = r.unlockedTimePassed();
}

// Each level costs one step more than the one before, up to a cap. With a step of 100 and a cap of
// 300, four levels from 0 cost 100 + 200 + 300 + 300 = 900.
int ProfileWeaponModel::getRequiredKillsToLevelUp(int start, int levels) {
    int kills = start;
    for (int k = 1; k <= levels; ++k)
        kills += std::min(STEP_LEVEL_UP_KILLS * k, MAX_LEVEL_UP_KILLS);
    return kills;
}

int ProfileWeaponModel::allowedWeaponPropertiesCount() const {
    if (!type_) return 0;
    const SkillsUpgradeAllowVo& a = type_->allowedSpecs();
    return int(a.damageUpgradeAllow()) + int(a.accuracyUpgradeAllow()) + int(a.fireRateUpgradeAllow()) +
           int(a.capacityUpgradeAllow());
}

// The kills that earn every point the weapon can use: the rising part, then the capped price for
// each remaining level. With a step of 100, a cap of 300, 5 levels per property and two
// properties, that is 600 + (10 - 3) * 300 = 2700. With no upgradable property the result is not
// above 0, so setKills grants no points.
int ProfileWeaponModel::killsLimitValue() const {
    constexpr int steps = MAX_LEVEL_UP_KILLS / STEP_LEVEL_UP_KILLS;
    return getRequiredKillsToLevelUp(0, steps) +
           (MAX_LEVEL_FOR_PROPERTY * allowedWeaponPropertiesCount() - steps) * MAX_LEVEL_UP_KILLS;
}

// The upgrade levels still open across the allowed properties, whatever points the player holds.
int ProfileWeaponModel::unusedPointsAfterLimit() const {
    return MAX_LEVEL_FOR_PROPERTY * allowedWeaponPropertiesCount() -
           (damageLevel_ + ammoLevel_ + shotIntervalLevel_ + spreadLevel_);
}

// A passed time of 0 means there is no unlock time to go by, so the weapon does not count as new.
bool ProfileWeaponModel::isNew() const {
    return !isRented() && unlockedTimePassed_ != 0 && unlockedTimePassed_ < NEW_WEAPON_PERIOD_MS;
}

Json ProfileWeaponModel::json() const {
    Json out = ProfileBusinessDataItemModel::json();
    const ProfileWeaponVo& r = weaponRecord();
    out["weaponId"] = id_;
    out["level"] = level_;
    out["upgradePoints"] = upgradePoints_;
    out["kills"] = kills_;
    out["extraDamageLevel"] = damageLevel_;
    out["extraBulletSpreadLevel"] = spreadLevel_;
    out["extraShotIntervalLevel"] = shotIntervalLevel_;
    out["extraAmmoLevel"] = ammoLevel_;
    // The effective values and the unlock time come from the record, not from the fields, so
    // catalogue values filled in for 0 are not written as the profile's own.
    out["fullDamage"] = r.fullDamage();
    out["fullBulletSpread"] = r.fullSpread();
    out["fullShotInterval"] = r.fullShotInterval();
    out["fullAmmo"] = r.fullAmmo();
    out["fullReloadTime"] = r.fullReloadTime();
    out["unlockedTimePassed"] = r.unlockedTimePassed();
    return out;
}

ProfileWeaponModel& ProfileWeaponModel::setSpec(std::shared_ptr<WeaponSpecVo> spec) {
    // Passes a copy of the pointer, so it must come before the move on the next line.
    setBusinessDataItemSpec(spec);
    spec_ = std::move(spec);
    // Only a 0 is replaced, so values from the record or an earlier link stay. Running init
    // afterwards would bring the zeros back.
    if (fullDamage_ == 0) fullDamage_ = spec_->damage();
    if (fullSpread_ == 0) fullSpread_ = spec_->accuracy();
    if (fullShotInterval_ == 0) fullShotInterval_ = spec_->shotInterval();
    if (fullAmmo_ == 0) fullAmmo_ = spec_->ammo();
    if (fullReloadTime_ == 0) fullReloadTime_ = spec_->reloadTime();
    return *this;
}

ProfileWeaponModel& ProfileWeaponModel::reload(bool full) {
    const int capacity = spec_ ? spec_->capacity() : 0;
    const int amount = full ? capacity : (spec_ ? spec_->bulletsPerReload() : 0);
    // May overfill for a moment; the cap and the recount from the total below put the surplus
    // back. With capacity 30, 10 in the magazine and 90 free, a full reload gives 40, then 30, and
    // leaves 70 free. Without a catalogue record the capacity is 0 and the magazine ends up empty.
    ammoInMagazine_ += std::min(amount, freeAmmo_);
    ammoInMagazine_ = std::min(ammoInMagazine_, capacity);
    freeAmmo_ = totalAmmo_ - ammoInMagazine_;
    notify(ProfileWeaponModelMessage::AMMO_CHANGED);
    return *this;
}

ProfileWeaponModel& ProfileWeaponModel::reset() {
    // The total goes first because reload draws on the free rounds worked out from it.
    setTotalAmmo(fullAmmo_);
    return reload(true);
}

ProfileWeaponModel& ProfileWeaponModel::setTotalAmmo(int value) {
    if (value == totalAmmo_) return *this;
    totalAmmo_ = value;
    freeAmmo_ = totalAmmo_ - ammoInMagazine_;
    notify(ProfileWeaponModelMessage::AMMO_CHANGED);
    return *this;
}

ProfileWeaponModel& ProfileWeaponModel::attack() {
    // Lowered before the total so that the free rounds come out unchanged: 30 of 100 becomes 29 of
    // 99, with 70 free both times. setTotalAmmo then sends the one message.
    --ammoInMagazine_;
    return setTotalAmmo(totalAmmo_ - 1);
}

ProfileWeaponModel& ProfileWeaponModel::setInt(int& field, int value, const MessageType& message) {
    if (value == field) return *this;
    field = value;
    notify(message);
    return *this;
}

ProfileWeaponModel& ProfileWeaponModel::setUpgradePoints(int value) {
    return setInt(upgradePoints_, value, ProfileWeaponModelMessage::UPGRADE_POINTS_CHANGED);
}

ProfileWeaponModel& ProfileWeaponModel::setKills(int value) {
    if (value == kills_) return *this;
    kills_ = value;
    notify(ProfileWeaponModelMessage::KILLS_CHANGED);
    // Counts kills past those the current level required. At level 2 with a step of 100 and a cap
    // of 300, the base is 300 and the next step 300, so reaching 600 kills grants a point. The
    // total must land exactly on a multiple of the step, and stay within killsLimitValue.
    const int beyondLevel = kills_ - getRequiredKillsToLevelUp(0, level_);
    const int step = std::min((1 + level_) * STEP_LEVEL_UP_KILLS, MAX_LEVEL_UP_KILLS);
    if (beyondLevel > 0 && beyondLevel % step == 0 && kills_ <= killsLimitValue()) setUpgradePoints(upgradePoints_ + 1);
    return *this;
}

ProfileWeaponModel& ProfileWeaponModel::setDamageLevel(int value) {
    return setInt(damageLevel_, value, ProfileWeaponModelMessage::DAMAGE_LEVEL_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setSpreadLevel(int value) {
    return setInt(spreadLevel_, value, ProfileWeaponModelMessage::SPREAD_LEVEL_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setShotIntervalLevel(int value) {
    return setInt(shotIntervalLevel_, value, ProfileWeaponModelMessage::SHOT_INTERVAL_LEVEL_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setAmmoLevel(int value) {
    return setInt(ammoLevel_, value, ProfileWeaponModelMessage::AMMO_LEVEL_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setFullDamage(int value) {
    return setInt(fullDamage_, value, ProfileWeaponModelMessage::FULL_DAMAGE_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setFullSpread(int value) {
    return setInt(fullSpread_, value, ProfileWeaponModelMessage::FULL_SPREAD_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setFullShotInterval(int value) {
    return setInt(fullShotInterval_, value, ProfileWeaponModelMessage::FULL_SHOT_INTERVAL_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setFullAmmo(int value) {
    return setInt(fullAmmo_, value, ProfileWeaponModelMessage::FULL_AMMO_CHANGED);
}
ProfileWeaponModel& ProfileWeaponModel::setFullReloadTime(int value) {
    return setInt(fullReloadTime_, value, ProfileWeaponModelMessage::FULL_RELOAD_TIME_CHANGED);
}

// Sends no message, so isNew can change without listeners being told.
ProfileWeaponModel& ProfileWeaponModel::setUnlockedTimePassed(double value) {
    unlockedTimePassed_ = value;
    return *this;
}

} // namespace mrv
