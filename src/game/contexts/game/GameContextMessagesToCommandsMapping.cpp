#include "game/contexts/game/GameContextMessagesToCommandsMapping.hpp"

#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"
#include "game/commands/game/interactive/AddInteractiveObjectToSpaceCommand.hpp"
#include "game/commands/game/map/MapScriptCommands.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"

namespace mrv {

void GameContextMessagesToCommandsMapping::mapBeforeContextReadyCommands() {}

void GameContextMessagesToCommandsMapping::mapOnlineModMessages() {}

void GameContextMessagesToCommandsMapping::mapAfterContextReadyCommands() {
    // World and frame.
    map<AddInteractiveObjectToSpaceCommand>(RoomInteractiveObjectModelMessage::RESPAWN_TIMEOUT_COMPLETE);

    // Cinematics.
    map<LockAppCommand>(CinematicModelMessage::START, Json{{"silent", true}});
    map<ExecuteCinematicOnCompleteCommandListCommand>(CinematicModelMessage::COMPLETE, {}, false);

    // Level extension.
    map<ExecuteLevelExtensionCommand>(LevelExtensionMessage::EXECUTE_COMMAND);
}

} // namespace mrv
