#include "game/commands/lobby/LobbyChatCommands.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/state/States.hpp"
#include "platform/data/ByteBuffer.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

namespace {

/// A message entry and its record, both taken from their pools of 40, handed out in turn: the chat keeps at most
/// 40 messages and drops the oldest first, so the entry handed out again is the one the list drops.
std::shared_ptr<ChatUnitModel> unitOf(const AppFactory& models, const Json& record) {
    const std::shared_ptr<ChatUnitVo> vo = models.get<ChatUnitVo>();
    vo->setJson(record);
    std::shared_ptr<ChatUnitModel> unit = models.get<IChatUnitModel>();
    unit->setData(*vo);
    return unit;
}

/// A user entry and its record, taken from their pools of 100. Users also leave out of turn, so the pool's turn
/// may hand out an entry still listed; refilling it would overwrite a user who is present, and a new entry is made
/// instead.
std::shared_ptr<ShortUserModel> userOf(const AppFactory& models, const ChatModel& chat, const Json& record,
                                       Random& random) {
    const std::shared_ptr<ShortUserVo> vo = models.get<ShortUserVo>();
    vo->setJson(record, random.next());
    std::shared_ptr<ShortUserModel> user = models.get<IShortUserModel>();
    const auto& listed = chat.userList();
    if (std::find(listed.begin(), listed.end(), user) != listed.end()) user = std::make_shared<ShortUserModel>();
    user->setData(*vo);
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
            if (record.is_object()) list.push_back(unitOf(*modelFactory, record));
    chatModel->clearUnitList();
    chatModel->setChatHistory(list);
}

void HandleRoomUsersResponseCommand::handleSuccessResult() {
    const Json& users = JsonReader(responseData()).at("users");
    Random& r = random ? *random : own_;
    std::vector<ChatModel::UserPtr> list;
    if (users.is_array())
        for (const Json& record : users)
            if (record.is_object()) list.push_back(userOf(*modelFactory, *chatModel, record, r));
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
    auto unit = unitOf(*modelFactory, record);
    chatModel->addUnit(unit);
    const bool onChatScreen = lobbyStateModel && lobbyStateModel->currentState() == &LobbyState::CHAT;
    if (!onChatScreen && ChatModel::isAddressedTo(*unit, userModel->id(), userModel->nickname()))
        chatModel->setHasDirectMessages(true);
}

void HandleOtherUserJoinedLobbyCommand::handlePush(const Json& push) {
    const Json& record = JsonReader(push).at("user");
    if (!record.is_object()) return;
    chatModel->addUser(userOf(*modelFactory, *chatModel, record, random ? *random : own_));
}

void HandleOtherUserLeftLobbyCommand::execute() {
    try {
        chatModel->removeUserById(readInt());
    } catch (const ByteBufferError& e) {
        log("HandleOtherUserLeftLobbyCommand", "A user-left frame without its user id: {}", e.what());
    }
}

} // namespace mrv
