#pragma once
// One weapon of a profile: ownership (from the item base), the weapon's career figures (level, upgrade points
// earned by kills, four property levels with the effective values, the "new" mark) and, during a round, its
// ammunition.

#include "game/models/profile/businessDataItem/ProfileBusinessDataItemModel.hpp"

namespace mrv {

class ProfileWeaponVo;
class Weapon;
class WeaponSpecVo;

struct ProfileWeaponModelMessage {
    static constexpr MessageType AMMO_CHANGED{"AMMO_CHANGED"};
    static constexpr MessageType UPGRADE_POINTS_CHANGED{"UPGRADE_POINTS_CHANGED"};
    static constexpr MessageType KILLS_CHANGED{"KILLS_CHANGED"};
    static constexpr MessageType DAMAGE_LEVEL_CHANGED{"DAMAGE_LEVEL_CHANGED"};
    static constexpr MessageType SPREAD_LEVEL_CHANGED{"SPREAD_LEVEL_CHANGED"};
    static constexpr MessageType SHOT_INTERVAL_LEVEL_CHANGED{"SHOT_INTERVAL_LEVEL_CHANGED"};
    static constexpr MessageType AMMO_LEVEL_CHANGED{"AMMO_LEVEL_CHANGED"};
    static constexpr MessageType FULL_DAMAGE_CHANGED{"FULL_DAMAGE_CHANGED"};
    static constexpr MessageType FULL_SPREAD_CHANGED{"FULL_SPREAD_CHANGED"};
    static constexpr MessageType FULL_SHOT_INTERVAL_CHANGED{"FULL_SHOT_INTERVAL_CHANGED"};
    static constexpr MessageType FULL_AMMO_CHANGED{"FULL_AMMO_CHANGED"};
    static constexpr MessageType FULL_RELOAD_TIME_CHANGED{"FULL_RELOAD_TIME_CHANGED"};
};

class ProfileWeaponModel final : public ProfileBusinessDataItemModel {
public:
    static constexpr int MAX_LEVEL_UP_KILLS = 40;
    static constexpr int STEP_LEVEL_UP_KILLS = 5;
    static constexpr int MAX_LEVEL_FOR_PROPERTY = 5;
    /// A weapon counts as new for this long after it became available.
    static constexpr double NEW_WEAPON_PERIOD_MS = 3'600'000;

    explicit ProfileWeaponModel(std::shared_ptr<const ProfileWeaponVo> record);

    // Read-only side.
    int id() const { return id_; }
    const std::shared_ptr<WeaponSpecVo>& spec() const { return spec_; }
    /// Null when the weapon enumeration lacks the id.
    const Weapon* type() const { return type_; }
    int totalAmmo() const { return totalAmmo_; }
    int ammoInMagazine() const { return ammoInMagazine_; }
    int freeAmmo() const { return freeAmmo_; }
    int level() const { return level_; }
    int upgradePoints() const { return upgradePoints_; }
    int kills() const { return kills_; }
    /// Kills beyond which no further upgrade point is earned.
    int killsLimitValue() const;
    int unusedPointsAfterLimit() const;
    /// How many of damage, accuracy, fire rate and capacity may be upgraded (0 without a weapon kind).
    int allowedWeaponPropertiesCount() const;
    int previousLevelUpKills() const { return getRequiredKillsToLevelUp(0, level_); }
    int nextLevelUpKills() const { return getRequiredKillsToLevelUp(0, level_ + 1); }
    int damageLevel() const { return damageLevel_; }
    int spreadLevel() const { return spreadLevel_; }
    int shotIntervalLevel() const { return shotIntervalLevel_; }
    int ammoLevel() const { return ammoLevel_; }
    int fullDamage() const { return fullDamage_; }
    int fullSpread() const { return fullSpread_; }
    int fullShotInterval() const { return fullShotInterval_; }
    int fullAmmo() const { return fullAmmo_; }
    int fullReloadTime() const { return fullReloadTime_; }
    /// Not owned and available for less than an hour.
    bool isNew() const;
    /// Writes the effective values and the unlock time as the record gave them: a 0 makes the next reader take the
    /// catalogue's value again.
    Json json() const override;
    /// `start` plus the kills that `levels` level steps take.
    static int getRequiredKillsToLevelUp(int start, int levels);

    // Writable side.
    /// Links the catalogue record and gives every effective value that is 0 the catalogue's.
    ProfileWeaponModel& setSpec(std::shared_ptr<WeaponSpecVo> spec);
    /// Moves a full magazine's worth (or one reload step) of free bullets in; AMMO_CHANGED every time.
    ProfileWeaponModel& reload(bool full);
    ProfileWeaponModel& reset();
    ProfileWeaponModel& setTotalAmmo(int value);
    /// One bullet leaves the magazine and the total.
    ProfileWeaponModel& attack();
    ProfileWeaponModel& setUpgradePoints(int value);
    /// Earns a point when the new count completes a level step below the kills limit; raise one kill at a time.
    ProfileWeaponModel& setKills(int value);
    ProfileWeaponModel& setDamageLevel(int value);
    ProfileWeaponModel& setSpreadLevel(int value);
    ProfileWeaponModel& setShotIntervalLevel(int value);
    ProfileWeaponModel& setAmmoLevel(int value);
    ProfileWeaponModel& setFullDamage(int value);
    ProfileWeaponModel& setFullSpread(int value);
    ProfileWeaponModel& setFullShotInterval(int value);
    ProfileWeaponModel& setFullAmmo(int value);
    ProfileWeaponModel& setFullReloadTime(int value);
    ProfileWeaponModel& setUnlockedTimePassed(double value);

    void init() override;

private:
    ProfileWeaponModel& setInt(int& field, int value, const MessageType& message);
    const ProfileWeaponVo& weaponRecord() const;

    int id_ = 0;
    const Weapon* type_ = nullptr;
    std::shared_ptr<WeaponSpecVo> spec_;
    int level_ = 0, upgradePoints_ = 0, kills_ = 0;
    int damageLevel_ = 0, spreadLevel_ = 0, shotIntervalLevel_ = 0, ammoLevel_ = 0;
    int fullDamage_ = 0, fullSpread_ = 0, fullShotInterval_ = 0, fullAmmo_ = 0, fullReloadTime_ = 0;
    double unlockedTimePassed_ = 0;
    int totalAmmo_ = 0, ammoInMagazine_ = 0, freeAmmo_ = 0;
};

using IProfileWeaponModel = ProfileWeaponModel;
using IProfileWeaponModelImmutable = const ProfileWeaponModel;

} // namespace mrv
