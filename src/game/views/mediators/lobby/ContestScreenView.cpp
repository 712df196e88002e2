/*
 * Drives the contest list from request to join. Showing the screen sends IS_SHOWN, and a POPULATED
 * message from the room list model rebuilds the cards. A join touch fills and opens the
 * confirmation popup; its CONFIRM reaches confirmJoin(), which packs the selected room with
 * contestJoinData() and sends JOIN_CLICKED. The chosen room is not stored here: both steps ask the
 * screen for it.
 */
#include "game/views/mediators/lobby/ContestScreenView.hpp"

#include "game/enums/GameType.hpp"
#include "game/models/room/lobby/LobbyRoomListModel.hpp"
#include "game/views/ui/lobby/ContestScreenUI.hpp"
#include "game/views/ui/popups/ConfirmContestPopupUI.hpp"

namespace mrv {

Json contestJoinData(const ContestRoom& room) {
    // A room without a game type sends -1. For example, room 7 with no type and a stake of 20
    // silver gives roomId 7, gameType -1, isContest true, priceSilver 20 and priceGold 0.
    return Json{{"roomId", room.id},
                {"gameType", room.gameType ? room.gameType->id() : -1},
                {"isContest", true},
                {"priceSilver", room.stakeSilver},
                {"priceGold", room.stakeGold}};
}

std::shared_ptr<AbstractLobbyUIComponent> ContestScreenView::createUI() { return uiFactory->get<ContestScreenUI>(); }

ContestScreenUI& ContestScreenView::screen() const { return static_cast<ContestScreenUI&>(ui()); }

bool ContestScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::CONTEST; }

void ContestScreenView::setUp() {
    using UI = ContestScreenUIMessage;
    using View = ContestScreenViewMessage;
    screen().addMessageListener(UI::REFRESH_CLICKED, [this](IMessage&) { notify(View::REFRESH_CLICKED); });
    screen().addMessageListener(UI::CREATE_CLICKED, [this](IMessage&) { notify(View::CREATE_CLICKED); });
    screen().addMessageListener(UI::HELP_CLICKED, [this](IMessage&) { notify(View::HELP_CLICKED); });
    screen().addMessageListener(UI::JOIN_CLICKED, this, &ContestScreenView::joinClicked);
    popup_ = uiFactory->get<IConfirmContestPopupUI>();
    popup_->addMessageListener(ConfirmContestPopupUIMessage::CONFIRM, [this](IMessage&) { confirmJoin(); });
    // The model is optional; without it the buttons still work, but no list arrives. dispose()
    // repeats the check.
    if (roomListModel)
        roomListModel->addMessageListener(LobbyRoomListModelMessage::POPULATED, this,
                                          &ContestScreenView::listPopulated);
}

void ContestScreenView::dispose() {
    if (roomListModel)
        roomListModel->removeMessageListener(LobbyRoomListModelMessage::POPULATED, this,
                                             &ContestScreenView::listPopulated);
    if (popup_) {
        popup_->dispose();
        popup_.reset();
    }
    AbstractLobbyStateView::dispose();
}

void ContestScreenView::show() {
    AbstractLobbyStateView::show();
    // The cards of the last list stay until the answer to this request.
    notify(ContestScreenViewMessage::IS_SHOWN);
}

void ContestScreenView::listPopulated() { screen().updateList(roomListModel->listImmutable()); }

void ContestScreenView::joinClicked() {
    // The room's stake and bank are confirmed first; the confirmation joins.
    const ContestRoom* room = screen().selectedRoomModel();
    // The room's data fills the popup, so a room without it cannot be confirmed and the touch ends
    // here with no message.
    if (!popup_ || !room || !room->data) return;
    popup_->setContestData(room->data);
    popup_->update();
    popup_->show();
    notify(ContestScreenViewMessage::CONFIRM_CONTEST_POPUP);
}

void ContestScreenView::confirmJoin() {
    if (popup_) popup_->hide();
    // Read again at confirmation, so the join takes the room selected now. With none selected, the
    // popup has closed and nothing is sent.
    const ContestRoom* room = screen().selectedRoomModel();
    if (!room) return;
    clearMappingData() = contestJoinData(*room);
    notify(ContestScreenViewMessage::JOIN_CLICKED, mappingData());
}

} // namespace mrv
