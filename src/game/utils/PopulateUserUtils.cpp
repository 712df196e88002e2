#include "game/utils/PopulateUserUtils.hpp"

#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "platform/data/Numbers.hpp"

#include <unordered_set>

namespace mrv {

namespace {

/// The list under the key, made an empty list when it is absent, null or no list.
Json& listOf(Json& record, const char* key) {
    Json& list = record[key];
    if (!list.is_array()) list = Json::array();
    return list;
}

/// The ids that the entries of the list hold under the key, as the entries name them.
std::unordered_set<int> idsIn(const Json& list, const char* idKey) {
    std::unordered_set<int> ids;
    for (const Json& entry : list) {
        const Json& value = JsonReader(entry).at(idKey);
        if (value.is_number()) ids.insert(toInt32(value.get<double>()));
    }
    return ids;
}

template <typename Table>
void appendMissing(Json& list, const char* idKey, const Table& table) {
    std::unordered_set<int> ids = idsIn(list, idKey);
    for (const auto& [id, spec] : table)
        if (ids.insert(id).second) list.push_back(Json{{idKey, id}});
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

    std::unordered_set<int> missionIds = idsIn(missions, "missionId");
    for (const auto& [id, spec] : catalogue.getMissionMap())
        if (missionIds.insert(id).second) missions.push_back(Json{{"missionId", id}, {"rewardReceived", 0}});

    if (markExistingAsEquipped) markEquipped(weapons);
    appendMissing(weapons, "weaponId", catalogue.getWeaponMap());

    if (markExistingAsEquipped) markEquipped(skins);
    std::unordered_set<int> skinIds = idsIn(skins, "skinId");
    for (const auto& spec : catalogue.skinList())
        if (skinIds.insert(spec->id()).second) skins.push_back(Json{{"skinId", spec->id()}});

    if (markExistingAsEquipped) markEquipped(armors);
    appendMissing(armors, "armorId", catalogue.getArmorMap());

    appendMissing(artifacts, "artifactId", catalogue.getArtifactMap());
    return profile;
}

} // namespace mrv
