#pragma once
// The mediator of the lobby chat. A typed line goes out as the player's message; an announcement's play button
// joins its room at once, or, for a contest, after the contest's own confirmation, always as a join of that
// contest with its stakes. While shown, the screen follows the chat model; hidden, it ignores it and rebuilds at
// the next showing.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class ChatModel;
class ChatScreenUI;
class ChatSettingsUI;
class ConfirmContestPopupUI;
class SettingsModel;

struct ChatScreenViewMessage {
    static constexpr MessageType MESSAGE_SEND{"MESSAGE_SEND"};
    static constexpr MessageType TOGGLE_SHOW_GAME_EVENTS{"TOGGLE_SHOW_GAME_EVENTS"};
    static constexpr MessageType JOIN_ROOM{"JOIN_ROOM"};
    static constexpr MessageType IS_SHOWN{"IS_SHOWN"};
};

class ChatScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    void dispose() override;
    ChatScreenUI& screen() const;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;

private:
    void messageSend();
    void joinGame();
    void contestConfirmed();
    void gameEventsChanged();
    // The chat model's changes reach the screen only while it is shown.
    void usersUpdated();
    void userAdded();
    void userRemoved();
    void historyUpdated();
    void messageAdded();

    Autowired<const ChatModel> chatModel{this, orElse()};
    Autowired<const SettingsModel> settingsModel{this};
    std::shared_ptr<ConfirmContestPopupUI> contest_;
    std::shared_ptr<ChatSettingsUI> settings_;
    std::shared_ptr<const class LobbyRoomVo> pendingContest_;
};

using IChatScreenView = ChatScreenView;

} // namespace mrv
