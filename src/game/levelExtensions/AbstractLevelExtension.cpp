#include "game/levelExtensions/AbstractLevelExtension.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void AbstractLevelExtension::addedToHierarchy() {
    AbstractView::addedToHierarchy();
    if (listening_) return;
    listening_ = true;
    addMessageListener(RoundModelMessage::STATE_CHANGED, this, &AbstractLevelExtension::onRoundStateChanged);
    addMessageListener(IdentityModelMessage::TEAM_CHANGED, this, &AbstractLevelExtension::onTeamChanged);
}

void AbstractLevelExtension::removedFromHierarchy() {
    if (listening_) {
        listening_ = false;
        removeMessageListener(RoundModelMessage::STATE_CHANGED, this, &AbstractLevelExtension::onRoundStateChanged);
        removeMessageListener(IdentityModelMessage::TEAM_CHANGED, this, &AbstractLevelExtension::onTeamChanged);
    }
    AbstractView::removedFromHierarchy();
}

void AbstractLevelExtension::onRoundStateChanged() {
    const RoundState* state = worldRoomModel->roundModelImmutable().currentState();
    if (state == &RoundState::STARTED)
        roundStarted();
    else if (state == &RoundState::FINISHED)
        roundFinished();
}

void AbstractLevelExtension::onTeamChanged(IMessage& message) {
    // The identity that sent it belongs to a room user, which the room still holds.
    const auto* identity = dynamic_cast<const IdentityModel*>(message.target());
    if (!identity) return;
    if (const RoomUserModel* user = worldRoomModel->getUserByIdImmutable(identity->id())) userTeamSpecified(*user);
}

void AbstractLevelExtension::clearMappingData() {
    request_.command = nullptr;
    request_.data = Json::object();
}

void AbstractLevelExtension::executeCommand(TypeKey command, Json params) {
    clearMappingData();
    request_.command = command;
    request_.data = std::move(params);
    notify(LevelExtensionMessage::EXECUTE_COMMAND, Value::ref<const LevelExtensionCommandRequest>(request_));
}

void AbstractLevelExtension::executeCommandByAlias(std::string_view alias, Json params) {
    const TypeKey command = ClassRegistry::instance().findByAlias(alias);
    if (!command) {
        log("LevelExtension", "No command is registered as '{}'", alias);
        return;
    }
    executeCommand(command, std::move(params));
}

void AbstractLevelExtension::dispose() {
    clearMappingData();
    AbstractView::dispose();
}

} // namespace mrv
