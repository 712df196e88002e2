#include "game/contexts/game/GameContextMessagesToCommandsMapping.hpp"

#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"
#include "game/commands/game/cinematic/CinematicCommands.hpp"
#include "game/commands/game/events/GameEventRows.hpp"
#include "game/commands/game/events/RosterEventCommands.hpp"
#include "game/commands/game/events/RoundEventCommands.hpp"
#include "game/commands/game/interactive/AddInteractiveObjectToSpaceCommand.hpp"
#include "game/commands/game/interactive/HandleInteractiveObjectEventCommand.hpp"
#include "game/commands/game/map/MapScriptCommands.hpp"
#include "game/commands/game/physics/WorldStepCommands.hpp"
#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/commands/guards/mod/ModGuards.hpp"
#include "game/commands/guards/player/PlayerGuards.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/commands/guards/round/RoundGuards.hpp"
#include "game/commands/net/SocketResponseGuards.hpp"
#include "game/levelExtensions/AbstractLevelExtension.hpp"
#include "game/models/cinematic/CinematicModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/mediators/world/CinematicView.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"

namespace mrv {

namespace {
const MessageType& RESPONSE = SocketCommunicatorModelMessage::RESPONSE;
}

void GameContextMessagesToCommandsMapping::mapBeforeContextReadyCommands() {
    // The room data fills the room, whose POPULATED builds the world; the app is unlocked either way.
    map1<HandleRoomDataResponseCommand, UnLockAppCommand>(RESPONSE).addGuards<RoomDataResponseGuards>();
}

void GameContextMessagesToCommandsMapping::mapOnlineModMessages() {
    map<PlayerMovementCommand>(WorldViewMessage::SYNC_PLAYER_POSITION).addGuardsNot<PlayerIsSpectatorGuards>();
    mapGameEventRowsOnline(cm());
}

void GameContextMessagesToCommandsMapping::mapAfterContextReadyCommands() {
    // Server answers, by action id.
    map<HandleGamePrepareStartCommand>(RESPONSE).addGuards<GamePrepareStartResponseGuards>();
    map<HandleSelectTeamResponseCommand>(RESPONSE, {}, false).addGuards<SelectTeamResponseGuards>();
    map<PlayerRespawnCommand>(RESPONSE)
        .addGuards<SelectTeamResponseGuards, UserIsPlayerGuards>()
        .addGuardsNot<RoundFinishedGuards, PlayerIsSpectatorGuards, SelectedGameModIsSingleGuards>();
    map<ExecuteMapInitialCommandsCommand>(RESPONSE)
        .addGuards<SelectTeamResponseGuards, UserIsMainPlayerGuards, SelectedGameModIsSingleGuards>()
        .addGuardsNot<PlayerIsSpectatorGuards>();
    map<HandleGameFinishResponseCommand>(RESPONSE).addGuards<GameFinishResponseGuards>();
    map<HandleSubRoundFinishResponseCommand>(RESPONSE).addGuards<SubRoundFinishResponseGuards>();
    map<HandleSubRoundStartResponseCommand>(RESPONSE).addGuards<SubRoundStartResponseGuards>();
    map<HandleCreateBotResponseCommand>(RESPONSE).addGuards<CreateBotResponseGuards>();
    map<HandleLevelUpResponseCommand>(RESPONSE, {}, false).addGuards<LevelUpGuards>();
    mapGameEventRowsAfterReady(cm());

    // World and frame.
    map<UpdateWorldCommand>(WorldViewMessage::UPDATE_WORLD);
    map<RemoveExplosiveFromSpaceCommand>(ExplosiveMessage::READY_TO_EXPLODE);
    map<CreateBotCommand>(WorldViewMessage::CREATE_BOT).addGuardsNot<SelectedGameModIsSingleGuards>();
    map<HandleInteractiveObjectEventCommand>(InteractiveBodyModelMessage::EVENT);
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
