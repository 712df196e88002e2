/*
 * Drives a whole ProfileModel, built from the fixture's record and catalogue, through equipping,
 * picking up, buying, selling and skill changes. The model ties these together: equipping uses up
 * weapon slots, skills decide what may be equipped on purchase, and artifacts add to skills and so
 * to maximum health. The order of the equipped list matters throughout, because cycling, fall-back
 * selection and the written weapon id follow it. A recorder counts the messages, since several
 * operations are meant to stay silent or to announce themselves without a change.
 */
#include "game/enums/ItemEnums.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/player/PlayerFixture.hpp"
#include "platform/runtime/Random.hpp"

#include <algorithm>

namespace mrv {
namespace {

using testing_player::parse;
using Msg = ProfileModelMessage;

class Profile : public testing_player::PlayerFixture {
protected:
    // The base set-up has to run first, because profile() builds on what the fixture prepares.
    // Recording starts once the model exists, so the counts leave out anything sent while it was
    // built.
    void SetUp() override {
        PlayerFixture::SetUp();
        p = profile();
        record(*p,
               {&Msg::SELECTED_WEAPON_CHANGED, &Msg::WEAPON_EQUIPPED, &Msg::WEAPON_UNEQUIPPED, &Msg::WEAPON_COLLECTED,
                &Msg::COLLECTED_WEAPONS_REMOVED, &Msg::WEAPON_ADDED_TO_INVENTORY, &Msg::ARMOR_EQUIPPED,
                &Msg::ARMOR_UNEQUIPPED, &Msg::ARMOR_UPDATED, &Msg::SKIN_EQUIPPED, &Msg::WEAPON_UNLOCKED,
                &Msg::ARMOR_UNLOCKED, &Msg::LEVEL_UPDATED},
               got);
    }
    // Ids are returned in list order, not sorted, so comparisons also check where a weapon was
    // inserted.
    std::vector<int> equippedIds() const {
        std::vector<int> ids;
        for (const auto& w : *p->equippedWeaponListImmutable())
            ids.push_back(w->id());
        return ids;
    }
    // -1 stands for no selection, which keeps a null model from being dereferenced.
    int selected() const { return p->selectedWeaponModelImmutable() ? p->selectedWeaponModelImmutable()->id() : -1; }

    std::shared_ptr<ProfileModel> p;
    Recorder got;
};

TEST_F(Profile, BuildsEveryCatalogueItemAndSelectsTheRecordsWeapon) {
    EXPECT_EQ(p->weaponMapImmutable().size(), 7u) << "every catalogue weapon but the grenade; unknown ids dropped";
    EXPECT_EQ(p->weaponMapImmutable().count(1), 0u);
    EXPECT_EQ(equippedIds(), (std::vector<int>{20, 40}));
    // Three slots less the two equipped weapons.
    EXPECT_EQ(p->freeWeaponSlotsCount(), 1);
    EXPECT_EQ(selected(), 20);
    EXPECT_EQ(p->rentedWeaponsCount(), 3);
    const auto& sorted = p->weaponListImmutable();
    EXPECT_EQ(sorted.front()->id(), 20);
    EXPECT_EQ(sorted.back()->id(), 100) << "by category id, then list index";
    EXPECT_EQ(p->getWeaponByIdImmutable(40)->ammoInMagazine(), 20) << "stocked and loaded";
    EXPECT_EQ(p->getWeaponByIdImmutable(50)->fullDamage(), 33);
    EXPECT_EQ(p->skinList().size(), 8u);
    EXPECT_EQ(p->missionListImmutable().size(), 1u) << "mission 102 has no single-player map";
    EXPECT_EQ(p->maxHealth(), 120) << "the record's value until recomputed";
    // Maximum health is not derived on construction. Recomputed from 3 health points it becomes
    // 130.
    p->updateMaxHealth();
    EXPECT_EQ(p->maxHealth(), 130);
    EXPECT_EQ(p->maxArmor(), 40);
}

TEST_F(Profile, SelectionAndCycling) {
    p->equipWeapon(50);
    ASSERT_EQ(equippedIds(), (std::vector<int>{20, 40, 50}));
    struct Row {
        int selected, next, prev;
    };
    // Both directions wrap around the list 20, 40, 50: after 50 comes 20, and before 20 comes 50.
    for (const Row& r : {Row{40, 50, 20}, Row{50, 20, 40}, Row{20, 40, 50}}) {
        p->setSelectedWeaponById(r.selected);
        EXPECT_EQ(p->nextWeapon()->id(), r.next);
        EXPECT_EQ(p->prevWeapon()->id(), r.prev);
    }
    // Drops the messages of the loop above so that the next counts start from zero.
    got.counts.clear();
    p->setSelectedWeaponById(21);
    EXPECT_EQ(p->selectedWeaponModel(), nullptr) << "a weapon that is not equipped selects nothing";
    EXPECT_EQ(got["SELECTED_WEAPON_CHANGED"], 1);
    EXPECT_EQ(p->nextWeapon()->id(), 20);
    EXPECT_EQ(p->prevWeapon()->id(), 50) << "with no selection the last entry, not one before the list";
    EXPECT_EQ(p->json()["weaponId"], 20) << "no selection writes the first equipped weapon";

    p->equipWeapon2(*p->getWeaponById(20));
    EXPECT_EQ(got["WEAPON_EQUIPPED"], 0) << "equipping an equipped weapon changes nothing";
    p->setSelectedWeaponById(40);
    // Equipping 50 had used the last slot; unequipping 40 frees one, without touching the
    // selection.
    p->unEquipWeapon2(*p->getWeaponById(40));
    EXPECT_EQ(selected(), 40) << "the selection stays although unequipped";
    EXPECT_EQ(p->freeWeaponSlotsCount(), 1);
}

TEST_F(Profile, PickUpsAreDroppedAndTheSelectionCorrected) {
    auto shotgun = p->getWeaponById(30);
    p->collectOnMapWeapon(20);
    EXPECT_EQ(got["WEAPON_COLLECTED"], 0) << "an equipped weapon only becomes the collected one";
    EXPECT_EQ(p->collectedWeapon()->id(), 20);
    p->collectOnMapWeapon(50);
    EXPECT_EQ(got["WEAPON_COLLECTED"], 1);
    EXPECT_EQ(equippedIds(), (std::vector<int>{20, 40, 50}));
    EXPECT_EQ(p->freeWeaponSlotsCount(), 1) << "a pick-up takes no slot";
    // Selecting the pick-up makes its removal leave the selection pointing at a weapon that is no
    // longer equipped.
    p->setSelectedWeaponById(50);
    EXPECT_TRUE(p->removeCollectedOnMapWeapons());
    EXPECT_EQ(equippedIds(), (std::vector<int>{20, 40}));
    EXPECT_EQ(selected(), 20) << "only pistols are left, so the first one";
    EXPECT_EQ(got["SELECTED_WEAPON_CHANGED"], 1) << "the correction sends nothing";
    // Nothing is left to drop, so the result is false, but the message goes out again and makes
    // the count 2.
    EXPECT_FALSE(p->removeCollectedOnMapWeapons());
    EXPECT_EQ(got["COLLECTED_WEAPONS_REMOVED"], 2);

    // The shotgun is equipped behind the two pistols, so choosing it shows that the fall-back
    // prefers the kind of weapon over the position in the list.
    p->equipWeapon2(*shotgun);
    p->collectOnMapWeapon(50);
    p->setSelectedWeaponById(50);
    p->removeCollectedOnMapWeapons();
    EXPECT_EQ(selected(), 30) << "the first weapon that is neither pistol nor melee";
}

TEST_F(Profile, InRoundUnequipGivesBackWhatTheServerTookButNotPickUps) {
    // A pick-up taken away is dropped: no slot freed, nothing handed back on quitting.
    p->collectOnMapWeapon(50);
    // Unlike the ordinary unequip, this call remembers slot weapons so that they can be handed
    // back later. Pick-ups are left out of that record.
    p->unEquipWeaponDuringMapSession(50);
    EXPECT_EQ(equippedIds(), (std::vector<int>{20, 40}));
    EXPECT_EQ(p->freeWeaponSlotsCount(), 1);
    EXPECT_EQ(p->getOnMapCollectedWeaponById(50), nullptr);

    // A weapon that was not equipped is recorded all the same, and takes no slot now.
    p->unEquipWeaponDuringMapSession(21);
    EXPECT_EQ(got["WEAPON_UNEQUIPPED"], 1) << "only the pick-up's";
    EXPECT_EQ(p->freeWeaponSlotsCount(), 1);

    // The selected slot weapon goes; the first equipped weapon with ammunition takes over.
    p->unEquipWeaponDuringMapSession(20);
    EXPECT_EQ(equippedIds(), (std::vector<int>{40}));
    EXPECT_EQ(selected(), 40);
    EXPECT_EQ(p->freeWeaponSlotsCount(), 2);

    // Quitting the map equips every weapon taken away, each into a slot, in the order of the record.
    p->restoreUnequippedOnMapWeapons();
    EXPECT_EQ(equippedIds(), (std::vector<int>{40, 20, 21}));
    EXPECT_EQ(p->freeWeaponSlotsCount(), 0);
    EXPECT_FALSE(p->getWeaponByIdImmutable(50)->isEquipped());
    p->restoreUnequippedOnMapWeapons();
    EXPECT_EQ(equippedIds(), (std::vector<int>{40, 20, 21})) << "the record is emptied";
    // Makes room again and leaves 40 and 20 equipped for the next step.
    p->unEquipWeapon(21);

    // Without ammunition anywhere the fall-back is the weapon taken away, no longer equipped: nothing.
    for (const auto& w : *p->equippedWeaponListImmutable())
        w->setTotalAmmo(0);
    // 40 has to be the selected weapon, as the fall-back is needed when the selected one is taken
    // away.
    p->setSelectedWeaponById(40);
    p->unEquipWeaponDuringMapSession(40);
    EXPECT_EQ(p->selectedWeaponModel(), nullptr);

    // The id is in neither the catalogue nor the inventory. Each call must return without effect,
    // so weapon 20 is still the one equipped at the end.
    p->unEquipWeaponDuringMapSession(4242);
    p->equipWeapon(4242);
    p->collectOnMapWeapon(4242);
    p->addWeaponToInventory(4242);
    p->removeWeaponFromInventory(4242);
    EXPECT_EQ(p->toggleEquipWeapon(4242).equippedWeaponsCount(), 1) << "an unknown id changes nothing";
}

TEST_F(Profile, InventoryRespectsSlotsAndSkills) {
    p->addWeaponToInventory(30);
    EXPECT_TRUE(p->getWeaponByIdImmutable(30)->isEquipped()) << "a free slot takes it";
    EXPECT_EQ(p->latestRentedWeaponImmutable()->id(), 30);
    // Weapon 30 took the third slot, so this one becomes owned but stays unequipped.
    p->addWeaponToInventory(100);
    EXPECT_TRUE(p->getWeaponByIdImmutable(100)->isRented());
    EXPECT_FALSE(p->getWeaponByIdImmutable(100)->isEquipped()) << "no slot left";
    // Frees a slot first, so that the refusal of 60 can only come from the missing skill.
    p->unEquipWeapon(30);
    p->addWeaponToInventory(60);
    EXPECT_FALSE(p->getWeaponByIdImmutable(60)->isEquipped()) << "explosions skill 0 is below 4";
    // Three additions send three messages, whether or not the weapon was equipped.
    EXPECT_EQ(got["WEAPON_ADDED_TO_INVENTORY"], 3);
    p->removeWeaponFromInventory(30);
    EXPECT_FALSE(p->getWeaponByIdImmutable(30)->isRented());
    // Owned but not equipped are now 50, 60 and 100; 50 is the one returned.
    EXPECT_EQ(p->notEquippedWeapon()->id(), 50);
}

TEST_F(Profile, WeaponFiguresAndBadges) {
    struct Row {
        int spread, accuracy, full;
    };
    for (const Row& r : {Row{100, 8, 115}, Row{50, 5, 55}, Row{77, 0, 77}}) {
        auto w = p->getWeaponById(50);
        w->setFullSpread(r.spread);
        const int base = p->skillsModelImmutable().charAccuracy();
        // The bonus is chosen so that own points and bonus make the row's accuracy. With 1 own
        // point, 8 needs a bonus of 7 and 0 needs -1. The base does not drift between rows, as
        // charAccuracy leaves the bonus out.
        p->skillsModel().setArtifactAccuracy(r.accuracy - base);
        EXPECT_EQ(p->getWeaponFullSpread(*w), r.full) << r.spread << " " << r.accuracy;
    }
    // Back to the character's own accuracy of 1, on which the discount checks below depend.
    p->skillsModel().setArtifactAccuracy(0);

    // [A: 18 x 1 loaded, B: shotgun 8 x 6 loaded, C: rifle 30 x 1 loaded]: the shotgun wins.
    p->equipWeapon(30);
    // Damage counts per shot with all its bullets: 8 * 6 = 48 beats 18. Once its ammunition is
    // gone the shotgun drops out, and 20 leads among the equipped weapons.
    EXPECT_EQ(p->mostDamageWeaponModel()->id(), 30);
    p->getWeaponById(30)->setTotalAmmo(0);
    EXPECT_EQ(p->mostDamageWeaponModel()->id(), 20);

    EXPECT_FALSE(p->hasDiscountsForShopCategory(WeaponCategory::PISTOL())) << "the discounted Beretta needs accuracy 2";
    // 1 own point and 1 from the bonus reach the required 2, so a discount shows up only once the
    // weapon can be used.
    p->skillsModel().setArtifactAccuracy(1);
    EXPECT_TRUE(p->hasDiscountsForShopCategory(WeaponCategory::PISTOL()));
    EXPECT_TRUE(p->hasWeaponDiscounts());
    EXPECT_EQ(p->getShopCategoryWeaponListImmutable(WeaponCategory::PISTOL()).size(), 1u);
    // The pistols 20 and 40 are owned, so they are listed here and not in the shop list above.
    EXPECT_EQ(p->getRentedCategoryWeaponListImmutable(WeaponCategory::PISTOL()).size(), 2u);
    EXPECT_TRUE(p->getEquippedWeaponsAllowToDecreaseSkill(Skill::ACCURACY));

    // Five kills at level 0 earn a point: the weapons screen's badge lights.
    EXPECT_FALSE(p->hasWeaponsToUpgrade());
    // Two steps, so that the fifth kill is crossed by itself and earns the point.
    p->getWeaponById(20)->setKills(4).setKills(5);
    EXPECT_TRUE(p->hasWeaponsToUpgrade());
    EXPECT_TRUE(p->hasUpgradePointsForEquippedCategory(WeaponCategory::PISTOL()));
    EXPECT_FALSE(p->hasShopWeaponsToUpgrade());
}

TEST_F(Profile, RandomWeaponDrawsOnlyEnabledOnesAndEnds) {
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(p->randomWeaponWithAmmoImmutable()->spec()->enabled());

    // The draw comes from the app's random source: the same seed draws the same weapons.
    Random random(7);
    // Mapped by reference, so re-seeding the local object changes the source the models draw from.
    // The mapping must be in place before draws() builds its profiles.
    factory->mapToValue(typeKey<Random>(), Value::ref(random));
    const auto draws = [&] {
        random.seed(7);
        auto drawn = profile();
        std::vector<int> ids;
        for (int i = 0; i < 24; ++i)
            ids.push_back(drawn->randomWeaponWithAmmoImmutable()->id());
        return ids;
    };
    const std::vector<int> first = draws();
    EXPECT_EQ(draws(), first);
    // Equal sequences would prove nothing if one weapon were drawn 24 times; this rules that out.
    EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 24) << "both equipped weapons are drawn";
    auto record = parse(testing_player::profileRecord);
    // The weapon is listed but neither owned nor equipped, which leaves the equipped list empty.
    // The accessors below must answer null then instead of reading a first entry.
    record["weapons"] = parse(R"([{"weaponId": 20}])");
    auto bare = profile(record);
    EXPECT_EQ(bare->equippedWeaponsCount(), 0);
    EXPECT_EQ(bare->randomWeaponWithAmmoImmutable(), nullptr);
    EXPECT_EQ(bare->selectedWeaponModel(), nullptr) << "nothing equipped: no selection, no entry of an empty list";
    EXPECT_EQ(bare->nextWeapon(), nullptr);
    EXPECT_EQ(bare->prevWeapon(), nullptr);
    EXPECT_EQ(bare->anyWeaponWithAmmo(), nullptr);
    EXPECT_EQ(bare->mostDamageWeaponModel(), nullptr);
    EXPECT_EQ(bare->json()["weaponId"], 0);
}

TEST_F(Profile, SkillUnlocksListWeaponsThatBecameUsable) {
    // Both lists are taken under the old skills and serve as the basis for comparison. They must
    // be filled before the skills change, or nothing would appear as newly unlocked.
    p->populateAvailableWeaponList();
    p->populateAvailableArmorList();
    // Accuracy 2 opens weapon 21, explosions 4 opens weapon 60, and defence 3 opens armour 2.
    p->skillsModel().setAllSkills(
        std::make_shared<const SkillsVo>(parse(R"({"accuracy": 2, "defence": 3, "explosions": 4})")));
    p->populateLatestUnlockedWeaponList();
    p->populateLatestUnlockedArmorList();
    std::vector<int> unlocked;
    for (const auto& w : p->latestUnlockedWeaponListImmutable())
        unlocked.push_back(w->id());
    EXPECT_EQ(unlocked, (std::vector<int>{21, 60})) << "never the machete";
    EXPECT_TRUE(p->getWeaponByIdImmutable(21)->isNew());
    EXPECT_TRUE(p->hasNewWeapons());
    EXPECT_EQ(p->latestUnlockedArmorListImmutable().size(), 1u);
    EXPECT_EQ(got["WEAPON_UNLOCKED"], 1);
    EXPECT_EQ(got["ARMOR_UNLOCKED"], 1);
    EXPECT_EQ(p->getEquippedArmorListThatDoNotAllowToDecreaseSkill(Skill::DEFENCE).size(), 0u);
}

TEST_F(Profile, ArtifactBonusChangesOnlyWithOwnership) {
    // Replaces the record's 120 first, so that the steps below measure the artifact alone.
    p->updateMaxHealth();
    ASSERT_EQ(p->maxHealth(), 130);
    p->addArtifactToInventory(14);
    // 3 own points and 2 from the artifact. Health follows at 10 a point, from 130 to 150, without
    // a further call to updateMaxHealth.
    EXPECT_EQ(p->skillsModelImmutable().health(), 5);
    EXPECT_EQ(p->maxHealth(), 150);
    // The bonus hangs on the change from unowned to owned. Adding it per call would give 4 here,
    // and taking it off per call would drive it below 0 further down.
    p->addArtifactToInventory(14);
    EXPECT_EQ(p->artifactSkillHealth(), 2) << "granting an owned artifact adds nothing again";
    EXPECT_EQ(p->maxHealth(), 150);
    p->removeArtifactFromInventory(14);
    EXPECT_EQ(p->skillsModelImmutable().health(), 3);
    EXPECT_EQ(p->maxHealth(), 130);
    p->removeArtifactFromInventory(14);
    EXPECT_EQ(p->artifactSkillHealth(), 0) << "selling an unowned artifact takes nothing off";
    EXPECT_EQ(got["WEAPON_UNLOCKED"] + got["ARMOR_UNLOCKED"], 0);

    auto record = parse(testing_player::profileRecord);
    // Artifact 99 and armour 7 are unknown ids; building the profile has to pass over them.
    record["artifacts"] = parse(R"([{"artifactId": 3, "rentForever": true}, {"artifactId": 99, "rentForever": true}])");
    record["armors"].push_back(parse(R"({"armorId": 7})"));
    auto owning = profile(record);
    // 1 own point and 3 from artifact 3.
    EXPECT_EQ(owning->skillsModelImmutable().accuracy(), 4) << "an owned artifact counts from construction";
    EXPECT_EQ(owning->getArtifactByIdImmutable(99), nullptr);

    // Items the enumerations know but the catalogue lacks have no spec to link: their records are skipped.
    Json data = testing_player::catalogueJson();
    // erase takes a position, not an id: the second entries go, which are armour 2 and artifact 3.
    data["armors"].erase(1);
    data["artifacts"].erase(1);
    // The catalogue is exchanged before the profile is built, as items are linked to their specs
    // during construction.
    catalogue->setData(std::make_shared<GameItemsSpecVo>(data));
    auto partial = profile(record);
    EXPECT_EQ(partial->getArmorByIdImmutable(2), nullptr);
    EXPECT_NE(partial->getArmorByIdImmutable(1), nullptr);
    EXPECT_EQ(partial->getArtifactByIdImmutable(3), nullptr);
    EXPECT_EQ(partial->skillsModelImmutable().accuracy(), 1) << "a skipped artifact gives no bonus";
    // No expectation follows: the chain passes when the calls for skipped items simply return.
    partial->addArtifactToInventory(3).removeArmorFromInventory(2).toggleEquipArmor(2);
}

TEST_F(Profile, ArmourEquipRepairAndSale) {
    p->addArmorToInventory(2);
    EXPECT_FALSE(p->getArmorByIdImmutable(2)->isEquipped()) << "defence 0 is below 3";
    EXPECT_EQ(p->maxArmor(), 40);
    // Equipping by id does not ask for the skill, unlike adding to the inventory. As one armour is
    // worn at a time, armour 1 comes off.
    p->equipArmor(2);
    EXPECT_TRUE(p->getArmorByIdImmutable(2)->isEquipped());
    EXPECT_FALSE(p->getArmorByIdImmutable(1)->isEquipped());
    EXPECT_EQ(got["ARMOR_UNEQUIPPED"], 0) << "the replaced armour goes without a message";
    EXPECT_EQ(p->maxArmor(), 80);
    p->toggleEquipArmor(1);
    EXPECT_EQ(p->maxArmor(), 40) << "a worn armour gives its worn points";
    // The update names no armour points, so the armour is full again at the catalogue's 50. The
    // maximum was taken when it was put on and stays 40.
    p->updateArmor(ProfileArmorVo(parse(R"({"armorId": 1, "repairFee": 0, "sellSilverPrice": 250})")));
    EXPECT_EQ(p->getArmorByIdImmutable(1)->currentArmorPoints(), 50);
    EXPECT_DOUBLE_EQ(p->getArmorByIdImmutable(1)->currentSilverSellPrice(), 250);
    EXPECT_EQ(p->maxArmor(), 40) << "a repair leaves the maximum";
    EXPECT_EQ(p->updateArmor(ProfileArmorVo(parse(R"({"armorId": 9})"))), nullptr);
    EXPECT_EQ(got["ARMOR_UPDATED"], 2);
    // With no armour worn the maximum falls to 0.
    p->unEquipArmor(1);
    EXPECT_EQ(p->maxArmor(), 0);
}

TEST_F(Profile, SkinsStayOnePerSlot) {
    // Adding a skin also puts it on, and the hat worn before comes off, since a slot holds one
    // skin.
    p->addSkinToInventory(2);
    EXPECT_TRUE(p->getSkinByIdImmutable(2)->isEquipped());
    EXPECT_FALSE(p->getSkinByIdImmutable(1)->isEquipped());
    EXPECT_EQ(p->getEquippedSkinImmutable(SkinType::HAT)->id(), 2);
    EXPECT_TRUE(p->hasRentedSkins());
    p->equipSkin(2);
    EXPECT_EQ(got["SKIN_EQUIPPED"], 2) << "wearing the worn skin again still announces it";
    EXPECT_TRUE(p->hasTorsoSkinsDiscounts());
    EXPECT_FALSE(p->hasSkinsDiscounts()) << "the discounted jacket is disabled in the shop";

    try {
        // An unknown skin id throws, where unknown weapon ids are ignored. ADD_FAILURE is reached
        // only if nothing was thrown.
        p->equipSkin(9999);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid skin id");
    }
    // A slot with nothing worn just takes the skin.
    p->getSkinById(2001)->setEquipped(false);
    p->equipSkin(2002);
    EXPECT_EQ(p->getEquippedSkinImmutable(SkinType::TORSO)->id(), 2002);

    auto record = parse(testing_player::profileRecord);
    auto defaultsOnly = profile(record);
    EXPECT_FALSE(defaultsOnly->hasRentedSkins()) << "owned default skins do not count";
}

TEST_F(Profile, JsonWritesOwnedItemsAndRewardedMissions) {
    // The level is stored as given, even above the maximum of 30, and is written that way too.
    p->setLevel(31);
    EXPECT_EQ(p->level(), 31);
    EXPECT_EQ(p->maxLevel(), 30);
    EXPECT_EQ(got["LEVEL_UPDATED"], 1);
    const Json json = p->json();
    EXPECT_EQ(json["level"], 31);
    EXPECT_FALSE(json.contains("skillPoints")) << "unspent points are not written";
    EXPECT_EQ(json["weaponsSlots"], 3);
    std::vector<int> weapons;
    for (const Json& w : json["weapons"])
        weapons.push_back(w["weaponId"]);
    // Three of the seven weapons in the model are owned; the others exist for the shop and are not
    // written.
    EXPECT_EQ(weapons, (std::vector<int>{20, 40, 50}));
    EXPECT_EQ(json["armors"].size(), 1u);
    EXPECT_TRUE(json["artifacts"].empty());
    EXPECT_EQ(json["skill"]["health"], 3);
}

} // namespace
} // namespace mrv
