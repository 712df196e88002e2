#pragma once
// One map of "maps.json" or "offline_maps.json": the level to load, respawn points, item points per mode,
// interactive objects, level parts switched off, start-up commands and, for missions, the kind, lives and bot
// waves.

#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/map/MapCommandVo.hpp"

namespace mrv {

class MissionType;

using ItemSpecMap = std::map<int, std::shared_ptr<ItemSpecVo>>;
using InteractiveObjectSpecMap = std::map<int, std::shared_ptr<InteractiveObjectSpecVo>>;
using RespawnSpecList = std::vector<std::shared_ptr<RespawnSpecVo>>;

class MapSpecVo final : public AbstractVo {
public:
    /// Throws on an item point of an unknown type, on a bot group without an id and on an initial command whose
    /// guard alias is not registered.
    explicit MapSpecVo(Json json);

    /// The first group whose spawn-index range holds the index, else the first group; null without groups.
    MapBotSpecVo* getBotSpecByIndex(int index);
    /// The same by seconds passed.
    MapBotSpecVo* getBotSpecByTimePassed(int timeSec);

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    const ItemSpecMap& mapItemsArenaMap() const { return arenaItems_; }
    const ItemSpecMap& mapItemsSlayerMap() const { return slayerItems_; }
    const ItemSpecMap& mapItemsSingleMap() const { return singleItems_; }
    int maxUsersDM() const { return maxUsersDM_; }
    int maxUsersTDM() const { return maxUsersTDM_; }
    bool skinDisabled() const { return skinDisabled_; }
    /// The map commands run when the level starts, read with the catalogue; empty when there are none.
    const MapCommandVoList& initialCommandList() const { return initialCommands_; }
    bool includeIntoList() const { return includeIntoList_; }
    const std::optional<std::string>& extensionClassAlias() const { return extensionClassAlias_; }
    const std::optional<std::string>& serverExtensionClassAlias() const { return serverExtensionClassAlias_; }
    int maxBotsOnMap() const { return maxBotsOnMap_; }
    int botRespawnIntervalSec() const { return botRespawnIntervalSec_; }
    /// The bot groups in order, or null when the map has none.
    std::vector<MapBotSpecVo>* botList() { return bots_ ? &*bots_ : nullptr; }
    const std::vector<MapBotSpecVo>* botList() const { return bots_ ? &*bots_ : nullptr; }
    int totalBots() const { return totalBots_; }
    int playerLives() const { return playerLives_; }
    int totalTime() const { return totalTime_; }
    /// Null for maps that are not missions.
    const MissionType* missionType() const { return missionType_; }
    const InteractiveObjectSpecMap& interactiveObjectMap() const { return interactiveObjects_; }
    const RespawnSpecList& respawnPointList() const { return respawnPoints_; }
    const RespawnSpecList& respawnPointRedList() const { return respawnRed_; }
    const RespawnSpecList& respawnPointBlueList() const { return respawnBlue_; }
    bool isDisabledInteractiveObject(const std::string& id) const;
    const std::vector<std::string>& disableGroundShapeIdList() const { return disabledGroundShapes_; }
    const std::optional<std::string>& botsUseSpecificRoute() const { return botsUseSpecificRoute_; }
    const std::string& resourceId() const { return resourceId_; }
    int chapterId() const { return chapterId_; }
    const std::optional<std::string>& bgResourcePath() const { return bgResourcePath_; }
    int totalObjects() const { return totalObjects_; }
    int listIndex() const { return listIndex_; }
    int minLevel() const { return minLevel_; }
    const std::shared_ptr<RespawnSpecVo>& flagRespawnPointBlue() const { return flagPointBlue_; }
    const std::shared_ptr<RespawnSpecVo>& flagRespawnPointRed() const { return flagPointRed_; }
    const std::shared_ptr<ItemSpecVo>& flagSpecRed() const { return flagSpecRed_; }
    const std::shared_ptr<ItemSpecVo>& flagSpecBlue() const { return flagSpecBlue_; }

private:
    int id_, listIndex_, minLevel_ = 0;
    std::string resourceId_;
    std::optional<std::string> bgResourcePath_;
    int chapterId_;
    std::string name_;
    int maxUsersDM_, maxUsersTDM_;
    bool skinDisabled_;
    std::optional<std::string> extensionClassAlias_, serverExtensionClassAlias_;
    bool includeIntoList_ = true;
    RespawnSpecList respawnPoints_, respawnBlue_, respawnRed_;
    std::shared_ptr<RespawnSpecVo> flagPointBlue_, flagPointRed_;
    std::shared_ptr<ItemSpecVo> flagSpecBlue_, flagSpecRed_;
    MapCommandVoList initialCommands_;
    ItemSpecMap arenaItems_, slayerItems_, singleItems_;
    std::vector<std::string> disabledGroundShapes_;
    std::optional<std::string> botsUseSpecificRoute_;
    std::vector<std::string> disabledInteractiveObjects_;
    const MissionType* missionType_ = nullptr;
    InteractiveObjectSpecMap interactiveObjects_;
    int maxBotsOnMap_, botRespawnIntervalSec_, playerLives_;
    std::optional<std::vector<MapBotSpecVo>> bots_;
    int totalBots_ = 0, totalTime_ = 0, totalObjects_ = 0;
};

} // namespace mrv
