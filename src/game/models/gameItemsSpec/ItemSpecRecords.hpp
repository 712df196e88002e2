#pragma once
// The catalogue's records of single items, achievements, missions and default profiles, read from the catalogue
// object. Priced records share their price block's discount logic; the profile item models hold the very record
// objects the catalogue handed out, so a discount change or a new target value shows to every holder. A record read
// from a shared object (its part of the catalogue's object) shares it rather than keeping a copy.

#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <string>

namespace mrv {

class Mod;

/// The price block of a weapon, armour, artifact or skin: forever prices, sell prices and the current discount.
class BusinessDataItemSpecVo : public AbstractVo {
public:
    /// Built from the item record, whose "businessData" it reads; throws std::runtime_error without one.
    explicit BusinessDataItemSpecVo(Json itemJson);
    explicit BusinessDataItemSpecVo(std::shared_ptr<const Json> itemJson);

    /// Reads a business-data object again (the item's id stays). A positive discount time loses a 5 s margin.
    void update(const Json& businessData);
    void resetDiscountPercent() { discountPercent_ = 0; }

    int id() const { return id_; }
    int fullSilverPriceForever() const { return fullSilverPriceForever_; }
    int fullGoldPriceForever() const { return fullGoldPriceForever_; }
    /// The forever and sell prices with the discount in force, rounded half up.
    int silverPriceForever() const { return discounted(fullSilverPriceForever_); }
    int goldPriceForever() const { return discounted(fullGoldPriceForever_); }
    int silverSellPrice() const { return discounted(silverSellPrice_); }
    int goldSellPrice() const { return discounted(goldSellPrice_); }
    /// A fraction (0.2 is 20 %); NaN when the block gives none, which counts as no discount.
    double discountPercent() const { return discountPercent_; }
    double discountTimeLeft() const { return discountTimeLeft_; }
    int discountUnits() const { return discountUnits_; }

private:
    int discounted(int base) const;

    int id_ = 0;
    int fullSilverPriceForever_ = 0;
    int fullGoldPriceForever_ = 0;
    int silverSellPrice_ = 0;
    int goldSellPrice_ = 0;
    double discountPercent_ = 0;
    double discountTimeLeft_ = 0;
    int discountUnits_ = 0;
};

class WeaponSpecVo final : public BusinessDataItemSpecVo {
public:
    explicit WeaponSpecVo(Json json);
    explicit WeaponSpecVo(std::shared_ptr<const Json> json);

    const std::string& name() const { return name_; }
    int capacity() const { return capacity_; }
    int ammo() const { return ammo_; }
    int reloadTime() const { return reloadTime_; }
    int damage() const { return damage_; }
    int shotInterval() const { return shotInterval_; }
    /// The weapon's bullet spread.
    int accuracy() const { return accuracy_; }
    int bulletsInShot() const { return bulletsInShot_; }
    int bulletsPerReload() const { return bulletsPerReload_; }
    int minAccuracy() const { return minAccuracy_; }
    int minStrength() const { return minStrength_; }
    int minExplosions() const { return minExplosions_; }
    bool sellAllowed() const { return sellAllowed_; }
    bool enabled() const { return enabled_; }
    int listIndex() const { return listIndex_; }
    int categoryId() const { return categoryId_; }

private:
    std::string name_;
    int capacity_, ammo_, reloadTime_, damage_, shotInterval_, accuracy_, bulletsInShot_, bulletsPerReload_;
    int minAccuracy_, minStrength_, minExplosions_;
    bool sellAllowed_, enabled_;
    int listIndex_, categoryId_;
};

class ArmorSpecVo final : public BusinessDataItemSpecVo {
public:
    explicit ArmorSpecVo(Json json);
    explicit ArmorSpecVo(std::shared_ptr<const Json> json);

    int armorPoints() const { return armorPoints_; }
    int minDefenceSkill() const { return minDefenceSkill_; }
    bool enabled() const { return enabled_; }

private:
    int armorPoints_, minDefenceSkill_;
    bool enabled_;
};

/// The six bonus fields are the catalogue's listing; the client takes an artifact's effect from its enumeration.
class ArtifactSpecVo final : public BusinessDataItemSpecVo {
public:
    explicit ArtifactSpecVo(Json json);
    explicit ArtifactSpecVo(std::shared_ptr<const Json> json);

    const std::string& name() const { return name_; }
    int accuracy() const { return accuracy_; }
    int defence() const { return defence_; }
    int strength() const { return strength_; }
    int explosions() const { return explosions_; }
    int health() const { return health_; }
    int luck() const { return luck_; }

private:
    std::string name_;
    int accuracy_, defence_, strength_, explosions_, health_, luck_;
};

/// The slot comes from the skin enumeration, not from the record.
class SkinSpecVo final : public BusinessDataItemSpecVo {
public:
    explicit SkinSpecVo(Json json);
    explicit SkinSpecVo(std::shared_ptr<const Json> json);

    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }

private:
    std::string name_;
    bool enabled_;
};

class AchievementSpecVo final : public AbstractVo {
public:
    explicit AchievementSpecVo(Json json);
    explicit AchievementSpecVo(std::shared_ptr<const Json> json);

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    int targetValue() const { return targetValue_; }
    int rewardGold() const { return rewardGold_; }
    int rewardSilver() const { return rewardSilver_; }
    int rewardPoints() const { return rewardPoints_; }
    int rewardSkinId() const { return rewardSkinId_; }
    int level() const { return level_; }
    bool enabled() const { return enabled_; }
    bool hidden() const { return hidden_; }
    bool clientTrusted() const { return clientTrusted_; }
    const std::string& googleAchId() const { return googleAchId_; }
    /// Replaces the target in place, for the achievements whose progress the client counts itself.
    void setTargetValue(int value) { targetValue_ = value; }

private:
    int id_;
    std::string name_;
    int targetValue_, rewardGold_, rewardSilver_, rewardPoints_, rewardSkinId_, level_;
    bool enabled_, hidden_, clientTrusted_;
    std::string googleAchId_;
};

class MissionRewardVo final : public AbstractVo {
public:
    explicit MissionRewardVo(Json json);
    explicit MissionRewardVo(std::shared_ptr<const Json> json);

    int silver() const { return silver_; }
    int gold() const { return gold_; }
    int exp() const { return exp_; }
    int weaponId() const { return weaponId_; }
    int skinId() const { return skinId_; }
    int armorId() const { return armorId_; }
    int artifactId() const { return artifactId_; }
    /// The reward gives an item of some kind.
    bool isItem() const { return weaponId_ != 0 || skinId_ != 0 || armorId_ != 0 || artifactId_ != 0; }

private:
    int silver_, gold_, exp_, weaponId_, skinId_, armorId_, artifactId_;
};

/// A single-player mission's three reward tiers; throws std::runtime_error when one is missing.
class MissionSpecVo final : public AbstractVo {
public:
    explicit MissionSpecVo(Json json);
    explicit MissionSpecVo(std::shared_ptr<const Json> json);

    int id() const { return id_; }
    const MissionRewardVo& lowReward() const { return low_; }
    const MissionRewardVo& mediumReward() const { return medium_; }
    const MissionRewardVo& highReward() const { return high_; }

private:
    int id_;
    MissionRewardVo low_, medium_, high_;
};

/// The profile a mode starts with; a "mod" of no mode throws EnumError "Invalid enum id: ...".
class ProfileSpecVo final : public AbstractVo {
public:
    explicit ProfileSpecVo(Json json);
    explicit ProfileSpecVo(std::shared_ptr<const Json> json);

    int id() const { return id_; }
    bool isDefault() const { return isDefault_; }
    const Mod& mod() const { return *mod_; }

private:
    int id_;
    bool isDefault_;
    const Mod* mod_;
};

} // namespace mrv
