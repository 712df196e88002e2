#pragma once
// The reading records of a profile: its owned items, skills and missions. Items whose ids the item enumerations
// lack are dropped by the profile record; an equipped item reads as owned for good.

#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <vector>

namespace mrv {

class MissionRewardType;

/// The ownership fields every item record carries.
class ProfileBusinessDataItemVo : public AbstractVo {
public:
    explicit ProfileBusinessDataItemVo(Json json);

    int rentDaysLeft() const { return rentDaysLeft_; }
    bool isRentedForever() const { return isRentedForever_; }
    virtual bool isEquipped() const { return isEquipped_; }

private:
    int rentDaysLeft_;
    bool isRentedForever_;
    bool isEquipped_;
};

class ProfileWeaponVo final : public ProfileBusinessDataItemVo {
public:
    explicit ProfileWeaponVo(Json json);

    int id() const { return id_; }
    int level() const { return level_; }
    int upgradePoints() const { return upgradePoints_; }
    int kills() const { return kills_; }
    int damageLevel() const { return damageLevel_; }
    int spreadLevel() const { return spreadLevel_; }
    int shotIntervalLevel() const { return shotIntervalLevel_; }
    int ammoLevel() const { return ammoLevel_; }
    /// The effective values; 0 means the catalogue's.
    int fullDamage() const { return fullDamage_; }
    int fullSpread() const { return fullSpread_; }
    int fullShotInterval() const { return fullShotInterval_; }
    int fullAmmo() const { return fullAmmo_; }
    int fullReloadTime() const { return fullReloadTime_; }
    double unlockedTimePassed() const { return unlockedTimePassed_; }

private:
    int id_, level_, upgradePoints_, kills_, damageLevel_, spreadLevel_, shotIntervalLevel_, ammoLevel_;
    int fullDamage_, fullSpread_, fullShotInterval_, fullAmmo_, fullReloadTime_;
    double unlockedTimePassed_;
};

class ProfileArmorVo final : public ProfileBusinessDataItemVo {
public:
    explicit ProfileArmorVo(Json json);

    int repairFee() const { return repairFee_; }
    int id() const { return id_; }
    /// 0 means the catalogue's armour points.
    int currentArmorPoints() const { return currentArmorPoints_; }
    /// 1 for intact down to 0; an absent or null value reads 1.
    double currentHealth() const { return currentHealth_; }
    /// 0 means the catalogue's sell price.
    double currentSilverSellPrice() const { return currentSilverSellPrice_; }
    double currentGoldSellPrice() const { return currentGoldSellPrice_; }

private:
    int repairFee_, id_, currentArmorPoints_;
    double currentHealth_, currentSilverSellPrice_, currentGoldSellPrice_;
};

/// An artifact works while it is owned for good, so that is what "equipped" means for it.
class ProfileArtifactVo final : public ProfileBusinessDataItemVo {
public:
    explicit ProfileArtifactVo(Json json);

    bool isEquipped() const override { return isRentedForever(); }
    int id() const { return id_; }

private:
    int id_;
};

class ProfileSkinVo final : public ProfileBusinessDataItemVo {
public:
    explicit ProfileSkinVo(Json json);
    int id() const { return id_; }

private:
    int id_;
};

class SkillsVo final : public AbstractVo {
public:
    explicit SkillsVo(Json json);

    int accuracy() const { return accuracy_; }
    int defence() const { return defence_; }
    int health() const { return health_; }
    int explosions() const { return explosions_; }
    int strength() const { return strength_; }
    int luck() const { return luck_; }

private:
    int accuracy_, defence_, health_, explosions_, strength_, luck_;
};

/// Throws EnumError "Invalid enum id: ..." for a reward tier outside 0 to 3.
class ProfileMissionVo final : public AbstractVo {
public:
    explicit ProfileMissionVo(Json json);

    int id() const { return id_; }
    const MissionRewardType& rewardReceived() const { return *rewardReceived_; }

private:
    int id_;
    const MissionRewardType* rewardReceived_;
};

template <typename T>
using RecordList = std::vector<std::shared_ptr<const T>>;

class ProfileVo final : public AbstractVo {
public:
    explicit ProfileVo(Json json);

    int id() const { return id_; }
    int totalFrags() const { return totalFrags_; }
    int totalDeaths() const { return totalDeaths_; }
    int totalWins() const { return totalWins_; }
    const RecordList<ProfileWeaponVo>& weaponList() const { return weapons_; }
    int selectedWeaponId() const { return selectedWeaponId_; }
    const RecordList<ProfileSkinVo>& hatSkinList() const { return skins_[0]; }
    const RecordList<ProfileSkinVo>& headSkinList() const { return skins_[1]; }
    const RecordList<ProfileSkinVo>& torsoSkinList() const { return skins_[2]; }
    const RecordList<ProfileSkinVo>& legsSkinList() const { return skins_[3]; }
    const RecordList<ProfileSkinVo>& bootsSkinList() const { return skins_[4]; }
    /// The skins of one slot, by the slot's place in the walk order (hat 0 to boots 4).
    const RecordList<ProfileSkinVo>& skinList(std::size_t slotIndex) const { return skins_[slotIndex]; }
    const std::shared_ptr<const SkillsVo>& skills() const { return skills_; }
    int skillPoints() const { return skillPoints_; }
    int level() const { return level_; }
    int exp() const { return exp_; }
    int nextLevelExp() const { return nextLevelExp_; }
    int maxHealth() const { return maxHealth_; }
    int maxArmor() const { return maxArmor_; }
    int weaponSlotsCount() const { return weaponSlotsCount_; }
    const RecordList<ProfileArmorVo>& armorList() const { return armors_; }
    const RecordList<ProfileArtifactVo>& artifactList() const { return artifacts_; }
    const RecordList<ProfileMissionVo>& missionList() const { return missions_; }

private:
    int id_, totalFrags_, totalDeaths_, totalWins_, selectedWeaponId_;
    int level_, exp_, nextLevelExp_, maxHealth_, maxArmor_, weaponSlotsCount_, skillPoints_;
    RecordList<ProfileWeaponVo> weapons_;
    RecordList<ProfileSkinVo> skins_[5];
    std::shared_ptr<const SkillsVo> skills_;
    RecordList<ProfileArmorVo> armors_;
    RecordList<ProfileArtifactVo> artifacts_;
    RecordList<ProfileMissionVo> missions_;
};

} // namespace mrv
