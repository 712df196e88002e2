/*
 * Tells socket answers apart by action id and, where one id has two meanings, by whether its
 * request is still awaited.
 */
#include "game/commands/net/SocketResponseGuards.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"

namespace mrv {

bool IsJoinOrCreateRoomResponseGuards::allows() const {
    const std::int32_t id = socket->responseActionId();
    if (id == SocketAction::JOIN_OR_CREATE_ELM.id()) return socket->awaitsResponse(id);
    return id == SocketAction::JOIN_OR_CREATE_DM.id() || id == SocketAction::JOIN_OR_CREATE_TDM.id() ||
           id == SocketAction::JOIN_OR_CREATE_CTF.id() || id == SocketAction::JOIN_OR_CREATE_RANDOM.id();
}

bool IsCreateUserAchievementsResponseGuards::allows() const {
    // The wait must still be recorded when this runs; once it is cleared, a join answer with this
    // id would pass as the push.
    const std::int32_t id = socket->responseActionId();
    return id == SocketAction::CREATE_USER_ACHIEVEMENTS.id() && !socket->awaitsResponse(id);
}

} // namespace mrv
