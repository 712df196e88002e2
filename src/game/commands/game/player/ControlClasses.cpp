/*
 * Binds string keys to command classes, so that a command named in data can be found through the
 * registry. The command keys are a shared package prefix plus a path, one command also answers to
 * a short alias, and the bot AI classes join the same registry at the end.
 */
#include "game/commands/game/player/ControlClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/bots/BotAIVariants.hpp"
#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/commands/game/player/PlayerItemCommands.hpp"
#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/models/commandList/CommandDataListVo.hpp"

#include <string>

namespace mrv {

void registerControlClasses(ClassRegistry& r) {
    // Held as a std::string so that each key below can be built by appending its path with +.
    const std::string p(CommandDataVo::PACKAGE);
    // The strings are lookup keys, independent of the C++ names: renaming a class must leave its
    // string alone, or data that uses the key no longer finds it.
    r.add<PlayerCrouchCommand>(p + "game.requests.player.PlayerCrouchCommand");
    r.add<CreateBotCommand>(p + "game.requests.CreateBotCommand");
    r.add<PlayerRespawnCommand>(p + "game.requests.player.PlayerRespawnCommand");
    r.add<PlayerRespawnSpecificCommand>(p + "game.requests.player.PlayerRespawnSpecificCommand");
    r.add<PlayerQuitMapCommand>(p + "game.requests.player.PlayerQuitMapCommand");
    r.add<PlayerCollectMapItemCommand>(p + "game.requests.player.PlayerCollectMapItemCommand");
    r.add<PlayerEnableOrDisableInteractiveObjectCommand>(
        p + "game.requests.player.PlayerEnableOrDisableInteractiveObjectCommand");
    r.add<PlayerExplodeInteractiveObjectCommand>(p + "game.requests.player.PlayerExplodeInteractiveObjectCommand");
    r.add<PlayerRemoveInteractiveObjectCommand>(p + "game.requests.player.PlayerRemoveInteractiveObjectCommand");
    r.add<PlayerUnequipWeaponByIdCommand>(p + "game.requests.player.PlayerUnequipWeaponByIdCommand");
    r.add<PlayerUpdateInteractiveObjectPhysicsCommand>(
        p + "game.requests.player.PlayerUpdateInteractiveObjectPhysicsCommand");
    r.add<GetRoomDataCommand>(p + "game.requests.GetRoomDataCommand");
    // The game context asks for the room's state by this alias.
    r.alias<GetRoomDataCommand>("room_data_get");
    registerBotAIClasses(r);
}

} // namespace mrv
