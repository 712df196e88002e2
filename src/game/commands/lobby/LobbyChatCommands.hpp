#pragma once
// The lobby chat: sending a line, fetching the history and the user list, applying the server's pushes (a line,
// a user joining, a user leaving) and clearing the direct-message notice. The sender's own line is shown when
// the server echoes it.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Random.hpp"

namespace mrv {

/// Sends `message` from the user `userId` to the lobby's chat, behind a fresh request stamp.
class SendChatMessageCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "chat";
    static constexpr std::string_view DESCRIPTION = "Send chat message. Params: userId, message";
    void execute() override;

private:
    Autowired<int> userId{this, "userId"};
    Autowired<std::string> message{this, "message"};
    Autowired<ISocketRequestPrefixModel> prefixModel{this, orElse()};
};

class GetChatHistoryCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "chat_history";
    static constexpr std::string_view DESCRIPTION = "gets chat history. Params: none";
    void execute() override;
};

/// Asks for the users of the selected room (0 in the lobby).
class GetRoomUsersCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "room_user_list";
    static constexpr std::string_view DESCRIPTION = "Gets rooms users list. Params: none";
    void execute() override;

private:
    Autowired<ILobbyRoomModelImmutable> selectedRoomModel{this, orElse()};
};

class HandleChatHistoryResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IChatModel> chatModel{this};
    /// The pools of the chat's entries and records.
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

class HandleRoomUsersResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IChatModel> chatModel{this};
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
    Autowired<Random> random{this, orElse()};
    Random own_;
};

/// Base of the JSON pushes: a frame that carries a "result" is an answer, not a push, and changes nothing.
class AbstractHandleChatPushCommand : public AbstractJSONResponseCommand {
public:
    void execute() override;

protected:
    virtual void handlePush(const Json& push) = 0;
    Autowired<IChatModel> chatModel{this};
    /// The pools of the chat's entries and records.
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

/// A chat line; outside the chat screen a line addressed to the player raises the direct-message notice.
class HandleChatMessageCommand final : public AbstractHandleChatPushCommand {
protected:
    void handlePush(const Json& push) override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<IStateModel> lobbyStateModel{this, orElse()};
};

class HandleOtherUserJoinedLobbyCommand final : public AbstractHandleChatPushCommand {
protected:
    void handlePush(const Json& push) override;

private:
    Autowired<Random> random{this, orElse()};
    Random own_;
};

/// A user left the lobby: a binary frame holding the user's id.
class HandleOtherUserLeftLobbyCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<IChatModel> chatModel{this};
};

/// The chat screen is shown: the direct-message notice goes.
class ClearChatNotificationsCommand final : public AbstractAppCommand {
public:
    void execute() override { chatModel->setHasDirectMessages(false); }

private:
    Autowired<IChatModel> chatModel{this};
};

} // namespace mrv
