#include "game/commands/game/events/RosterEventCommands.hpp"

#include "game/enums/Team.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

void HandleCreateBotResponseCommand::handleSuccessResult() {
    Json user = JsonReader(responseData()).at("user");
    if (!user.is_object() || !JsonReader(user).at("id").is_number()) {
        log("HandleCreateBotResponseCommand", "Bot answer without a user");
        return;
    }
    if (user.contains("currentProfile") && user["currentProfile"].is_object())
        PopulateUserUtils::populateWithMissingItems(&user["currentProfile"], *gameItemsSpecModel, true);
    try {
        // A fresh model: the factory's mapped user model is the account's own.
        auto bot = std::make_shared<UserModel>();
        modelFactory->injectDependencies(*bot);
        bot->init();
        bot->setData(UserVo(user));
        userListModel->add(bot);
    } catch (const std::exception& e) {
        log("HandleCreateBotResponseCommand", "Unreadable bot user: {}", e.what());
    }
}

void HandleSelectTeamResponseCommand::handleSuccessResult() {
    JsonReader data(responseData());
    const Team* team = data.at("team").is_number() ? Team::fromId(data.int32("team")) : nullptr;
    if (!data.at("userId").is_number() || !team) {
        log("HandleSelectTeamResponseCommand", "Team answer without a user or a team: {}", responseData().dump());
        return;
    }
    const std::int32_t userId = data.int32("userId");
    if (auto user = worldRoomModel->getUserById(userId)) user->identityModel().setTeam(team);
    if (auto body = worldPhysicsModel->userBodyObjectByUserId(userId)) body->setTeam(team);
    factory->mapToValue(typeKey<NumberKind>(), userId, "userId");
}

} // namespace mrv
