/*
 * Builds the data and objects the player tests run on, in two layers. CatalogueFixture fills the
 * enumerations, then the catalogue, and maps both model interfaces into a factory; PlayerFixture
 * adds the clock and the single-player maps. Models are made through `build`, which injects from
 * that factory, so whatever a model needs must be mapped first. The JSON texts refer to each other
 * by id and name and contain odd entries on purpose of the tests, so a change to one can break
 * checks in several test files.
 */
#pragma once
// A small item world shared by the player-data tests: enumeration files, a catalogue, two maps and a user record
// that owns a few items. The enumerations are process-wide, so they are filled once.

#include "core/factory/AppFactory.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/ProfileRecords.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "game/utils/PopulateUserUtils.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace mrv::testing_player {

// Turns a literal into JSON and throws with the text itself if it does not parse, so a typing slip
// in a test shows at once instead of reading as empty data.
inline Json parse(const char* text) {
    auto json = parseJson(text);
    if (!json) throw std::runtime_error(std::string("bad test JSON: ") + text);
    return *json;
}

// Every slot has a skin named "default", so a name alone does not identify one. The crown is the
// one premium hat, and the ghost names a slot that does not exist, which leaves it without a type.
inline const char* const skinsFile = R"({
  "HAT_DEFAULT": {"id": 1, "name": "default", "skinType": "HAT", "isDefault": true, "isPremium": false},
  "HAT_CAP": {"id": 2, "name": "cap", "skinType": "HAT", "isDefault": false, "isPremium": false},
  "HAT_CROWN": {"id": 3, "name": "crown", "skinType": "HAT", "isDefault": false, "isPremium": true},
  "HEAD_DEFAULT": {"id": 1001, "name": "default", "skinType": "HEAD", "isDefault": true, "isPremium": false},
  "TORSO_DEFAULT": {"id": 2001, "name": "default", "skinType": "TORSO", "isDefault": true, "isPremium": false},
  "TORSO_JACKET": {"id": 2002, "name": "jacket", "skinType": "TORSO", "isDefault": false, "isPremium": false},
  "LEGS_DEFAULT": {"id": 3001, "name": "default", "skinType": "LEGS", "isDefault": true, "isPremium": false},
  "BOOTS_DEFAULT": {"id": 4001, "name": "default", "skinType": "BOOTS", "isDefault": true, "isPremium": false},
  "GHOST": {"id": 5001, "name": "ghost", "skinType": "WINGS", "isDefault": false, "isPremium": false}
})";

// The first armour's name differs from its key and the second's equals it, so a test can tell
// which of the two a member answers with.
inline const char* const armorsFile = R"({
  "ARMOR_1": {"id": 1, "name": "armor one"},
  "ARMOR_2": {"id": 2, "name": "ARMOR_2"}
})";

// Artifact ids and skill points are separate figures: the health artifact has id 14 and gives 2
// points. The skill is written as the name of a Skill member, in capitals.
inline const char* const artifactsFile = R"({
  "ARTIFACT_HEALTH_2": {"id": 14, "name": "artifact_health_2", "skill": "HEALTH", "skillPoints": 2},
  "ARTIFACT_ACCURACY_3": {"id": 3, "name": "artifact_accuracy_3", "skill": "ACCURACY", "skillPoints": 3}
})";

// Weapons refer to these entries by `name`, such as "rocket", and not by key or id. Id 0 is a real
// entry here, so it cannot stand for "no attack type".
inline const char* const attackTypesFile = R"({
  "MELEE": {"id": 4, "name": "melee", "isExplosive": false, "explodeOnTouch": false, "flySpeed": 0},
  "ROCKET": {"id": 3, "name": "rocket", "isExplosive": true, "explodeOnTouch": true, "flySpeed": 150},
  "UNARMED": {"id": 0, "name": "unarmed", "isExplosive": false, "explodeOnTouch": false, "flySpeed": 0},
  "LAUNCHER_GRENADE": {"id": 2, "name": "launcher_grenade", "isExplosive": true, "explodeOnTouch": false, "flySpeed": 60},
  "HW_GRENADE": {"id": 6, "name": "hw_grenade", "isExplosive": true, "explodeOnTouch": false, "flySpeed": 70},
  "SNOW_BLASTER_GRENADE": {"id": 5, "name": "snow_blaster_grenade", "isExplosive": true, "explodeOnTouch": true, "flySpeed": 65},
  "HAND_GRENADE": {"id": 1, "name": "hand_grenade", "isExplosive": true, "explodeOnTouch": false, "flySpeed": 50}
})";

// A macro and not a constant, because the compiler joins neighbouring string literals but cannot
// join a variable into them. It gives the one field without a closing brace, so the text after it
// must close the record.
#define MRV_ALL_SPECS                                                                                                  \
    R"("allowedSpecs": {"damageUpgradeAllow": true, "accuracyUpgradeAllow": true, "fireRateUpgradeAllow": true, "capacityUpgradeAllow": true})"

// The shotgun writes out its own permissions because it refuses damage upgrades, and it is the one
// category here with accuracy type MIN. The field lists end in a comma and a space so that the
// macro's text can follow as the last field.
inline const char* const categoriesFile =
    "{"
    R"("PISTOL": {"name": "pistol", "viewDistance": 25, "deathImpulseMultiplier": 1, "accuracyType": "MAX_TO_MIN", "maxAccuracyFactor": 4, "minAccuracy": -1, "attacksCountToChangeAccuracy": 4, )" MRV_ALL_SPECS
    "},"
    R"("RIFLE": {"name": "rifle", "viewDistance": 42, "deathImpulseMultiplier": 1.3, "accuracyType": "MAX_TO_MIN", "maxAccuracyFactor": 4, "minAccuracy": -1, "attacksCountToChangeAccuracy": 4, )" MRV_ALL_SPECS
    "},"
    R"("SHOTGUN": {"name": "shotgun", "viewDistance": 36, "deathImpulseMultiplier": 1.5, "accuracyType": "MIN", "maxAccuracyFactor": 4, "minAccuracy": -1, "attacksCountToChangeAccuracy": 4, "allowedSpecs": {"damageUpgradeAllow": false, "accuracyUpgradeAllow": true, "fireRateUpgradeAllow": true, "capacityUpgradeAllow": true}},)"
    R"("ROCKET": {"name": "rocket", "viewDistance": 36, "deathImpulseMultiplier": 3, "accuracyType": "MAX_TO_MIN", "maxAccuracyFactor": 4, "minAccuracy": -1, "attacksCountToChangeAccuracy": 4, )" MRV_ALL_SPECS
    "},"
    R"("MELEE": {"name": "melee", "viewDistance": 0, "deathImpulseMultiplier": 1, "accuracyType": "MAX_TO_MIN", "maxAccuracyFactor": 4, "minAccuracy": -1, "attacksCountToChangeAccuracy": 4, )" MRV_ALL_SPECS
    "},"
    R"("UNARMED": {"name": "unarmed", "viewDistance": 0, "deathImpulseMultiplier": 0.8, "accuracyType": "MAX_TO_MIN", "maxAccuracyFactor": 4, "minAccuracy": -1, "attacksCountToChangeAccuracy": 4, )" MRV_ALL_SPECS
    "},"
    R"("GRENADE": {"name": "grenade", "viewDistance": 0, "deathImpulseMultiplier": 3, "accuracyType": "MAX_TO_MIN", "maxAccuracyFactor": 4, "minAccuracy": -1, "attacksCountToChangeAccuracy": 4, )" MRV_ALL_SPECS
    "}"
    "}";

// A null `allowedSpecs` makes a weapon use its category's permissions; the bazooka brings its own
// and refuses fire-rate upgrades. The obrez names an attack type missing from the file above,
// which reads as none. Categories are given by their lower-case name, and an unknown one would
// make the whole file fail.
inline const char* const weaponsFile = R"({
  "PUNCH": {"id": 0, "name": "punch", "category": "unarmed", "attackType": "unarmed", "allowedSpecs": null},
  "GRENADE": {"id": 1, "name": "grenade", "category": "grenade", "attackType": "hand_grenade", "allowedSpecs": null},
  "TT": {"id": 20, "name": "tt", "category": "pistol", "attackType": null, "allowedSpecs": null},
  "BERETTA": {"id": 21, "name": "beretta", "category": "pistol", "attackType": null, "allowedSpecs": null},
  "SCORPION": {"id": 40, "name": "scorpion", "category": "pistol", "attackType": null, "allowedSpecs": null},
  "AK47": {"id": 50, "name": "ak47", "category": "rifle", "attackType": null, "allowedSpecs": null},
  "OBREZ": {"id": 30, "name": "obrez", "category": "shotgun", "attackType": "no_such_kind", "allowedSpecs": null},
  "BAZOOKA": {"id": 60, "name": "bazooka", "category": "rocket", "attackType": "rocket", "allowedSpecs": {"damageUpgradeAllow": true, "accuracyUpgradeAllow": true, "fireRateUpgradeAllow": false, "capacityUpgradeAllow": true}},
  "MACHETE": {"id": 100, "name": "machete", "category": "melee", "attackType": "melee", "allowedSpecs": null}
})";

/// A catalogue weapon record: the weapon's figures plus an id, its ordering keys and its price block.
inline Json weaponRecord(int id, int categoryId, int listIndex, const char* stats, int silver = 1000,
                         const char* discount = R"({"discountUnits": 0})") {
    // The figures come first and the common keys are written over them, so an id or list index
    // inside `stats` would be replaced by the argument.
    Json record = parse(stats);
    record["id"] = id;
    record["enabled"] = true;
    record["categoryId"] = categoryId;
    record["listIndex"] = listIndex;
    record["sellAllowed"] = true;
    // The discount text is the start of the price block and the prices are set after it, so it can
    // carry discount fields but not change a price. The beretta's 1500 with 20% off therefore
    // costs 1200.
    Json business = parse(discount);
    business["silverDaysForever"] = silver;
    business["goldDaysForever"] = 0;
    record["businessData"] = std::move(business);
    return record;
}

// Joins weapons made in code with the other tables from one literal. A fresh object is returned on
// every call, so a test may change or replace its catalogue without touching another's.
inline Json catalogueJson() {
    // Weapon ids match the weapons file. Missing figures are deliberate in part: the machete has
    // no magazine and no spread, and the pistols differ in whether they give a minimum accuracy.
    Json weapons = Json::array({
        weaponRecord(20, 1, 0, R"({"capacity": 8, "ammo": 48, "damage": 18, "bulletSpread": 6, "bulletsInShot": 1,
                                   "bulletsPerReload": 8, "reloadTime": 1300, "shotInterval": 300})"),
        weaponRecord(21, 1, 1, R"({"capacity": 15, "ammo": 75, "damage": 16, "bulletSpread": 6, "bulletsInShot": 1,
                                   "bulletsPerReload": 15, "minAccuracy": 2})",
                     1500, R"({"discountUnits": -1, "discountPercent": 0.2})"),
        weaponRecord(40, 1, 2, R"({"capacity": 20, "ammo": 100, "damage": 10, "bulletSpread": 9, "bulletsInShot": 1,
                                   "bulletsPerReload": 20})"),
        weaponRecord(50, 4, 0, R"({"capacity": 30, "ammo": 120, "damage": 30, "bulletSpread": 100, "bulletsInShot": 1,
                                   "bulletsPerReload": 30})"),
        weaponRecord(30, 3, 0, R"({"capacity": 2, "ammo": 30, "damage": 8, "bulletSpread": 40, "bulletsInShot": 6,
                                   "bulletsPerReload": 1})"),
        weaponRecord(60, 5, 0, R"({"capacity": 1, "ammo": 6, "damage": 90, "bulletSpread": 10, "bulletsInShot": 1,
                                   "bulletsPerReload": 1, "minExplosions": 4})"),
        weaponRecord(100, 8, 0, R"({"capacity": 0, "ammo": 0, "damage": 40, "bulletsInShot": 1})"),
    });
    // Several entries are edge cases. Skin 3 claims another type than the enumeration gives it,
    // skin 9999 is unknown to the enumeration, and skin 2002 is disabled with half its price off,
    // 800 to 400. Achievements 17 and 18 are two levels under one name, achievement 5 is disabled,
    // and mission 102 has rewards that are present but empty.
    const char* rest = R"({
      "result": "OK",
      "skins": [
        {"id": 1, "enabled": true, "businessData": {"silverDaysForever": 0}},
        {"id": 2, "enabled": true, "businessData": {"silverDaysForever": 500}},
        {"id": 3, "enabled": true, "type": 3, "businessData": {"silverDaysForever": 0, "goldDaysForever": 40}},
        {"id": 1001, "enabled": true, "businessData": {"silverDaysForever": 0}},
        {"id": 2001, "enabled": true, "businessData": {"silverDaysForever": 0}},
        {"id": 2002, "enabled": false, "businessData": {"silverDaysForever": 800, "discountUnits": -1, "discountPercent": 0.5}},
        {"id": 3001, "enabled": true, "businessData": {"silverDaysForever": 0}},
        {"id": 4001, "enabled": true, "businessData": {"silverDaysForever": 0}},
        {"id": 9999, "enabled": true, "businessData": {"silverDaysForever": 1}}
      ],
      "armors": [
        {"id": 1, "enabled": true, "armorPoints": 50, "minDefenceSkill": 0, "businessData": {"silverDaysForever": 600}},
        {"id": 2, "enabled": true, "armorPoints": 80, "minDefenceSkill": 3, "businessData": {"silverDaysForever": 1000}}
      ],
      "artifacts": [
        {"id": 14, "health": 2, "businessData": {"goldDaysForever": 60}},
        {"id": 3, "accuracy": 3, "businessData": {"goldDaysForever": 120}}
      ],
      "achievements": [
        {"id": 17, "name": "av_weapons", "level": 1, "targetValue": 7, "enabled": true},
        {"id": 18, "name": "av_weapons", "level": 2, "targetValue": 12, "enabled": true},
        {"id": 26, "name": "av_jumps_per_round", "targetValue": 3, "enabled": true, "clientTrusted": true},
        {"id": 5, "name": "av_off", "targetValue": 1, "enabled": false}
      ],
      "missions": [
        {"id": 101, "lowReward": {"silver": 100, "exp": 10}, "mediumReward": {"silver": 200, "gold": 1, "exp": 20, "skinId": 2},
         "highReward": {"silver": 300, "gold": 2, "exp": 30, "weaponId": 50}},
        {"id": 102, "lowReward": {}, "mediumReward": {}, "highReward": {}}
      ],
      "profiles": [{"id": 1, "mod": 2, "defaultProfile": true}, {"id": 2, "mod": 1, "defaultProfile": true}]
    })";
    Json data = parse(rest);
    // The weapons join last, under the key the catalogue reads them from; until then the literal
    // has no weapon table.
    data["weapons"] = std::move(weapons);
    return data;
}

// Both maps are for single player, and id 101 is also a mission id in the catalogue. The first has
// no type, the second is a "kill_all" map without bot groups.
inline const char* const singlePlayerMaps = R"([
  {"id": 100, "name": "tutorial", "resourceId": "tutorial"},
  {"id": 101, "name": "ship", "resourceId": "ship", "type": "kill_all"}
])";

/// The stored profile of a player who owns two pistols and a rifle, wears default skins and a worn armour.
inline const char* const profileRecord = R"({
  "id": 1, "maxHealth": 120, "maxArmor": 40, "level": 3, "exp": 150, "nextLevelExp": 300,
  "totalFrags": 12, "totalDeaths": 4, "totalWins": 2, "weaponId": 20, "weaponsSlots": 3, "skillPoints": 2,
  "skill": {"accuracy": 1, "defence": 0, "health": 3, "explosions": 0, "strength": 0, "luck": 0},
  "weapons": [
    {"weaponId": 20, "equipped": true, "kills": 3},
    {"weaponId": 40, "equipped": true},
    {"weaponId": 50, "rentForever": true, "fullDamage": 33, "extraDamageLevel": 1},
    {"weaponId": 1, "equipped": true},
    {"weaponId": 777, "equipped": true}
  ],
  "skins": [
    {"skinId": 1, "equipped": true}, {"skinId": 1001, "equipped": true}, {"skinId": 2001, "equipped": true},
    {"skinId": 3001, "equipped": true}, {"skinId": 4001, "equipped": true}
  ],
  "armors": [{"armorId": 1, "equipped": true, "currentArmorPoints": 40, "currentHealth": 0.8, "repairFee": 30}],
  "artifacts": [],
  "missions": [{"missionId": 101, "rewardReceived": 2}, {"missionId": 102, "rewardReceived": 1}]
})";

/// Fills the item enumerations from the fixture's files, and fills them again whenever another test has read
/// other files into any of them since: the weapons hold their categories and attack types by pointer, so the six
/// are read together, in the order the application reads them.
inline void populateEnumerationsOnce() {
    using Members =
        std::tuple<std::vector<const Skin*>, std::vector<const Armor*>, std::vector<const Artifact*>,
                   std::vector<const AttackType*>, std::vector<const WeaponCategory*>, std::vector<const Weapon*>>;
    // Takes the member addresses of all six registries. Reading files makes the registries hold
    // other members, so comparing addresses tells whose files are loaded without comparing any
    // content.
    auto current = [] {
        return Members{Skin::registry().members(),           Armor::registry().members(),
                       Artifact::registry().members(),       AttackType::all().members(),
                       WeaponCategory::registry().members(), Weapon::registry().members()};
    };
    // This is one variable for the whole program, even when several test files include the header,
    // because the function is inline. It is empty until the first fill.
    static std::optional<Members> ours;
    // All six lists must match. If just the skins were read anew elsewhere, the whole set is
    // filled again, since weapons point into the categories and attack types.
    if (ours && *ours == current()) return;
    // Another test read other files (the shipped ones): what only those hold is forgotten, not kept beside ours.
    forgetItemEnumerations();
    // Attack types and categories are passed before the weapons that look them up by name.
    populateItemEnumerations(parse(skinsFile), parse(armorsFile), parse(artifactsFile), parse(attackTypesFile),
                             parse(categoriesFile), parse(weaponsFile));
    // The snapshot is taken after the fill, as it must hold the new members; an earlier one would
    // differ on the next call and cause a refill every time.
    ours = current();
}

/// A model factory with the catalogue, building models as the app does; each fixture adds the maps it plays.
class CatalogueFixture : public ::testing::Test {
protected:
    // The enumerations come before the catalogue because its skin tables follow the Skin
    // enumeration: with no skins loaded, a skin record would have no slot to go to.
    void SetUp() override {
        populateEnumerationsOnce();
        // The factory is mapped into itself under a name, so that models can ask for it and build
        // further models.
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        catalogue->setData(std::make_shared<GameItemsSpecVo>(catalogueJson()));
        // One object stands behind both interfaces, so a change made through the first is seen by
        // whoever holds the read-only one.
        factory->mapObject<IGameItemsSpecModel>(catalogue);
        factory->mapObject<IGameItemsSpecModelImmutable>(catalogue);
    }
    // Drops the mappings after each test. The factory holds a mapping to itself, which would
    // otherwise keep it and the mapped models alive.
    void TearDown() override { factory->clear(); }

    template <typename T, typename... A>
    std::shared_ptr<T> build(A&&... args) {
        // The order matters: the model is constructed, then given its dependencies, and `init`
        // runs last so that it can use them. Calling `init` first would run it on a model without
        // its catalogue or clock.
        auto model = std::make_shared<T>(std::forward<A>(args)...);
        factory->injectDependencies(*model);
        model->init();
        return model;
    }

    // GoogleTest makes a new fixture object for each test, so factory and catalogue start empty
    // every time; just the enumerations carry over.
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<GameItemsSpecModel> catalogue = std::make_shared<GameItemsSpecModel>();
};

/// The catalogue's factory with the one-second clock, for the player's own models.
class PlayerFixture : public CatalogueFixture {
protected:
    // The base set-up has to run first, as it fills the catalogue that receives the maps below. A
    // test class with its own SetUp must call this one in the same way.
    void SetUp() override {
        CatalogueFixture::SetUp();
        // The models get the same timer object that the fixture keeps, so a test can reach the
        // clock its models listen to.
        factory->mapObject<GlobalTimer>(timer);
        // These maps are added to the model and not to the catalogue object, which is why they are
        // missing from catalogueJson.
        catalogue->populateSinglePlayerMapsMap(parse(singlePlayerMaps));
    }

    /// A profile built from the record completed from the catalogue, as every caller completes it.
    std::shared_ptr<ProfileModel> profile(Json record = parse(profileRecord)) {
        // The record is passed by value and completed in place, so the caller's JSON is unchanged.
        // The default record also lists weapons 1 and 777, which the catalogue does not have, so
        // the completion has to cope with unknown ids.
        PopulateUserUtils::populateWithMissingItems(&record, *catalogue);
        // The value object is const and shared, so it is built after the completion; later changes
        // to `record` are not meant to reach the model.
        return build<ProfileModel>(std::make_shared<const ProfileVo>(record));
    }

    /// Counts the messages a model sends, by type name.
    struct Recorder {
        // Keyed by the type's name as text, so two message types with the same name would be
        // counted together.
        std::map<std::string, int> counts;
        // Payloads of all recorded types in order of arrival. An entry does not say which type it
        // came with, so record a single type when that matters.
        std::vector<Value> data;
        // Reads a count without adding an entry, which the map's own operator would do. A type
        // that was not sent counts as 0, so a test can check for silence directly.
        int operator[](const std::string& name) const {
            auto it = counts.find(name);
            return it == counts.end() ? 0 : it->second;
        }
    };
    // The listeners keep a reference to `into` and are not removed here, so the recorder must live
    // for as long as the target may send. The message types are held by pointer and must be
    // lasting constants, not temporaries.
    void record(const MessageDispatcher& target, std::initializer_list<const MessageType*> types, Recorder& into) {
        for (const MessageType* type : types)
            target.addMessageListener(*type, [&into, type](IMessage& m) {
                // The name is copied into a string because the key must outlast the call.
                ++into.counts[std::string(type->name())];
                into.data.push_back(m.data());
            });
    }

    // Created with the fixture, before SetUp runs, so it is ready when the mapping is made.
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
};

} // namespace mrv::testing_player
