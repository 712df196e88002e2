#include "game/commands/game/map/MapScriptCommands.hpp"

#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/room/WorldRoomModel.hpp"

namespace mrv {

const MapCommandVoList* ExecuteMapInitialCommandsCommand::getCommandList() {
    const MapSpecVo* spec = worldRoomModel->mapSpec().get();
    if (!spec || spec->initialCommandList().empty()) return nullptr;
    list_ = MapCommandVo::listFrom(Json(spec->initialCommandList()));
    return &list_;
}

const MapCommandVoList* ExecutePlayerLevelConfigCommand::getCommandList() {
    if (!mapCommandList->is_array()) return nullptr;
    list_ = MapCommandVo::listFrom(*mapCommandList);
    return &list_;
}

const MapCommandVoList* ExecuteCinematicOnCompleteCommandListCommand::getCommandList() {
    return &cinematicModel->onCompleteCommandList();
}

} // namespace mrv
