/*
 * Sends the requests for entering, playing in and leaving a room. Those that need no data send
 * only an action id, the team choice travels as JSON text, and respawning writes binary fields.
 * Creating a bot, respawning and quitting first update local state, then send.
 * PlayerRespawnCommand::execute serves both kinds of respawn, which differ through actionId and
 * writePoint.
 */
#include "game/commands/game/player/RoomRequestCommands.hpp"

#include "game/enums/Team.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void GetRoomDataCommand::execute() { sendRequest(SocketAction::ROOM_DATA.id()); }

void SelectTeamCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<SelectTeamVo>();
    // A team object wins over an id, and a negative id is not looked up. With no team and -1, or
    // an id that yields no team, NOT_SPECIFIED is sent.
    const Team* byId = *teamId >= 0 ? Team::fromId(*teamId) : nullptr;
    vo.team = team.get() ? team.get() : byId ? byId : &Team::NOT_SPECIFIED;
    vo.userId = *userId;
    const Json object = vo.json();
    // A JSON text as the one string of the body.
    sendBody(SocketAction::SELECT_TEAM.id(), [&](ByteArrayEx& body) { writeJsonRequestText(body, object); });
    logJson(object);
}

void CreateBotCommand::execute() {
    std::string alias = *aiAlias;
    if (alias.empty()) {
        log("CreateBotCommand", "Warning: AI alias class no defined. Using default one...");
        alias = DEFAULT_AI_ALIAS;
    }
    // The request carries no alias, so the AI is queued locally, and before sending, to be in
    // place however soon the answer comes.
    worldRoomModel->addPendingBotAI(std::move(alias));
    sendRequest(SocketAction::CREATE_BOT.id());
}

std::int32_t PlayerRespawnCommand::actionId() const { return SocketAction::RESPAWN.id(); }

void PlayerRespawnCommand::execute() {
    const std::int32_t user = *userId;
    // The fighter keeps the level's commands for its next death; without a fighter they are dropped.
    if (onDie->is_array()) {
        if (const auto body = worldPhysicsModel->playerBodyObjectByUserId(user))
            body->playerDying().setOnDieCommandList(*onDie);
    }
    // The user id always comes first; writePoint then adds what the kind of respawn needs.
    sendBody(actionId(), [&](ByteArrayEx& body) {
        body.writeInt32(user);
        writePoint(body);
    });
}

std::int32_t PlayerRespawnSpecificCommand::actionId() const { return SocketAction::RESPAWN_ON_SPECIFIC_POINT.id(); }

// Adds one byte after the 4 of the user id, so point ids have to fit in 8 bits.
void PlayerRespawnSpecificCommand::writePoint(ByteArrayEx& body) const {
    body.writeInt8(static_cast<std::int8_t>(*pointId));
}

void GameStartCommand::execute() { sendRequest(SocketAction::GAME_START.id()); }

void PlayerQuitMapCommand::execute() {
    if (userModel.get() != nullptr) {
        // Weapons taken off during the map go back to the profile before the quit is sent. Without
        // a user or profile this is skipped, but the request still goes out.
        if (ProfileModel* profile = userModel->currentProfile()) profile->restoreUnequippedOnMapWeapons();
    }
    sendRequest(SocketAction::QUIT.id());
}

} // namespace mrv
