#include "game/commands/lobby/LobbyChatCommands.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/state/States.hpp"
#include "platform/data/ByteBuffer.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

std::shared_ptr<ChatUnitModel> unitOf(const Json& record) {
    auto unit = std::make_shared<ChatUnitModel>();
    unit->setData(ChatUnitVo(record));
    return unit;
}

std::shared_ptr<ShortUserModel> userOf(const Json& record, Random& random) {
    auto user = std::make_shared<ShortUserModel>();
    user->setData(ShortUserVo(record, random.next()));
    return user;
}

} // namespace

void SendChatMessageCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<ChatVo>();
    vo.userId = *userId;
    vo.message = *message;
    const double stamp = prefixModel ? prefixModel->prefix() : 0.0;
    sendJsonRequest(SocketAction::CHAT.id(), vo.json(), stamp);
}

void GetChatHistoryCommand::execute() { sendRequest(SocketAction::CHAT_HISTORY.id()); }

void GetRoomUsersCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<UsersRoomVo>();
    vo.roomId = selectedRoomModel ? selectedRoomModel->id() : 0;
    sendJsonRequest(SocketAction::UI_ROOM_USERS.id(), vo.json());
}

void HandleChatHistoryResponseCommand::handleSuccessResult() {
    // A successful answer replaces the history, with nothing when it lists no messages.
    const Json& messages = JsonReader(responseData()).at("messages");
    std::vector<ChatModel::UnitPtr> list;
    if (messages.is_array())
        for (const Json& record : messages)
            if (record.is_object()) list.push_back(unitOf(record));
    chatModel->clearUnitList();
    chatModel->setChatHistory(list);
}

void HandleRoomUsersResponseCommand::handleSuccessResult() {
    const Json& users = JsonReader(responseData()).at("users");
    Random& r = random ? *random : own_;
    std::vector<ChatModel::UserPtr> list;
    if (users.is_array())
        for (const Json& record : users)
            if (record.is_object()) list.push_back(userOf(record, r));
    chatModel->clearUserList();
    chatModel->setUserList(list);
}

void AbstractHandleChatPushCommand::execute() {
    const std::optional<Json>& push = latestResponseModel->json();
    if (!push || !push->is_object() || push->contains("result")) return;
    // A copy: adding an entry may run listeners that store the next answer.
    const Json copy = *push;
    handlePush(copy);
}

void HandleChatMessageCommand::handlePush(const Json& push) {
    const Json& record = JsonReader(push).at("chatMessage");
    if (!record.is_object()) return;
    auto unit = unitOf(record);
    chatModel->addUnit(unit);
    const bool onChatScreen = lobbyStateModel && lobbyStateModel->currentState() == &LobbyState::CHAT;
    if (!onChatScreen && ChatModel::isAddressedTo(*unit, userModel->id(), userModel->nickname()))
        chatModel->setHasDirectMessages(true);
}

void HandleOtherUserJoinedLobbyCommand::handlePush(const Json& push) {
    const Json& record = JsonReader(push).at("user");
    if (!record.is_object()) return;
    chatModel->addUser(userOf(record, random ? *random : own_));
}

void HandleOtherUserLeftLobbyCommand::execute() {
    try {
        chatModel->removeUserById(readInt());
    } catch (const ByteBufferError& e) {
        log("HandleOtherUserLeftLobbyCommand", "A user-left frame without its user id: {}", e.what());
    }
}

} // namespace mrv
