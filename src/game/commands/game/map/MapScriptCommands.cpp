/*
 * Picks the list a delayed run works through: the map spec's own, one parsed from the run's data,
 * or the cinematic model's.
 */
#include "game/commands/game/map/MapScriptCommands.hpp"

#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/WorldRoomModel.hpp"

namespace mrv {

std::shared_ptr<const MapCommandVoList> ExecuteMapInitialCommandsCommand::getCommandList() {
    const std::shared_ptr<MapSpecVo>& spec = worldRoomModel->mapSpec();
    if (!spec || spec->initialCommandList().empty()) return nullptr;
    // Shares the spec's ownership, so the list stays valid while a run holds it.
    return {spec, &spec->initialCommandList()};
}

std::shared_ptr<const MapCommandVoList> ExecutePlayerLevelConfigCommand::getCommandList() {
    if (!mapCommandList->is_array()) return nullptr;
    // Equal JSON reuses the parsed records; a different list gets a new object, leaving earlier
    // holders theirs.
    if (!list_ || *mapCommandList != readFrom_) {
        list_ = std::make_shared<const MapCommandVoList>(MapCommandVo::listFrom(*mapCommandList));
        readFrom_ = *mapCommandList;
    }
    return list_;
}

std::shared_ptr<const MapCommandVoList> ExecuteCinematicOnCompleteCommandListCommand::getCommandList() {
    return cinematicModel->onCompleteCommandList();
}

} // namespace mrv
