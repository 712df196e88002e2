/*
 * Answers lookups from two independent sources: the catalogue object handed to setData, and the
 * map tables that the populate methods fill from JSON. Catalogue lookups throw until setData has
 * run, while map lookups work without it. Only setData sends a message; filling the maps is
 * silent. Records are handed out as shared pointers and so outlive a replacement, but references
 * to the catalogue's tables last only as long as the catalogue object they came from.
 */
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <stdexcept>

namespace mrv {

namespace {

template <typename T>
std::shared_ptr<T> find(const SpecMap<T>& table, int id) {
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

void fill(const Json& list, MapSpecMap& table) {
    if (!list.is_array()) return;
    // Every map is read before any replaces one, so a bad list leaves the table as it was.
    std::vector<std::shared_ptr<MapSpecVo>> read;
    for (const Json& entry : list)
        read.push_back(std::make_shared<MapSpecVo>(entry));
    // A repeated id keeps its last record. Maps are replaced whole, so a holder of an earlier
    // pointer goes on reading the old map.
    for (auto& map : read)
        table[map->id()] = std::move(map);
}

} // namespace

// std::out_of_range derives from std::logic_error, so a handler for the former does not catch
// this, while one for the latter also catches failed id lookups.
const GameItemsSpecVo& GameItemsSpecModel::catalogue() const {
    if (!data_) throw std::logic_error("The item catalogue is asked for before it was read");
    return *data_;
}

std::shared_ptr<ItemSpecVo> GameItemsSpecModel::getItemSpecByMapPointId(const MapSpecVo& mapSpec, int pointId,
                                                                        const Mod& mod) const {
    // The same point id can give different items by mode; a mode that is neither arena nor career
    // reads the single-player table.
    const ItemSpecMap& table = mod.isArena()    ? mapSpec.mapItemsArenaMap()
                               : mod.isCareer() ? mapSpec.mapItemsSlayerMap()
                                                : mapSpec.mapItemsSingleMap();
    auto it = table.find(pointId);
    if (it == table.end())
        throw std::out_of_range("Item spec not found for id: " + std::to_string(mapSpec.id()) +
                                ", for point id: " + std::to_string(pointId));
    return it->second;
}

std::shared_ptr<InteractiveObjectSpecVo>
GameItemsSpecModel::getInteractiveObjectSpecByMapPointId(const MapSpecVo& mapSpec, int pointId) const {
    auto it = mapSpec.interactiveObjectMap().find(pointId);
    return it == mapSpec.interactiveObjectMap().end() ? nullptr : it->second;
}

std::shared_ptr<MapSpecVo> GameItemsSpecModel::getMapSpecById(int mapId, const Mod& mod) const {
    const MapSpecMap& table = getMapMap(mod);
    auto it = table.find(mapId);
    if (it != table.end()) return it->second;
    logd("GameItemsSpecModel", "Map spec not found for id: {}", mapId);
    return nullptr;
}

std::shared_ptr<WeaponSpecVo> GameItemsSpecModel::getWeaponSpecById(int weaponId) const {
    if (auto spec = find(catalogue().weaponMap(), weaponId)) return spec;
    throw std::out_of_range("Weapon spec not found for id: " + std::to_string(weaponId));
}

// Null for an unknown id, where a weapon or profile would throw; asking before the catalogue is
// set still throws.
std::shared_ptr<ArmorSpecVo> GameItemsSpecModel::getArmorSpecById(int armorId) const {
    return find(catalogue().armorMap(), armorId);
}

std::shared_ptr<ArtifactSpecVo> GameItemsSpecModel::getArtifactSpecById(int artifactId) const {
    return find(catalogue().artifactMap(), artifactId);
}

std::shared_ptr<AchievementSpecVo> GameItemsSpecModel::getAchievementSpecById(int achievementId) const {
    auto spec = find(catalogue().achievementMap(), achievementId);
    if (!spec) logd("GameItemsSpecModel", "Achievement spec not found for id: {}", achievementId);
    return spec;
}

std::shared_ptr<MissionSpecVo> GameItemsSpecModel::getMissionSpecById(int missionId) const {
    return find(catalogue().missionMap(), missionId);
}

const SpecMap<AchievementSpecVo>& GameItemsSpecModel::getAchievementMap() const { return catalogue().achievementMap(); }

std::shared_ptr<ProfileSpecVo> GameItemsSpecModel::getProfileSpecById(int profileId) const {
    if (auto spec = find(catalogue().profileMap(), profileId)) return spec;
    throw std::out_of_range("Profile spec not found for id: " + std::to_string(profileId));
}

// Modes are compared by address, which works because records keep the address of the object
// Mod::fromId refers to. The table is walked by ascending id, so of two defaults for one mode, say
// ids 4 and 9, the 4 is returned.
std::shared_ptr<ProfileSpecVo> GameItemsSpecModel::getDefaultProfile(const Mod& mod) const {
    for (const auto& [id, spec] : catalogue().profileMap())
        if (&spec->mod() == &mod && spec->isDefault()) return spec;
    throw std::out_of_range("Default profile spec not found for mod: " + mod.toString());
}

const MapSpecMap& GameItemsSpecModel::getMapMap(const Mod& mod) const {
    return mod.isSingle() ? singlePlayerMaps_ : multiPlayerMaps_;
}

// With a slot given, only that table is searched, so a skin of another slot counts as missing. The
// tables hold just the skins the enumeration places, so a skin listed in skinList() can still
// throw here.
std::shared_ptr<SkinSpecVo> GameItemsSpecModel::getSkinSpecById(int skinId, const SkinType* skinType) const {
    if (skinType) {
        if (auto spec = find(catalogue().skinMap(*skinType), skinId)) return spec;
    } else {
        for (const SkinType* slot : SkinType::all())
            if (auto spec = find(catalogue().skinMap(*slot), skinId)) return spec;
    }
    throw std::out_of_range("Skin spec not found for id: " + std::to_string(skinId));
}

const SpecMap<SkinSpecVo>& GameItemsSpecModel::getSkinMap(const SkinType& skinType) const {
    return catalogue().skinMap(skinType);
}
const SpecMap<WeaponSpecVo>& GameItemsSpecModel::getWeaponMap() const { return catalogue().weaponMap(); }
const SpecMap<ArmorSpecVo>& GameItemsSpecModel::getArmorMap() const { return catalogue().armorMap(); }
const SpecMap<ArtifactSpecVo>& GameItemsSpecModel::getArtifactMap() const { return catalogue().artifactMap(); }
const SpecMap<MissionSpecVo>& GameItemsSpecModel::getMissionMap() const { return catalogue().missionMap(); }
const std::vector<std::shared_ptr<SkinSpecVo>>& GameItemsSpecModel::skinList() const { return catalogue().skinList(); }

GameItemsSpecModel& GameItemsSpecModel::setData(std::shared_ptr<const GameItemsSpecVo> value) {
    data_ = std::move(value);
    notify(GameItemsSpecModelMessage::POPULATED);
    return *this;
}

GameItemsSpecModel& GameItemsSpecModel::populateMultiPlayerMapsMap(const Json& list) {
    fill(list, multiPlayerMaps_);
    // Rebuilt from the whole table, not just this list, so maps of earlier fills stay listed. If
    // fill throws, this is not reached and list and table still agree.
    multiPlayerMapList_.clear();
    for (const auto& [id, map] : multiPlayerMaps_)
        multiPlayerMapList_.push_back(map);
    // The table yields ascending ids and the sort is stable, so equal indexes stay in id order:
    // ids 3, 7 and 9 with indexes 2, 1 and 2 come out as 7, 3, 9.
    std::stable_sort(multiPlayerMapList_.begin(), multiPlayerMapList_.end(),
                     [](const auto& a, const auto& b) { return a->listIndex() < b->listIndex(); });
    return *this;
}

GameItemsSpecModel& GameItemsSpecModel::populateSinglePlayerMapsMap(const Json& list) {
    fill(list, singlePlayerMaps_);
    return *this;
}

} // namespace mrv
