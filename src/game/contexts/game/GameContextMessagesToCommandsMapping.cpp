#include "game/contexts/game/GameContextMessagesToCommandsMapping.hpp"

#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"
#include "game/commands/game/events/GameEventRows.hpp"
#include "game/commands/game/interactive/AddInteractiveObjectToSpaceCommand.hpp"
#include "game/commands/game/map/MapScriptCommands.hpp"
#include "game/commands/game/physics/WorldStepCommands.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"

namespace mrv {

void GameContextMessagesToCommandsMapping::mapBeforeContextReadyCommands() { mapGameEventRowsBeforeReady(cm()); }

void GameContextMessagesToCommandsMapping::mapOnlineModMessages() { mapGameEventRowsOnline(cm()); }

void GameContextMessagesToCommandsMapping::mapAfterContextReadyCommands() {
    // Server answers: the game-event handlers behind their response guards.
    mapGameEventRowsAfterReady(cm());

    // World and frame.
    map<UpdateWorldCommand>(WorldViewMessage::UPDATE_WORLD);
    map<RemoveExplosiveFromSpaceCommand>(ExplosiveMessage::READY_TO_EXPLODE);
    map<ExecutePlayerLevelConfigCommand>(PlayerDyingMessage::IS_DEAD_CHANGED);
    map<AddInteractiveObjectToSpaceCommand>(RoomInteractiveObjectModelMessage::RESPAWN_TIMEOUT_COMPLETE);

    // Cinematics.
    map<LockAppCommand>(CinematicModelMessage::START, Json{{"silent", true}});
    map<ExecuteCinematicOnCompleteCommandListCommand>(CinematicModelMessage::COMPLETE, {}, false);

    // Level extension.
    map<ExecuteLevelExtensionCommand>(LevelExtensionMessage::EXECUTE_COMMAND);
}

} // namespace mrv
