#pragma once
// The response guards: they route every answer of the game socket and of the HTTP API to its handlers, by the
// action id of the frame being handled, by the service path of the request being answered, or by the result of
// the latest JSON answer. Each action guard is a handful of integer compares: they run for every movement frame.
//
// The id 126 belongs to two actions, so both the join-or-create guard and the achievements guard allow it; the
// lobby table's order of rows decides which handler takes the frame.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"

#include <cstdint>
#include <string>

namespace mrv {

/// Base of the guards that look at the socket frame being handled.
class AbstractSocketResponseGuards : public AbstractAppGuards {
protected:
    /// The action id of the frame being handled; 0 while no connection has been chosen.
    std::int32_t responseActionId() const;

private:
    Autowired<ISocketCommunicatorModel> socketModel{this};
};

/// Allows when the frame's action id is one of `Ids`.
template <std::int32_t... Ids>
class SocketActionResponseGuards : public AbstractSocketResponseGuards {
public:
    bool allows() const override {
        const std::int32_t id = responseActionId();
        return ((id == Ids) || ...);
    }
};

/// Base of the guards that look at the HTTP request being answered.
class AbstractHTTPResponseGuards : public AbstractAppGuards {
protected:
    /// The service path (no base address) of the last request sent; one request is in flight at a time.
    const std::string& responseURL() const;

private:
    Autowired<IHTTPCommunicatorModel> httpModel{this};
};

// clang-format off
// One action each.
class LoginResponseGuards final                          : public SocketActionResponseGuards<SocketAction::LOGIN.id()> {};
class PersonalDataResponseGuards final                   : public SocketActionResponseGuards<SocketAction::PERSONAL_DATA.id()> {};
class RoomListResponseGuards final                       : public SocketActionResponseGuards<SocketAction::ROOM_LIST.id()> {};
class RoomUsersResponseGuards final                      : public SocketActionResponseGuards<SocketAction::UI_ROOM_USERS.id()> {};
class RoomDataResponseGuards final                       : public SocketActionResponseGuards<SocketAction::ROOM_DATA.id()> {};
class PlayerQuitResponseGuards final                     : public SocketActionResponseGuards<SocketAction::QUIT.id()> {};
class OtherUserJoinedResponseGuards final                : public SocketActionResponseGuards<SocketAction::OTHER_USER_JOINED.id()> {};
class OtherUserLeftResponseGuards final                  : public SocketActionResponseGuards<SocketAction::OTHER_USER_LEFT.id()> {};
class RespawnResponseGuards final                        : public SocketActionResponseGuards<SocketAction::RESPAWN.id()> {};
class BulletShotResponseGuards final                     : public SocketActionResponseGuards<SocketAction::BULLET_SHOT.id()> {};
class BulletShotMissResponseGuards final                 : public SocketActionResponseGuards<SocketAction::BULLET_SHOT_MISS.id()> {};
class AttackStartResponseGuards final                    : public SocketActionResponseGuards<SocketAction::ATTACK_START.id()> {};
class AttackFinishResponseGuards final                   : public SocketActionResponseGuards<SocketAction::ATTACK_FINISH.id()> {};
class MapItemPickedResponseGuards final                  : public SocketActionResponseGuards<SocketAction::MAP_ITEM_PICKED.id()> {};
class ChangeWeaponResponseGuards final                   : public SocketActionResponseGuards<SocketAction::CHANGE_WEAPON.id()> {};
class GameItemsResponseGuards final                      : public SocketActionResponseGuards<SocketAction::GAME_ITEMS.id()> {};
class ReloadResponseGuards final                         : public SocketActionResponseGuards<SocketAction::RELOAD.id()> {};
class ChatResponseGuards final                           : public SocketActionResponseGuards<SocketAction::CHAT.id()> {};
class GameStartResponseGuards final                      : public SocketActionResponseGuards<SocketAction::GAME_START.id()> {};
class GameFinishResponseGuards final                     : public SocketActionResponseGuards<SocketAction::GAME_FINISH.id()> {};
class SessionCloseResponseGuards final                   : public SocketActionResponseGuards<SocketAction::SESSION_CLOSE_ALERT.id()> {};
class PingResponseGuards final                           : public SocketActionResponseGuards<SocketAction::PING.id()> {};
class GamePrepareStartResponseGuards final               : public SocketActionResponseGuards<SocketAction::GAME_PREPARE_START.id()> {};
class LevelUpGuards final                                : public SocketActionResponseGuards<SocketAction::LEVEL_UP.id()> {};
class GetMoneyResponseGuards final                       : public SocketActionResponseGuards<SocketAction::GOT_MONEY.id()> {};
class MeleeAttackFinishResponseGuards final              : public SocketActionResponseGuards<SocketAction::MELEE_ATTACK_FINISH.id()> {};
class ChatHistoryResponseGuards final                    : public SocketActionResponseGuards<SocketAction::CHAT_HISTORY.id()> {};
class UnarmedAttackStartResponseGuards final             : public SocketActionResponseGuards<SocketAction::UNARMED_ATTACK_START.id()> {};
class UnarmedAttackFinishResponseGuards final            : public SocketActionResponseGuards<SocketAction::UNARMED_ATTACK_FINISH.id()> {};
class UpgradeWeaponResponseGuards final                  : public SocketActionResponseGuards<SocketAction::UPGRADE_WEAPON.id()> {};
class SelectTeamResponseGuards final                     : public SocketActionResponseGuards<SocketAction::SELECT_TEAM.id()> {};
class SyncMissionsWithServerResponseGuards final         : public SocketActionResponseGuards<SocketAction::GET_MISSION_REWARD.id()> {};
class HealthUpdateResponseGuards final                   : public SocketActionResponseGuards<SocketAction::HEALTH_UPDATE.id()> {};
class GoogleRegisterResponseGuards final                 : public SocketActionResponseGuards<SocketAction::GOOGLE_REGISTER.id()> {};
class FirstProfileResponseGuards final                   : public SocketActionResponseGuards<SocketAction::CHOOSE_FIRST_PROFILE.id()> {};
class SpectateRoomResponseGuards final                   : public SocketActionResponseGuards<SocketAction::SPECTATE.id()> {};
class AchievementsUpdateResponseGuards final             : public SocketActionResponseGuards<SocketAction::ACHIEVEMENTS_UPDATE.id()> {};
class DailyBonusResponseGuards final                     : public SocketActionResponseGuards<SocketAction::DAILY_BONUS.id()> {};
class EnemyFlagLostResponseGuards final                  : public SocketActionResponseGuards<SocketAction::ENEMY_FLAG_LOST.id()> {};
class EnemyFlagDeliveredResponseGuards final             : public SocketActionResponseGuards<SocketAction::ENEMY_FLAG_DELIVERED.id()> {};
class EnemyFlagPickedResponseCommandGuards final         : public SocketActionResponseGuards<SocketAction::ENEMY_FLAG_PICKED.id()> {};
class RepairArmorResponseGuards final                    : public SocketActionResponseGuards<SocketAction::REPAIR_ARMOR.id()> {};
class ShareRewardResponseGuards final                    : public SocketActionResponseGuards<SocketAction::SHARE_REWARD.id()> {};
class SubRoundStartResponseGuards final                  : public SocketActionResponseGuards<SocketAction::SUB_ROUND_START.id()> {};
class SubRoundFinishResponseGuards final                 : public SocketActionResponseGuards<SocketAction::SUB_ROUND_FINISH.id()> {};
class CreateBotResponseGuards final                      : public SocketActionResponseGuards<SocketAction::CREATE_BOT.id()> {};
class BotJoinedResponseGuards final                      : public SocketActionResponseGuards<SocketAction::BOT_JOINED.id()> {};
class BotLeftResponseGuards final                        : public SocketActionResponseGuards<SocketAction::BOT_LEFT.id()> {};
class RemoveInteractiveObjectResponseGuards final        : public SocketActionResponseGuards<SocketAction::REMOVE_INTERACTIVE_OBJECT.id()> {};
class ExplodeInteractiveObjectResponseGuards final       : public SocketActionResponseGuards<SocketAction::EXPLODE_INTERACTIVE_OBJECT.id()> {};
class UnequipWeaponResponseGuards final                  : public SocketActionResponseGuards<SocketAction::INGAME_WEAPON_UNEQUIP.id()> {};
class EnableOrDisableInteractiveObjectResponseGuards final : public SocketActionResponseGuards<SocketAction::ENABLE_OR_DISABLE_INTERACTIVE_OBJECT.id()> {};
class CreateUserAchievementsResponseGuards final         : public SocketActionResponseGuards<SocketAction::CREATE_USER_ACHIEVEMENTS.id()> {};
class AchievementGetRewardResponseGuards final           : public SocketActionResponseGuards<SocketAction::ACHIEVEMENT_GET_REWARD.id()> {};
class PrepareForMaintenanceResponseGuards final          : public SocketActionResponseGuards<SocketAction::PREPARE_FOR_MAINTENANCE.id()> {};
class MaintenanceCanceledResponseGuards final            : public SocketActionResponseGuards<SocketAction::MAINTENANCE_CANCELLED.id()> {};
class UnknownSocketActionResponseGuards final            : public SocketActionResponseGuards<SocketAction::UNKNOWN.id()> {};
class InteractiveObjectUpdatePhysicsResponseGuards final : public SocketActionResponseGuards<SocketAction::UPDATE_INTERACTIVE_OBJECT_PHYSICS.id()> {};

// Several actions each.
class MovementResponseGuards final : public SocketActionResponseGuards<
    SocketAction::NOTIFY.id(), SocketAction::STAY.id(), SocketAction::JUMP.id(), SocketAction::RUN_LEFT.id(),
    SocketAction::RUN_RIGHT.id(), SocketAction::CROUCH.id(), SocketAction::CROUCH_LEFT.id(),
    SocketAction::CROUCH_RIGHT.id(), SocketAction::CLIMB.id(), SocketAction::CLIMB_UP.id(),
    SocketAction::CLIMB_DOWN.id()> {};
class JoinRoomResponseGuards final : public SocketActionResponseGuards<
    SocketAction::JOIN_DM.id(), SocketAction::JOIN_TDM.id(), SocketAction::JOIN_ELM.id(), SocketAction::JOIN_CTF.id(),
    SocketAction::JOIN_CONTEST_DM.id(), SocketAction::JOIN_CONTEST_TDM.id(), SocketAction::JOIN_CONTEST_ELM.id(),
    SocketAction::JOIN_CONTEST_CTF.id()> {};
class CreateRoomResponseGuards final : public SocketActionResponseGuards<
    SocketAction::CREATE_DM.id(), SocketAction::CREATE_TDM.id(), SocketAction::CREATE_ELM.id(),
    SocketAction::CREATE_CTF.id(), SocketAction::CREATE_MISSION.id(), SocketAction::CREATE_CONTEST_DM.id(),
    SocketAction::CREATE_CONTEST_TDM.id(), SocketAction::CREATE_CONTEST_ELM.id(),
    SocketAction::CREATE_CONTEST_CTF.id()> {};
class JoinOrCreateRoomResponseGuards final : public SocketActionResponseGuards<
    SocketAction::JOIN_OR_CREATE_DM.id(), SocketAction::JOIN_OR_CREATE_TDM.id(), SocketAction::JOIN_OR_CREATE_ELM.id(),
    SocketAction::JOIN_OR_CREATE_CTF.id(), SocketAction::JOIN_OR_CREATE_RANDOM.id()> {};
class BusinessOperationResponseGuards final : public SocketActionResponseGuards<
    SocketAction::RENT_SKIN.id(), SocketAction::RENT_WEAPON.id(), SocketAction::RENT_ARMOR.id(),
    SocketAction::EQUIP_SKIN.id(), SocketAction::EQUIP_WEAPON.id(), SocketAction::EQUIP_ARMOR.id(),
    SocketAction::SELL_WEAPON.id(), SocketAction::SELL_ARMOR.id(), SocketAction::RENT_ARTIFACT.id(),
    SocketAction::SELL_ARTIFACT.id()> {};
/// The operations whose answer changes the balance: not the equip actions, the artifacts or a skill increase.
class BalanceChangeResponseGuards final : public SocketActionResponseGuards<
    SocketAction::RENT_ARMOR.id(), SocketAction::RENT_SKIN.id(), SocketAction::RENT_WEAPON.id(),
    SocketAction::SELL_ARMOR.id(), SocketAction::SELL_WEAPON.id(), SocketAction::DECREASE_SKILL.id()> {};
class SkillChangeResponseGuards final : public SocketActionResponseGuards<
    SocketAction::INCREASE_SKILL.id(), SocketAction::DECREASE_SKILL.id()> {};
class AddSilverForRewardedVideoResponseGuards final : public SocketActionResponseGuards<
    SocketAction::VIDEO_REWARD.id(), SocketAction::GAME_FINISHED_VIDEO_REWARD.id()> {};
// clang-format on

/// Allows when the answered request's path is the service's path (the whole text, a query included).
class RegisterPlayerResponseGuards final : public AbstractHTTPResponseGuards {
public:
    bool allows() const override;
};
class RegisterGooglePlayerResponseGuards final : public AbstractHTTPResponseGuards {
public:
    bool allows() const override;
};
class SocketServerListResponseGuards final : public AbstractHTTPResponseGuards {
public:
    bool allows() const override;
};
/// The leaders path ends with its access key, which takes part in the compare.
class LeaderListResponseGuards final : public AbstractHTTPResponseGuards {
public:
    bool allows() const override;
};

/// The action of the frame's id has JSON answers; an id of no action counts as UNKNOWN, which is binary.
class LatestSocketResponseIsJSONGuards final : public AbstractSocketResponseGuards {
public:
    bool allows() const override;
};

/// The service of the answered path has JSON answers. A path of no service refuses and is logged.
class LatestHTTPResponseIsJSONGuards final : public AbstractHTTPResponseGuards {
public:
    bool allows() const override;
};

/// Base of the guards on the latest JSON answer of either channel.
class AbstractLatestResponseGuards : public AbstractAppGuards {
protected:
    Autowired<ILatestJSONResponseModel> latestResponseModel{this};
};

/// The latest answer's result is SUCCESS; refuses before the first JSON answer.
class LatestResponseSuccessGuards final : public AbstractLatestResponseGuards {
public:
    bool allows() const override;
};

/// The latest answer's result is FAIL (an unparsable answer included).
class LatestResponseFailGuards final : public AbstractLatestResponseGuards {
public:
    bool allows() const override;
};

/// The latest answer's result is FAIL or UNKNOWN (the server's unsolicited frames carry no result).
class LatestResponseFailOrUnknownGuards final : public AbstractLatestResponseGuards {
public:
    bool allows() const override;
};

/// The latest answer came over the socket and its action shows a failure as an error.
class LatestSocketResponseThrowErrorOnFailGuards final : public AbstractLatestResponseGuards {
public:
    bool allows() const override;
};

/// The latest answer came over HTTP and its service shows a failure as an error.
class LatestHTTPResponseThrowErrorOnFailGuards final : public AbstractLatestResponseGuards {
public:
    bool allows() const override;
};

} // namespace mrv
