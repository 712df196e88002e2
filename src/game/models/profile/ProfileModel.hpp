#pragma once
// One career profile of a user: level, experience and totals, maximum health and armour, the weapons, armour,
// artifacts and skins it owns and wears (one item model for every catalogue item, owned or not, so the same
// models make the inventory and the shop), its skills and its missions. The weapon side knows the equipped
// weapons in equip order, the one in hand, the slots, and the weapons a round hands out or takes away.

#include "game/models/AppObjectModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/profile/skill/SkillsModel.hpp"
#include "game/models/profile/weapon/ProfileWeaponModel.hpp"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace mrv {

class ArmorSpecVo;
class Artifact;
class ProfileArmorVo;
class ProfileVo;
class ProfileWeaponVo;
class Random;
class Skill;
class SkinType;
class WeaponCategory;
class WeaponSpecVo;

struct ProfileModelMessage {
    static constexpr MessageType EQUIPPED_WEAPONS_RESETED{"EQUIPPED_WEAPONS_RESETED"};
    static constexpr MessageType COLLECTED_WEAPONS_REMOVED{"COLLECTED_WEAPONS_REMOVED"};
    static constexpr MessageType SELECTED_WEAPON_CHANGED{"SELECTED_WEAPON_CHANGED"};
    static constexpr MessageType WEAPON_COLLECTED{"WEAPON_COLLECTED"};
    static constexpr MessageType SKIN_ADDED_TO_INVENTORY{"SKIN_ADDED_TO_INVENTORY"};
    static constexpr MessageType WEAPON_ADDED_TO_INVENTORY{"WEAPON_ADDED_TO_INVENTORY"};
    static constexpr MessageType ARMOR_ADDED_TO_INVENTORY{"ARMOR_ADDED_TO_INVENTORY"};
    static constexpr MessageType ARTIFACT_ADDED_TO_INVENTORY{"ARTIFACT_ADDED_TO_INVENTORY"};
    static constexpr MessageType WEAPON_REMOVED_FROM_INVENTORY{"WEAPON_REMOVED_FROM_INVENTORY"};
    static constexpr MessageType ARMOR_REMOVED_FROM_INVENTORY{"ARMOR_REMOVED_FROM_INVENTORY"};
    static constexpr MessageType ARTIFACT_REMOVED_FROM_INVENTORY{"ARTIFACT_REMOVED_FROM_INVENTORY"};
    static constexpr MessageType SKIN_EQUIPPED{"SKIN_EQUIPPED"};
    static constexpr MessageType ARMOR_EQUIPPED{"ARMOR_EQUIPPED"};
    static constexpr MessageType WEAPON_EQUIPPED{"WEAPON_EQUIPPED"};
    static constexpr MessageType ARMOR_UNEQUIPPED{"ARMOR_UNEQUIPPED"};
    static constexpr MessageType WEAPON_UNEQUIPPED{"WEAPON_UNEQUIPPED"};
    static constexpr MessageType WEAPON_UNLOCKED{"WEAPON_UNLOCKED"};
    static constexpr MessageType ARMOR_UNLOCKED{"ARMOR_UNLOCKED"};
    static constexpr MessageType ARMOR_UPDATED{"ARMOR_UPDATED"};
    static constexpr MessageType LEVEL_UPDATED{"LEVEL_UPDATED"};
};

using WeaponModelMap = std::map<int, std::shared_ptr<ProfileWeaponModel>>;
using WeaponModelList = std::vector<std::shared_ptr<ProfileWeaponModel>>;
using ArmorModelMap = std::map<int, std::shared_ptr<ProfileArmorModel>>;
using ArmorModelList = std::vector<std::shared_ptr<ProfileArmorModel>>;
using ArtifactModelMap = std::map<int, std::shared_ptr<ProfileArtifactModel>>;
using SkinModelMap = std::map<int, std::shared_ptr<ProfileSkinModel>>;
using SkinModelList = std::vector<std::shared_ptr<ProfileSkinModel>>;
using MissionModelMap = std::map<int, std::shared_ptr<ProfileMissionModel>>;
using MissionModelList = std::vector<std::shared_ptr<ProfileMissionModel>>;

class ProfileModel final : public AppObjectModel {
public:
    static constexpr int MAX_LEVEL = 30;
    /// The hand grenade: counted by the room user's condition, it never gets a model.
    static constexpr int GRENADE_WEAPON_ID = 1;
    /// The melee weapon: out of the unlock lists and the new-weapons badge.
    static constexpr int MELEE_WEAPON_ID = 100;

    explicit ProfileModel(std::shared_ptr<const ProfileVo> record);

    // ---- Read-only side: identity, level and totals ----
    int id() const { return id_; }
    int maxHealth() const { return maxHealth_; }
    int maxArmor() const { return maxArmor_; }
    int level() const { return level_; }
    int exp() const { return exp_; }
    int nextLevelExp() const { return nextLevelExp_; }
    int totalFrags() const { return totalFrags_; }
    int totalDeaths() const { return totalDeaths_; }
    int totalWins() const { return totalWins_; }
    int skillPoints() const { return skillPoints_; }
    int maxLevel() const { return MAX_LEVEL; }
    const SkillsModel& skillsModelImmutable() const { return *skillsModel_; }
    const std::shared_ptr<const ProfileVo>& data() const { return data_; }

    // ---- Read-only side: weapons ----
    /// The weapon in hand, or null.
    const ProfileWeaponModel* selectedWeaponModelImmutable() const { return selectedWeapon_.get(); }
    /// The equipped weapons in equip order; the live list itself, which holders may keep.
    std::shared_ptr<const WeaponModelList> equippedWeaponListImmutable() const { return equipped_; }
    const WeaponModelMap& weaponMapImmutable() const { return weaponMap_; }
    /// All weapons by catalogue category id, then list index.
    const WeaponModelList& weaponListImmutable() const { return weaponList_; }
    const ProfileWeaponModel* collectedWeaponImmutable() const { return collectedWeapon_.get(); }
    bool hasEquippedWeapon(int weaponId) const;
    const ProfileWeaponModel* getWeaponByIdImmutable(int weaponId) const;
    /// A uniformly drawn equipped weapon whose catalogue entry is enabled; null when none is.
    const ProfileWeaponModel* randomWeaponWithAmmoImmutable() const;
    bool skillsAllowToUseWeapon(const WeaponSpecVo& weaponSpec) const;
    bool accuracyAllowsToUseWeapon(const WeaponSpecVo& weaponSpec) const;
    bool strengthAllowsToUseWeapon(const WeaponSpecVo& weaponSpec) const;
    bool explosionsAllowsToUseWeapon(const WeaponSpecVo& weaponSpec) const;
    int weaponSlotsCount() const { return weaponSlotsCount_; }
    int freeWeaponSlotsCount() const { return freeWeaponSlotsCount_; }
    int equippedWeaponsCount() const { return int(equipped_->size()); }
    int rentedWeaponsCount() const;
    const ProfileWeaponModel* latestRentedWeaponImmutable() const { return latestRentedWeapon_.get(); }
    const WeaponModelList& latestUnlockedWeaponListImmutable() const { return latestUnlockedWeapons_; }
    // The three category queries refill one reused list: use a result before the next query.
    const WeaponModelList& getShopCategoryWeaponListImmutable(const WeaponCategory& category) const;
    const WeaponModelList& getRentedCategoryWeaponListImmutable(const WeaponCategory& category) const;
    const WeaponModelList& getEquippedCategoryWeaponListImmutable(const WeaponCategory& category) const;
    /// The first owned weapon that is not equipped, or null.
    const ProfileWeaponModel* notEquippedWeapon() const;
    bool hasDiscountsForShopCategory(const WeaponCategory& category) const;
    bool hasUpgradePointsForShopCategory(const WeaponCategory& category) const;
    bool hasUpgradePointsForRentedCategory(const WeaponCategory& category) const;
    bool hasUpgradePointsForEquippedCategory(const WeaponCategory& category) const;
    bool hasWeaponsForShopCategory(const WeaponCategory& category) const;
    bool hasWeaponDiscounts() const;
    bool hasNewWeapons() const;
    bool hasWeaponsToUpgrade() const;
    bool hasShopWeaponsToUpgrade() const;
    bool hasRentedWeaponsToUpgrade() const;
    bool hasEquippedWeaponsToUpgrade() const;
    bool hasNewWeaponsForShopCategory(const WeaponCategory& category) const;
    /// The equipped weapons that a drop of the skill by 1 would make unusable (a reused list).
    const WeaponModelList& getEquippedWeaponListThatDoNotAllowToDecreaseSkill(const Skill& skill) const;
    bool getEquippedWeaponsAllowToDecreaseSkill(const Skill& skill) const;
    bool weaponModelAllowsToDecreaseSkill(const ProfileWeaponModel& weaponModel, const Skill& skill) const;
    bool canDecreaseExplosionsForWeapon(const ProfileWeaponModel& weaponModel) const;
    bool canDecreaseStrengthForWeapon(const ProfileWeaponModel& weaponModel) const;
    bool canDecreaseAccuracyForWeapon(const ProfileWeaponModel& weaponModel) const;
    /// The equipped weapon with the most damage per shot among those with ammunition (the first one whatever its
    /// ammunition); null when none is equipped.
    const ProfileWeaponModel* mostDamageWeaponModel() const;
    /// The weapon's spread with the accuracy skill applied.
    int getWeaponFullSpread(const ProfileWeaponModel& weaponModel) const;

    // ---- Read-only side: armour, artifacts, skins, missions ----
    const ProfileArtifactModel* getArtifactByIdImmutable(int artifactId) const;
    const ProfileSkinModel* getSkinByIdImmutable(int skinId, const SkinModelMap* map = nullptr) const;
    const ProfileArmorModel* getArmorByIdImmutable(int armorId) const;
    bool hasRentedSkins() const;
    /// An owned skin of the slot that is not the slot's default.
    bool hasRentedSkinsForType(const SkinType& skinType) const;
    const ProfileSkinModel* getEquippedSkinImmutable(const SkinType& skinType) const;
    const ProfileSkinModel* getShopSkinImmutable(const SkinType& skinType) const;
    const ProfileSkinModel* getRentedSkinImmutable(const SkinType& skinType) const;
    bool containsSkin(int id, const SkinType& skinType) const;
    const SkinModelMap& getSkinMapImmutable(const SkinType& skinType) const;
    /// All skins, slot by slot (hat first), each slot in record order.
    const SkinModelList& skinList() const { return skinList_; }
    const ArmorModelMap& armorMapImmutable() const { return armorMap_; }
    const ArtifactModelMap& artifactMapImmutable() const { return artifactMap_; }
    bool skillsAllowToUseArmor(const ArmorSpecVo& armorSpec) const;
    const ProfileArmorModel* latestRentedArmorImmutable() const { return latestRentedArmor_.get(); }
    const ProfileSkinModel* latestRentedSkinImmutable() const { return latestRentedSkin_.get(); }
    const ProfileArtifactModel* latestRentedArtifact() const { return latestRentedArtifact_.get(); }
    const ArmorModelList& latestUnlockedArmorListImmutable() const { return latestUnlockedArmors_; }
    bool hasAvailableArmor() const;
    bool hasArmorDiscounts() const;
    bool hasArtifactDiscounts() const;
    bool hasSkinsDiscounts() const;
    bool hasTorsoSkinsDiscounts() const;
    bool hasLegsSkinsDiscounts() const;
    bool hasHatSkinsDiscounts() const;
    const ArmorModelList& getEquippedArmorListThatDoNotAllowToDecreaseSkill(const Skill& skill) const;
    bool armorModelAllowsToDecreaseSkill(const ProfileArmorModel& armorModel, const Skill& skill) const;
    bool canDecreaseDefenceForArmor(const ProfileArmorModel& armorModel) const;
    int artifactSkillAccuracy() const { return artifactSkill_[0]; }
    int artifactSkillDefence() const { return artifactSkill_[1]; }
    int artifactSkillHealth() const { return artifactSkill_[2]; }
    int artifactSkillExplosions() const { return artifactSkill_[3]; }
    int artifactSkillStrength() const { return artifactSkill_[4]; }
    int artifactSkillLuck() const { return artifactSkill_[5]; }
    const MissionModelMap& missionMapImmutable() const { return missionMap_; }
    /// The missions by id; the live list.
    const MissionModelList& missionListImmutable() const { return missionList_; }
    const ProfileMissionModel* getMissionByIdImmutable(int missionId) const;
    /// The profile record: owned items and missions with a reward only, no unspent skill points.
    Json json() const;

    // ---- Writable side: weapons ----
    WeaponModelMap& weaponMap() { return weaponMap_; }
    ProfileWeaponModel* getWeaponById(int weaponId);
    /// The equipped weapon of that id, or null (with a debug line).
    ProfileWeaponModel* getEquippedWeaponById(int weaponId);
    ProfileWeaponModel* getOnMapCollectedWeaponById(int weaponId);
    ProfileWeaponModel* selectedWeaponModel() { return selectedWeapon_.get(); }
    /// The equipped weapon after the selected one, wrapping; the first one when nothing equipped is selected.
    ProfileWeaponModel* nextWeapon();
    /// The one before, wrapping; the last one when nothing equipped is selected.
    ProfileWeaponModel* prevWeapon();
    /// The first equipped weapon with ammunition, else the selected one, else the first equipped one.
    ProfileWeaponModel* anyWeaponWithAmmo();
    ProfileWeaponModel* collectedWeapon() { return collectedWeapon_.get(); }
    /// Selects the equipped weapon of that id (null when it is not equipped); SELECTED_WEAPON_CHANGED every time.
    ProfileModel& setSelectedWeaponById(int weaponId);
    ProfileModel& equipWeapon(int weaponId);
    /// Equips through the slot path; no test of free slots or skills.
    ProfileModel& equipWeapon2(ProfileWeaponModel& weaponModel);
    ProfileModel& unEquipWeapon(int weaponId);
    ProfileModel& unEquipWeapon2(ProfileWeaponModel& weaponModel);
    /// Takes a weapon away for the rest of the round. A slot-equipped weapon is given back on quitting the map; a
    /// weapon picked up in the round is dropped without freeing a slot.
    ProfileModel& unEquipWeaponDuringMapSession(int weaponId);
    /// Copies the upgrade levels and full values of a record (a full value of 0: the catalogue's); the weapon, or
    /// null when the profile lacks it.
    ProfileWeaponModel* updateWeapon(const ProfileWeaponVo& profileWeaponVo);
    ProfileModel& collectOnMapWeapon(int weaponId);
    ProfileModel& collectOnMapWeapon2(ProfileWeaponModel& weaponModel);
    /// Drops the round's pick-ups and corrects the selection; true when there were any.
    bool removeCollectedOnMapWeapons();
    ProfileModel& resetEquippedWeapons();
    ProfileModel& setMaxAmmoToEquippedWeapons();
    ProfileModel& restoreUnequippedOnMapWeapons();
    ProfileModel& addWeaponToInventory(int id);
    ProfileModel& removeWeaponFromInventory(int id);
    ProfileModel& toggleEquipWeapon(int id);
    void populateLatestUnlockedWeaponList();
    void populateAvailableWeaponList();

    // ---- Writable side: level, armour, artifacts, skins, skills, missions ----
    ArmorModelMap& armorMap() { return armorMap_; }
    ArtifactModelMap& artifactMap() { return artifactMap_; }
    ProfileArtifactModel* getArtifactById(int artifactId);
    ProfileArmorModel* getArmorById(int armorId);
    ProfileModel& setLevel(int value);
    ProfileModel& equipArmor(int armorId);
    ProfileModel& equipArmor2(ProfileArmorModel& armorModel);
    ProfileModel& unEquipArmor(int armorId);
    ProfileModel& unEquipArmor2(ProfileArmorModel& armorModel);
    /// The armour after a repair: intact, at the catalogue's points, with the record's fee and sell prices.
    /// ARMOR_UPDATED every time; null when the profile lacks the armour.
    ProfileArmorModel* updateArmor(const ProfileArmorVo& profileArmorVo);
    ProfileModel& setSkillPoints(int skillPoints);
    SkillsModel& skillsModel() { return *skillsModel_; }
    ProfileModel& addSkinToInventory(int id);
    ProfileModel& addArmorToInventory(int id);
    /// Owned for good; the skill bonus is added when the artifact was not owned before.
    ProfileModel& addArtifactToInventory(int id);
    ProfileModel& removeArmorFromInventory(int id);
    /// Sold; the skill bonus is taken off when the artifact was owned.
    ProfileModel& removeArtifactFromInventory(int id);
    /// Wears the skin in its slot in place of the slot's skin. Throws std::invalid_argument "Invalid skin id" when
    /// no catalogue slot holds the id and "Invalid skin id: <id>" when the profile lacks it.
    ProfileModel& equipSkin(int id);
    ProfileModel& toggleEquipArmor(int id);
    ProfileSkinModel* getEquippedSkin(const SkinType& skinType);
    ProfileSkinModel* getShopSkin(const SkinType& skinType);
    ProfileSkinModel* getRentedSkin(const SkinType& skinType);
    /// 100 + 10 per point of the health skill (artifact bonus included).
    ProfileModel& updateMaxHealth();
    void populateLatestUnlockedArmorList();
    void populateAvailableArmorList();
    ProfileSkinModel* getSkinById(int skinId, const SkinModelMap* map = nullptr);
    MissionModelMap& missionMap() { return missionMap_; }
    ProfileMissionModel* getMissionById(int missionId);

    void init() override;

private:
    struct Filter {
        enum class Test { Off, Yes, No };
        Test rented = Test::Off;
        Test equipped = Test::Off;
    };
    const WeaponModelList& categoryList(const WeaponCategory& category, Filter filter) const;
    bool upgradePointConditionCheck(const ProfileWeaponModel& weapon, bool condition = true) const;
    bool allowedToUseWeapon(const ProfileWeaponModel& weapon) const;
    bool allowedToUseArmor(const ProfileArmorModel& armor) const;
    void correctSelectionAfterPickUps();
    void updateArtifactSkill(const Artifact& artifact, bool add);
    bool isEquippedInList(const ProfileWeaponModel& weapon) const;
    void removeFromEquipped(const ProfileWeaponModel& weapon);
    SkinModelMap& skinMapOf(const SkinType& skinType);

    Autowired<IGameItemsSpecModelImmutable> gameItemsSpecModel{this};
    Autowired<Random> random{this, orElse()};

    std::shared_ptr<const ProfileVo> data_;
    int id_ = 0, maxHealth_ = 0, maxArmor_ = 0, level_ = 0, exp_ = 0, nextLevelExp_ = 0;
    int totalFrags_ = 0, totalDeaths_ = 0, totalWins_ = 0, skillPoints_ = 0;
    std::shared_ptr<SkillsModel> skillsModel_;

    // Weapons.
    std::shared_ptr<ProfileWeaponModel> selectedWeapon_;
    int weaponSlotsCount_ = 0;
    int freeWeaponSlotsCount_ = 0;
    std::shared_ptr<ProfileWeaponModel> collectedWeapon_;
    std::shared_ptr<ProfileWeaponModel> latestRentedWeapon_;
    mutable WeaponModelList categoryWeaponList_;
    mutable WeaponModelList weaponsThatDoNotAllowToDecreaseSkill_;
    WeaponModelMap weaponMap_;
    WeaponModelList weaponList_;
    std::shared_ptr<WeaponModelList> equipped_ = std::make_shared<WeaponModelList>();
    WeaponModelList latestUnlockedWeapons_;
    WeaponModelList availableWeapons_;
    WeaponModelMap onMapCollectedWeapons_;
    WeaponModelMap onMapUnequippedWeapons_;

    // Other items.
    std::shared_ptr<ProfileSkinModel> latestRentedSkin_;
    std::shared_ptr<ProfileArmorModel> latestRentedArmor_;
    std::shared_ptr<ProfileArtifactModel> latestRentedArtifact_;
    mutable ArmorModelList armorsThatDoNotAllowToDecreaseSkill_;
    /// Accuracy, defence, health, explosions, strength, luck.
    std::array<int, 6> artifactSkill_{};
    ArmorModelMap armorMap_;
    ArtifactModelMap artifactMap_;
    MissionModelMap missionMap_;
    MissionModelList missionList_;
    ArmorModelList latestUnlockedArmors_;
    ArmorModelList availableArmors_;
    std::array<SkinModelMap, 5> skinMaps_;
    SkinModelList skinList_;
};

using IProfileModel = ProfileModel;
using IProfileModelImmutable = const ProfileModel;

} // namespace mrv
