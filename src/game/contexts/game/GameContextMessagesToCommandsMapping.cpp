#include "game/contexts/game/GameContextMessagesToCommandsMapping.hpp"

#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"
#include "game/commands/game/cinematic/CinematicCommands.hpp"
#include "game/commands/game/interactive/AddInteractiveObjectToSpaceCommand.hpp"
#include "game/commands/game/map/MapScriptCommands.hpp"
#include "game/commands/game/physics/WorldStepCommands.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/mediators/world/CinematicView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"

namespace mrv {

void GameContextMessagesToCommandsMapping::mapBeforeContextReadyCommands() {}

void GameContextMessagesToCommandsMapping::mapOnlineModMessages() {}

void GameContextMessagesToCommandsMapping::mapAfterContextReadyCommands() {
    // World and frame.
    map<UpdateWorldCommand>(WorldViewMessage::UPDATE_WORLD);
    map<RemoveExplosiveFromSpaceCommand>(ExplosiveMessage::READY_TO_EXPLODE);
    map<ExecutePlayerLevelConfigCommand>(PlayerDyingMessage::IS_DEAD_CHANGED);
    map<AddInteractiveObjectToSpaceCommand>(RoomInteractiveObjectModelMessage::RESPAWN_TIMEOUT_COMPLETE);

    // Cinematics.
    map<LockAppCommand>(CinematicModelMessage::START, Json{{"silent", true}});
    map<ExecuteCinematicOnCompleteCommandListCommand>(CinematicModelMessage::COMPLETE, {}, false);
    map<GotoNextCinematicPointCommand>(CinematicViewMessage::POINT_REACHED);

    // Level extension.
    map<ExecuteLevelExtensionCommand>(LevelExtensionMessage::EXECUTE_COMMAND);
}

} // namespace mrv
