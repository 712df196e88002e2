#pragma once
// The static catalogue: the item catalogue object and the map records, one table for the multiplayer modes and
// one for the single-player mode. It answers every lookup of an item, achievement, mission, profile, map, map
// item point or flag by id and mode. Lookups of items that must exist throw; those whose absence callers expect
// answer null.

#include "core/mvc/model/Model.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecVo.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"

#include <memory>
#include <vector>

namespace mrv {

class Mod;
class SkinType;

struct GameItemsSpecModelMessage {
    static constexpr MessageType POPULATED{"POPULATED"};
};

using MapSpecMap = std::map<int, std::shared_ptr<MapSpecVo>>;

class GameItemsSpecModel final : public AbstractModel {
public:
    // Read-only side.
    std::shared_ptr<ItemSpecVo> getFlagBlueSpec(const MapSpecVo& mapSpec) const { return mapSpec.flagSpecBlue(); }
    std::shared_ptr<ItemSpecVo> getFlagRedSpec(const MapSpecVo& mapSpec) const { return mapSpec.flagSpecRed(); }
    /// Throws std::out_of_range "Item spec not found for id: <map>, for point id: <point>".
    std::shared_ptr<ItemSpecVo> getItemSpecByMapPointId(const MapSpecVo& mapSpec, int pointId, const Mod& mod) const;
    std::shared_ptr<InteractiveObjectSpecVo> getInteractiveObjectSpecByMapPointId(const MapSpecVo& mapSpec,
                                                                                  int pointId) const;
    /// Null (with a debug line) when the mode's table lacks the map.
    std::shared_ptr<MapSpecVo> getMapSpecById(int mapId, const Mod& mod) const;
    /// Throws std::out_of_range "Weapon spec not found for id: <id>".
    std::shared_ptr<WeaponSpecVo> getWeaponSpecById(int weaponId) const;
    std::shared_ptr<ArmorSpecVo> getArmorSpecById(int armorId) const;
    std::shared_ptr<ArtifactSpecVo> getArtifactSpecById(int artifactId) const;
    /// Null (with a debug line) when missing.
    std::shared_ptr<AchievementSpecVo> getAchievementSpecById(int achievementId) const;
    std::shared_ptr<MissionSpecVo> getMissionSpecById(int missionId) const;
    const SpecMap<AchievementSpecVo>& getAchievementMap() const;
    /// Throws std::out_of_range "Profile spec not found for id: <id>".
    std::shared_ptr<ProfileSpecVo> getProfileSpecById(int profileId) const;
    /// Throws std::out_of_range "Default profile spec not found for mod: <mode>".
    std::shared_ptr<ProfileSpecVo> getDefaultProfile(const Mod& mod) const;
    const MapSpecMap& getMapMap(const Mod& mod) const;
    /// In the slot's table, or the first of the five that holds it; throws "Skin spec not found for id: <id>".
    std::shared_ptr<SkinSpecVo> getSkinSpecById(int skinId, const SkinType* skinType = nullptr) const;
    const SpecMap<SkinSpecVo>& getSkinMap(const SkinType& skinType) const;
    const SpecMap<WeaponSpecVo>& getWeaponMap() const;
    const SpecMap<ArmorSpecVo>& getArmorMap() const;
    const SpecMap<ArtifactSpecVo>& getArtifactMap() const;
    const SpecMap<MissionSpecVo>& getMissionMap() const;
    const std::vector<std::shared_ptr<SkinSpecVo>>& skinList() const;
    /// The multiplayer maps by ascending list index.
    const std::vector<std::shared_ptr<MapSpecVo>>& multiPlayerMapList() const { return multiPlayerMapList_; }
    /// The current catalogue object; null before the first `setData`.
    const std::shared_ptr<const GameItemsSpecVo>& data() const { return data_; }

    // Writable side.
    /// Replaces the catalogue object and sends POPULATED.
    GameItemsSpecModel& setData(std::shared_ptr<const GameItemsSpecVo> value);
    /// Adds or replaces maps by id; maps of earlier fills that the list lacks stay.
    GameItemsSpecModel& populateMultiPlayerMapsMap(const Json& list);
    GameItemsSpecModel& populateSinglePlayerMapsMap(const Json& list);

private:
    const GameItemsSpecVo& catalogue() const;

    std::shared_ptr<const GameItemsSpecVo> data_;
    MapSpecMap multiPlayerMaps_;
    MapSpecMap singlePlayerMaps_;
    std::vector<std::shared_ptr<MapSpecVo>> multiPlayerMapList_;
};

using IGameItemsSpecModel = GameItemsSpecModel;
using IGameItemsSpecModelImmutable = const GameItemsSpecModel;

} // namespace mrv
