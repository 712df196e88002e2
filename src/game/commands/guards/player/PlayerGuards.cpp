#include "game/commands/guards/player/PlayerGuards.hpp"

#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

bool PlayerIsSpectatorGuards::allows() const {
    const UserModel* user = userListModel->getImmutable(*userId);
    return !user || user->isSpectator();
}

bool UserIsMainPlayerGuards::allows() const { return *userId != 0 && *userId == userModel->id(); }

bool UserIsPlayerGuards::allows() const {
    const auto& json = latestResponseModel->json();
    if (!json) return false;
    const Json& id = JsonReader(*json).at("userId");
    return id.is_number() && userListModel->contains(JsonReader(*json).int32("userId"));
}

bool PlayerEnemyFlagPickUpConditionGuards::allows() const {
    AbstractPlayerGuards::allows();
    const RoomFlagModel* flag = worldRoomModel->getFlagByPointIdImmutable(*pointId);
    const RoomUserModel* user = playerRoomModel();
    if (!flag || !user) return false;
    return worldRoomModel->hasEnemiesFor(*user) && !user->conditionModelImmutable().hasFlag() &&
           &flag->team() != user->identityModelImmutable().team();
}

bool PlayerEnemyFlagDeliveredConditionGuards::allows() const {
    AbstractPlayerGuards::allows();
    const RoomFlagModel* flag = worldRoomModel->getFlagByPointIdImmutable(*pointId);
    const RoomUserModel* user = playerRoomModel();
    if (!flag || !user) return false;
    return user->conditionModelImmutable().hasFlag() && &flag->team() == user->identityModelImmutable().team();
}

} // namespace mrv
