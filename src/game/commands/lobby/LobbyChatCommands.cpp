#include "game/commands/lobby/LobbyChatCommands.hpp"

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/state/States.hpp"
#include "platform/data/ByteBuffer.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

/// A message entry from the pool, filled through a pooled record.
ChatModel::UnitPtr unitOf(const AppFactory& pools, const Json& record) {
    auto unit = pools.get<IChatUnitModel>();
    unit->setData(pools.get<ChatUnitVo>()->setJson(record));
    return unit;
}

ChatModel::UserPtr userOf(const AppFactory& pools, const Json& record, Random& random) {
    auto user = pools.get<IShortUserModel>();
    user->setData(pools.get<ShortUserVo>()->setJson(record, random.next()));
    return user;
}

/// The records of an answer's list that the chat keeps: the last `cap` objects, as adding them all would leave.
std::vector<const Json*> lastRecords(const Json& list, int cap) {
    std::vector<const Json*> records;
    if (list.is_array())
        for (const Json& record : list)
            if (record.is_object()) records.push_back(&record);
    if (int(records.size()) > std::max(0, cap)) records.erase(records.begin(), records.end() - std::max(0, cap));
    return records;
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
    // A successful answer replaces the history, with nothing when it lists no messages. The old entries go back
    // to their pool first; only the records the list keeps take an entry, so no two hold one entry.
    const Json& messages = JsonReader(responseData()).at("messages");
    chatModel->clearUnitList();
    std::vector<ChatModel::UnitPtr> list;
    for (const Json* record : lastRecords(messages, chatModel->maxUnitCount()))
        list.push_back(unitOf(*modelFactory, *record));
    chatModel->setChatHistory(list);
}

void HandleRoomUsersResponseCommand::handleSuccessResult() {
    const Json& users = JsonReader(responseData()).at("users");
    Random& r = random ? *random : own_;
    chatModel->clearUserList();
    std::vector<ChatModel::UserPtr> list;
    for (const Json* record : lastRecords(users, chatModel->maxShortUserCount()))
        list.push_back(userOf(*modelFactory, *record, r));
    chatModel->setUserList(list);
}

void AbstractHandleChatPushCommand::execute() {
    const Json* push = latestResponseModel->json();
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
    chatModel->addUser(userOf(*modelFactory, record, random ? *random : own_));
}

void HandleOtherUserLeftLobbyCommand::execute() {
    try {
        chatModel->removeUserById(readInt());
    } catch (const ByteBufferError& e) {
        log("HandleOtherUserLeftLobbyCommand", "A user-left frame without its user id: {}", e.what());
    }
}

} // namespace mrv
