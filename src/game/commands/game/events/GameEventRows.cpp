/*
 * Fills the command map with the rows that lead from a message to a game-event handler. The server
 * answers all arrive as the same RESPONSE message, so the guard attached by answer() is what
 * selects the handler for a given action. The remaining rows listen to messages of their own and
 * carry no guard. The rows come in two groups, each installed by its own function.
 */
#include "game/commands/game/events/GameEventRows.hpp"

#include "core/mvc/command/CommandMapper.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "game/commands/game/events/AttackEventCommands.hpp"
#include "game/commands/game/events/FlagAndPropEventCommands.hpp"
#include "game/commands/game/events/MovementEventCommands.hpp"
#include "game/commands/game/events/RosterEventCommands.hpp"
#include "game/commands/game/events/RoundEventCommands.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

namespace {

// A reference, so the rows are mapped to the message object itself and not to a copy.
constexpr const MessageType& RESPONSE = SocketCommunicatorModelMessage::RESPONSE;

/// One answer row: the handler behind the guard of its action.
template <typename Command, typename Guard>
MappingConfig& answer(ICommandMapper& cm, bool stop = true) {
    return cm.map(RESPONSE, classKey<Command>(), {}, false, stop).addGuards(classKey<Guard>());
}

} // namespace

void mapGameEventRowsOnline(ICommandMapper& cm) {
    answer<HandleMovementCommand, MovementResponseGuards>(cm);
    answer<HandleBulletShotMissResponseCommand, BulletShotMissResponseGuards>(cm);
}

void mapGameEventRowsAfterReady(ICommandMapper& cm) {
    answer<HandleGameStartResponseCommand, GameStartResponseGuards>(cm);
    answer<HandleMeleeAttackFinishResponseCommand, MeleeAttackFinishResponseGuards>(cm);
    // The explosive handlers pair with the guards named plainly AttackFinish and AttackStart,
    // while the melee and unarmed rows have guards of their own.
    answer<HandleExplosiveAttackFinishResponseCommand, AttackFinishResponseGuards>(cm);
    answer<HandleExplosiveAttackStartResponseCommand, AttackStartResponseGuards>(cm);
    answer<HandleUnarmedAttackFinishResponseCommand, UnarmedAttackFinishResponseGuards>(cm);
    answer<HandleUnarmedAttackStartCommand, UnarmedAttackStartResponseGuards>(cm);
    answer<HandleHealthUpdateResponseCommand, HealthUpdateResponseGuards>(cm);
    answer<HandleReloadResponseCommand, ReloadResponseGuards>(cm);
    answer<HandleBulletShotResponseCommand, BulletShotResponseGuards>(cm);
    answer<HandleChangeWeaponCommand, ChangeWeaponResponseGuards>(cm);
    answer<HandleMapItemPickedCommand, MapItemPickedResponseGuards>(cm);
    answer<HandleOtherUserJoinedCommand, OtherUserJoinedResponseGuards>(cm);
    answer<HandleOtherUserLeftCommand, OtherUserLeftResponseGuards>(cm);
    answer<HandleBotJoinedCommand, BotJoinedResponseGuards>(cm);
    answer<HandleBotLeftCommand, BotLeftResponseGuards>(cm);
    answer<HandleRespawnCommand, RespawnResponseGuards>(cm);
    // This handler derives from HandleMovementCommand but still needs its own row, since the
    // online movement row creates only the base class.
    answer<HandleEnemyFlagPickedResponseCommand, EnemyFlagPickedResponseCommandGuards>(cm);
    answer<HandleEnemyFlagDeliveredResponseCommand, EnemyFlagDeliveredResponseGuards>(cm);
    answer<HandleEnemyFlagLostResponseCommand, EnemyFlagLostResponseGuards>(cm);
    answer<HandleChatCommand, ChatResponseGuards>(cm);
    answer<HandleUnequipWeaponCommand, UnequipWeaponResponseGuards>(cm);
    answer<HandleExplodeInteractiveObjectResponseCommand, ExplodeInteractiveObjectResponseGuards>(cm);
    answer<HandleRemoveInteractiveBodyModelCommand, RemoveInteractiveObjectResponseGuards>(cm);
    answer<HandleEnableOrDisableInteractiveBodyModelCommand, EnableOrDisableInteractiveObjectResponseGuards>(cm);
    answer<HandleUpdateInteractiveObjectPhysicsCommand, InteractiveObjectUpdatePhysicsResponseGuards>(cm);

    // No guard is needed from here on, because the message alone identifies the event.
    cm.map(AdsModelMessage::REWARDED_HIDDEN, classKey<ImplementDelayedRespawnsCommand>(), {}, false, true);
    // One handler serves both messages, since it copies silver and gold together whichever of them
    // changed.
    cm.map2({&UserModelMessage::SILVER_AMOUNT_CHANGED, &UserModelMessage::GOLD_AMOUNT_CHANGED},
            classKey<UpdateRoomUserModelMoneyCommand>(), {}, false, true);
}

} // namespace mrv
