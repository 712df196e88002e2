/*
 * Turns a profile's JSON into typed records, with all the parsing done in the constructors.
 * ProfileVo reads its own totals, then builds a nested record for each mission, item and skin and
 * one for the skills. Item records first let their shared base read the ownership flags, then add
 * their own fields. Weapons, armours, artifacts and skins whose id has no catalogue entry are
 * dropped on the way in, so the lists can be shorter than the JSON arrays.
 */
#include "game/models/profile/ProfileRecords.hpp"

#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"

namespace mrv {

namespace {

/// Appends a record per entry whose id the test keeps.
template <typename T, typename Keep>
void readList(const Json& list, RecordList<T>& out, Keep keep) {
    // A value that is not an array leaves the list empty instead of failing the whole profile.
    if (!list.is_array()) return;
    for (const Json& entry : list) {
        // The record is built before the test because the test needs the parsed id. Order is kept
        // and repeated ids are not merged.
        auto record = std::make_shared<const T>(entry);
        if (keep(*record)) out.push_back(std::move(record));
    }
}

} // namespace

ProfileBusinessDataItemVo::ProfileBusinessDataItemVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    isEquipped_ = r.boolean("equipped");
    // Equipped implies owned for good: equipped true with rentForever false still gives true here.
    // isEquipped_ must therefore be read first.
    isRentedForever_ = isEquipped_ || r.boolean("rentForever");
    rentDaysLeft_ = r.int32("rentDuration");
}

ProfileWeaponVo::ProfileWeaponVo(Json json)
    : ProfileBusinessDataItemVo(std::move(json)) {
    // The json parameter was moved into the base above, so the fields have to come through
    // reader().
    const JsonReader r = reader();
    id_ = r.int32("weaponId");
    level_ = r.int32("level");
    upgradePoints_ = r.int32("upgradePoints");
    kills_ = r.int32("kills");
    damageLevel_ = r.int32("extraDamageLevel");
    spreadLevel_ = r.int32("extraBulletSpreadLevel");
    shotIntervalLevel_ = r.int32("extraShotIntervalLevel");
    ammoLevel_ = r.int32("extraAmmoLevel");
    fullDamage_ = r.int32("fullDamage");
    fullSpread_ = r.int32("fullBulletSpread");
    fullShotInterval_ = r.int32("fullShotInterval");
    fullAmmo_ = r.int32("fullAmmo");
    fullReloadTime_ = r.int32("fullReloadTime");
    unlockedTimePassed_ = r.num("unlockedTimePassed");
}

ProfileArmorVo::ProfileArmorVo(Json json)
    : ProfileBusinessDataItemVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("armorId");
    currentArmorPoints_ = r.int32("currentArmorPoints");
    // Without a currentHealth entry the armour counts as 1.0, not 0.
    currentHealth_ = r.num("currentHealth", 1.0);
    currentSilverSellPrice_ = r.num("sellSilverPrice");
    currentGoldSellPrice_ = r.num("sellGoldPrice");
    repairFee_ = r.int32("repairFee");
}

ProfileArtifactVo::ProfileArtifactVo(Json json)
    : ProfileBusinessDataItemVo(std::move(json))
    , id_(reader().int32("artifactId")) {}

ProfileSkinVo::ProfileSkinVo(Json json)
    : ProfileBusinessDataItemVo(std::move(json))
    , id_(reader().int32("skinId")) {}

SkillsVo::SkillsVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    accuracy_ = r.int32("accuracy");
    defence_ = r.int32("defence");
    health_ = r.int32("health");
    explosions_ = r.int32("explosions");
    strength_ = r.int32("strength");
    luck_ = r.int32("luck");
}

ProfileMissionVo::ProfileMissionVo(Json json)
    : AbstractVo(std::move(json))
    , id_(reader().int32("missionId"))
    , rewardReceived_(&MissionRewardType::fromId(reader().int32("rewardReceived"))) {}

ProfileVo::ProfileVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    id_ = r.int32("id");
    maxHealth_ = r.int32("maxHealth");
    maxArmor_ = r.int32("maxArmor");
    level_ = r.int32("level");
    exp_ = r.int32("exp");
    nextLevelExp_ = r.int32("nextLevelExp");
    totalFrags_ = r.int32("totalFrags");
    totalDeaths_ = r.int32("totalDeaths");
    totalWins_ = r.int32("totalWins");
    selectedWeaponId_ = r.int32("weaponId");
    weaponSlotsCount_ = r.int32("weaponsSlots");

    // Missions are all kept; the item lists below pass a catalogue lookup first.
    readList(r.at("missions"), missions_, [](const ProfileMissionVo&) { return true; });
    readList(r.at("weapons"), weapons_, [](const ProfileWeaponVo& w) { return Weapon::fromId(w.id()) != nullptr; });
    readList(r.at("armors"), armors_, [](const ProfileArmorVo& a) { return Armor::fromId(a.id()) != nullptr; });
    readList(r.at("artifacts"), artifacts_,
             [](const ProfileArtifactVo& a) { return Artifact::fromId(a.id()) != nullptr; });
    // Each skin is read once and goes to the slot of its kind, in the order the list gives.
    const auto slots = SkinType::all();
    if (const Json& skins = r.at("skins"); skins.is_array())
        for (const Json& entry : skins) {
            auto record = std::make_shared<const ProfileSkinVo>(entry);
            const Skin* skin = Skin::fromId(record->id());
            if (!skin) continue;
            // The index in SkinType::all() is also the index in skins_: a skin whose type equals
            // slots[2] lands in skins_[2]. Both must keep the same order.
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (skin->skinType() == slots[i]) skins_[i].push_back(record);
        }
    skillPoints_ = r.int32("skillPoints");
    // Anything but an object is replaced by an empty one, so skills_ is always set.
    skills_ = std::make_shared<const SkillsVo>(r.at("skill").is_object() ? r.at("skill") : Json::object());
}

} // namespace mrv
