/*
 * Carries the chat screen's buttons to the game context and the chat model's changes to the
 * screen. A play button leads to joinGame, which either sends the join at once or parks the room
 * in pendingContest_ and opens the confirmation popup; contestConfirmed then finishes the join
 * from that parked room. Both popups are made in setUp and live until dispose, independently of
 * the screen being shown. The outgoing data travels in the base's single reused record, so each
 * method clears it before filling it.
 */
#include "game/views/mediators/lobby/ChatScreenView.hpp"

#include "game/enums/GameType.hpp"
#include "game/models/chat/ChatModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/views/mediators/lobby/ContestScreenView.hpp"
#include "game/views/ui/lobby/ChatScreenUI.hpp"
#include "game/views/ui/lobby/ChatSettingsUI.hpp"
#include "game/views/ui/popups/ConfirmContestPopupUI.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> ChatScreenView::createUI() { return uiFactory->get<ChatScreenUI>(); }

// The cast holds because createUI makes this very type. The reference is valid only between the
// component's creation and the base's dispose.
ChatScreenUI& ChatScreenView::screen() const { return static_cast<ChatScreenUI&>(ui()); }

bool ChatScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::CHAT; }

void ChatScreenView::setUp() {
    using UI = ChatScreenUIMessage;
    screen().addMessageListener(UI::MESSAGE_SEND, this, &ChatScreenView::messageSend);
    screen().addMessageListener(UI::JOIN_GAME_CLICKED, this, &ChatScreenView::joinGame);
    // settings_ is read at the click and not at registration, so the popup may be created further
    // down. It is updated before it shows, so that it does not open with old contents.
    screen().addMessageListener(UI::SETTINGS_BUTTON_CLICKED, [this](IMessage&) {
        settings_->update();
        settings_->show();
    });
    contest_ = uiFactory->get<ConfirmContestPopupUI>();
    // A contest announced in the chat is joined at its own stakes: never the creation form.
    contest_->setJoinOnly(true);
    contest_->addMessageListener(ConfirmContestPopupUIMessage::CONFIRM, this, &ChatScreenView::contestConfirmed);
    settings_ = uiFactory->get<ChatSettingsUI>();
    // The popup only reports the toggle. What it displays is set from the settings model, through
    // gameEventsChanged.
    settings_->addMessageListener(UI::TOGGLE_SHOW_GAME_EVENTS,
                                  [this](IMessage&) { notify(ChatScreenViewMessage::TOGGLE_SHOW_GAME_EVENTS); });
    settingsModel->addMessageListener(SettingsModelMessage::SHOW_GAME_EVENTS_CHANGED, this,
                                      &ChatScreenView::gameEventsChanged);
    // The chat model is optional. Each pair registered here has its counterpart in dispose.
    if (chatModel) {
        using C = ChatModelMessage;
        chatModel->addMessageListener(C::USER_LIST_UPDATED, this, &ChatScreenView::usersUpdated);
        chatModel->addMessageListener(C::USER_ADDED, this, &ChatScreenView::userAdded);
        chatModel->addMessageListener(C::USER_REMOVED, this, &ChatScreenView::userRemoved);
        chatModel->addMessageListener(C::HISTORY_UPDATED, this, &ChatScreenView::historyUpdated);
        chatModel->addMessageListener(C::MESSAGE_ADDED, this, &ChatScreenView::messageAdded);
    }
}

void ChatScreenView::usersUpdated() {
    if (isShown()) screen().updateUserList();
}
// The message's content is not passed on, here or in the sibling handlers: the screen is told only
// what kind of change took place.
void ChatScreenView::userAdded() {
    if (isShown()) screen().addUser();
}
void ChatScreenView::userRemoved() {
    if (isShown()) screen().removeUser();
}
void ChatScreenView::historyUpdated() {
    if (isShown()) screen().updateChatList();
}
void ChatScreenView::messageAdded() {
    if (isShown()) screen().addChatMessage();
}

void ChatScreenView::dispose() {
    // The listeners go before the popups and the component, because gameEventsChanged uses
    // settings_ and the chat handlers use the screen.
    settingsModel->removeMessageListener(SettingsModelMessage::SHOW_GAME_EVENTS_CHANGED, this,
                                         &ChatScreenView::gameEventsChanged);
    if (chatModel) {
        using C = ChatModelMessage;
        chatModel->removeMessageListener(C::USER_LIST_UPDATED, this, &ChatScreenView::usersUpdated);
        chatModel->removeMessageListener(C::USER_ADDED, this, &ChatScreenView::userAdded);
        chatModel->removeMessageListener(C::USER_REMOVED, this, &ChatScreenView::userRemoved);
        chatModel->removeMessageListener(C::HISTORY_UPDATED, this, &ChatScreenView::historyUpdated);
        chatModel->removeMessageListener(C::MESSAGE_ADDED, this, &ChatScreenView::messageAdded);
    }
    // The casts give both popups a common pointer type, so that one loop can serve them. Either is
    // null if setUp never ran.
    for (AbstractLobbyUIComponent* popup : {static_cast<AbstractLobbyUIComponent*>(contest_.get()),
                                            static_cast<AbstractLobbyUIComponent*>(settings_.get())})
        if (popup) popup->dispose();
    contest_.reset();
    settings_.reset();
    // Comes last, since the base releases the component that screen() refers to.
    AbstractLobbyStateView::dispose();
}

void ChatScreenView::show() {
    // The base brings the component up and sends SHOWN first; IS_SHOWN follows once the input line
    // is empty.
    AbstractLobbyStateView::show();
    screen().clearMessageInput();
    notify(ChatScreenViewMessage::IS_SHOWN);
}

void ChatScreenView::messageSend() {
    Json& data = clearMappingData();
    // Without a user model the sender's id goes out as 0.
    data["userId"] = userModel ? userModel->id() : 0;
    data["message"] = screen().messageInputText();
    notify(ChatScreenViewMessage::MESSAGE_SEND, data);
}

void ChatScreenView::joinGame() {
    const std::shared_ptr<const LobbyRoomVo>& room = screen().selectedRoom();
    // Nothing is selected, so there is nothing to join.
    if (!room) return;
    // Game types are compared by address, each being one shared constant, so the reference must
    // not become a copy.
    const GameType& type = room->gameType();
    // A room of a type that cannot be joined from a lobby (a mission) offers nothing.
    if (&type != &GameType::DEATHMATCH && &type != &GameType::TEAM_DEATHMATCH && &type != &GameType::ELIMINATION &&
        &type != &GameType::CAPTURE_THE_FLAG)
        return;
    Json& data = clearMappingData();
    // An ordinary room needs no confirmation and carries no stakes: room 57 goes out with roomId
    // 57, its type's id and isContest false.
    if (!room->isContest()) {
        data["roomId"] = room->id();
        data["gameType"] = type.id();
        data["isContest"] = false;
        notify(ChatScreenViewMessage::JOIN_ROOM, data);
        return;
    }
    // Shares ownership of the room, so it outlives a change of the screen's selection while the
    // popup is open, and the confirmation acts on the room the player was asked about.
    pendingContest_ = room;
    contest_->setContestData(room);
    contest_->update();
    contest_->show();
    notify(ContestScreenViewMessage::CONFIRM_CONTEST_POPUP);
}

void ChatScreenView::contestConfirmed() {
    contest_->hide();
    // A confirmation without a parked contest only closes the popup.
    if (!pendingContest_) return;
    const LobbyRoomVo& room = *pendingContest_;
    // Always a join of the announced contest, at its own stakes, whatever form the popup showed.
    Json& data = clearMappingData();
    data["roomId"] = room.id();
    data["gameType"] = room.gameType().id();
    data["isContest"] = true;
    // The stakes are read from the room, not from the popup. A stake of 100 silver and 0 gold goes
    // out as those same positive numbers.
    data["priceSilver"] = room.stakeSilver();
    data["priceGold"] = room.stakeGold();
    notify(ContestScreenViewMessage::JOIN_CLICKED, data);
}

// Runs whether or not the screen is shown. settings_ is there from setUp until dispose, which
// removes this listener first.
void ChatScreenView::gameEventsChanged() { settings_->setGameEvents(settingsModel->showGameEvents()); }

} // namespace mrv
