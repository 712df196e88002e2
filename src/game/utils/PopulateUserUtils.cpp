#include "game/utils/PopulateUserUtils.hpp"

#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "platform/data/Numbers.hpp"

namespace mrv {

namespace {

/// The list under the key, made an empty list when it is absent, null or no list.
Json& listOf(Json& record, const char* key) {
    Json& list = record[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

bool present(const Json& list, const char* idKey, int id) {
    for (const Json& entry : list) {
        const Json& value = JsonReader(entry).at(idKey);
        if (value.is_number() && toInt32(value.get<double>()) == id) return true;
    }
    return false;
}

template <typename Table>
void appendMissing(Json& list, const char* idKey, const Table& table) {
    for (const auto& [id, spec] : table)
        if (!present(list, idKey, id)) list.push_back(Json{{idKey, id}});
}

void markEquipped(Json& list) {
    for (Json& entry : list)
        if (entry.is_object()) entry["equipped"] = true;
}

} // namespace

void PopulateUserUtils::populateWithAchievements(Json& user, const GameItemsSpecModel& catalogue) {
    if (!user.is_object()) return;
    Json& list = listOf(user, "achievements");
    appendMissing(list, "achievementId", catalogue.getAchievementMap());
}

Json* PopulateUserUtils::populateWithMissingItems(Json* profile, const GameItemsSpecModel& catalogue,
                                                  bool markExistingAsEquipped) {
    if (!profile || !profile->is_object()) return profile;
    // Members of an ordered object live in one vector, so every list is made before any is held by reference.
    for (const char* key : {"weapons", "skins", "armors", "artifacts", "missions"})
        listOf(*profile, key);
    Json& weapons = (*profile)["weapons"];
    Json& skins = (*profile)["skins"];
    Json& armors = (*profile)["armors"];
    Json& artifacts = (*profile)["artifacts"];
    Json& missions = (*profile)["missions"];

    for (const auto& [id, spec] : catalogue.getMissionMap())
        if (!present(missions, "missionId", id)) missions.push_back(Json{{"missionId", id}, {"rewardReceived", 0}});

    if (markExistingAsEquipped) markEquipped(weapons);
    appendMissing(weapons, "weaponId", catalogue.getWeaponMap());

    if (markExistingAsEquipped) markEquipped(skins);
    for (const auto& spec : catalogue.skinList())
        if (!present(skins, "skinId", spec->id())) skins.push_back(Json{{"skinId", spec->id()}});

    if (markExistingAsEquipped) markEquipped(armors);
    appendMissing(armors, "armorId", catalogue.getArmorMap());

    appendMissing(artifacts, "artifactId", catalogue.getArtifactMap());
    return profile;
}

} // namespace mrv
