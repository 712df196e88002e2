/*
 * Enters the in-process server's classes in the registry: its context, its room extensions and the
 * command that finishes a mission.
 */
#include "game/server/ServerRegistration.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/server/commands/RoundHandlers.hpp"
#include "game/server/socket/RoomExtensions.hpp"
#include "game/server/socket/SocketServerContext.hpp"

namespace mrv {

void registerServerClasses(ClassRegistry& r) {
    r.add<ISocketServerContext>("com.tarvo.mrv.server.socket.ISocketServerContext");
    r.add<SocketServerContext>("com.tarvo.mrv.server.socket.SocketServerContext");
    r.add<MultiPlayerRoomExtension>("com.tarvo.mrv.server.socket.roomExtensions.MultiPlayerRoomExtension");
    r.add<MissionRoomExtension>("com.tarvo.mrv.server.socket.roomExtensions.MissionRoomExtension");
    r.add<TutorialRoomExtension>("com.tarvo.mrv.server.socket.roomExtensions.TutorialRoomExtension");
    // The mission and tutorial extensions get a short alias besides the qualified name above, so
    // data can use either. The multiplayer extension has its qualified name only.
    r.alias<MissionRoomExtension>(AbstractRoomExtension::MISSION_ALIAS);
    r.alias<TutorialRoomExtension>(AbstractRoomExtension::TUTORIAL_ALIAS);
    // The level scripts' "mission_complete" ends a mission with its stars.
    r.add<MissionFinishCommand>("com.tarvo.mrv.commands.server.MissionFinishCommand");
}

} // namespace mrv
