#pragma once
// The in-process server's guards. It sends one message for every request it handles, so its table tells the
// requests apart by guards on the current request's action; another asks whether its room has a map. Whether its
// round is running and which mode its room was made in, the application's own guards decide.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/server/socket/ServerModels.hpp"

namespace mrv {

/// Allows while the request being handled is one of the actions.
template <const SocketAction*... Actions>
class AbstractRequestGuards : public AbstractAppGuards {
public:
    bool allows() const override {
        const SocketAction* current = &requestModel->action();
        return ((current == Actions) || ...);
    }

private:
    Autowired<IRequestModel> requestModel{this};
};

// clang-format off
class BulletShotMissRequestGuards final : public AbstractRequestGuards<&SocketAction::BULLET_SHOT_MISS> {};
class BulletShotHitRequestGuards final : public AbstractRequestGuards<&SocketAction::BULLET_SHOT> {};
class ReloadRequestGuards final : public AbstractRequestGuards<&SocketAction::RELOAD> {};
class RespawnRequestGuards final : public AbstractRequestGuards<&SocketAction::RESPAWN> {};
class RespawnSpecificRequestGuards final : public AbstractRequestGuards<&SocketAction::RESPAWN_ON_SPECIFIC_POINT> {};
class ChangeWeaponRequestGuards final : public AbstractRequestGuards<&SocketAction::CHANGE_WEAPON> {};
class MapItemPickedRequestGuards final : public AbstractRequestGuards<&SocketAction::MAP_ITEM_PICKED> {};
class SelectTeamRequestGuards final : public AbstractRequestGuards<&SocketAction::SELECT_TEAM> {};
class ExplosiveAttackStartRequestGuards final : public AbstractRequestGuards<&SocketAction::ATTACK_START> {};
class ExplosiveAttackFinishRequestGuards final : public AbstractRequestGuards<&SocketAction::ATTACK_FINISH> {};
class UnarmedAttackStartRequestGuards final : public AbstractRequestGuards<&SocketAction::UNARMED_ATTACK_START> {};
class UnarmedAttackFinishRequestGuards final : public AbstractRequestGuards<&SocketAction::UNARMED_ATTACK_FINISH> {};
class CreateBotRequestGuards final : public AbstractRequestGuards<&SocketAction::CREATE_BOT> {};
class LoginRequestGuards final : public AbstractRequestGuards<&SocketAction::LOGIN> {};
class GameItemsRequestGuards final : public AbstractRequestGuards<&SocketAction::GAME_ITEMS> {};
class PersonalDataRequestGuards final : public AbstractRequestGuards<&SocketAction::PERSONAL_DATA> {};
class JoinOrCreateRequestGuards final
    : public AbstractRequestGuards<&SocketAction::JOIN_OR_CREATE_DM, &SocketAction::JOIN_OR_CREATE_TDM,
                                   &SocketAction::JOIN_OR_CREATE_ELM, &SocketAction::JOIN_OR_CREATE_CTF> {};
class CreateRequestGuards final
    : public AbstractRequestGuards<&SocketAction::CREATE_DM, &SocketAction::CREATE_TDM, &SocketAction::CREATE_MISSION> {};
class JoinRequestGuards final : public AbstractRequestGuards<&SocketAction::JOIN_DM, &SocketAction::JOIN_TDM> {};
class RoomDataRequestGuards final : public AbstractRequestGuards<&SocketAction::ROOM_DATA> {};
class GameStartRequestGuards final : public AbstractRequestGuards<&SocketAction::GAME_START> {};
class QuitRequestGuards final : public AbstractRequestGuards<&SocketAction::QUIT> {};
class ExplodeInteractiveObjectRequestGuards final : public AbstractRequestGuards<&SocketAction::EXPLODE_INTERACTIVE_OBJECT> {};
class RemoveInteractiveObjectRequestGuards final : public AbstractRequestGuards<&SocketAction::REMOVE_INTERACTIVE_OBJECT> {};
class WeaponUnequipRequestGuards final : public AbstractRequestGuards<&SocketAction::INGAME_WEAPON_UNEQUIP> {};
class EnableOrDisableInteractiveObjectRequestGuards final : public AbstractRequestGuards<&SocketAction::ENABLE_OR_DISABLE_INTERACTIVE_OBJECT> {};
class UpdateInteractiveObjectPhysicsRequestGuards final : public AbstractRequestGuards<&SocketAction::UPDATE_INTERACTIVE_OBJECT_PHYSICS> {};
class ChatRequestGuards final : public AbstractRequestGuards<&SocketAction::CHAT> {};
// clang-format on

/// The room has a map: a join or create gave it one and no clear has taken it away.
class IsOnMapGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return roomModel->mapSpec() != nullptr; }

private:
    Autowired<IWorldRoomModel> roomModel{this};
};

} // namespace mrv
