#include "game/commands/lobby/LobbyRewardCommands.hpp"

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "platform/data/Json.hpp"

namespace mrv {

void AchievementGetRewardCommand::execute() {
    const std::int32_t achievement = *id;
    sendBody(SocketAction::ACHIEVEMENT_GET_REWARD.id(), [&](ByteArrayEx& body) { body.writeInt32(achievement); });
}

void HandleGetMoneyResponseCommand::handleSuccessResult() {
    const Json& answer = responseData();
    if (!answer.is_object() || !answer.contains("user") || !answer["user"].is_object()) return;
    const Json& user = answer["user"];
    JsonReader r(user);
    if (user.contains("silver")) userModel->setSilver(r.int32("silver"));
    if (user.contains("gold")) userModel->setGold(r.int32("gold"));
}

} // namespace mrv
