/*
 * Asks for a rewarded ad worth the silver the player earned in the round: 40 during play and 60
 * for completion ask for 100. Without a room record for the main player it only logs.
 */
#include "game/commands/common/AdsCommands.hpp"

#include "game/commands/main/RewardedAdsCommands.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"

namespace mrv {

void ShowDoubleRewardAdCommand::execute() {
    const RoomUserModel* player = worldRoomModel->getPlayerByIdImmutable(userModel->id());
    if (!player) {
        logcmd("ShowDoubleRewardAdCommand", "No room user for the main player: nothing to double.");
        return;
    }
    const ConditionModel& condition = player->conditionModelImmutable();
    const int reward = condition.silverDuringRound() + condition.silverForRoundComplete();
    commandMapper->execute<ShowAdsRewardedCommand>(Json{{"reward", reward}});
}

} // namespace mrv
