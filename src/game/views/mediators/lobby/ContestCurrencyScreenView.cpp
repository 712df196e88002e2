/*
 * Relays the two currency touches to the lobby and opens the stake popup only when the app model
 * announces a selected currency, not on the touch itself. The popup's confirmation then goes
 * through createContest(), which sends both stakes with CREATE_CONTEST. The model listener and the
 * popup are taken in setUp() and given up in dispose().
 */
#include "game/views/mediators/lobby/ContestCurrencyScreenView.hpp"

#include "game/views/ui/lobby/CurrencyScreenUI.hpp"
#include "game/views/ui/popups/ConfirmContestPopupUI.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> ContestCurrencyScreenView::createUI() {
    return uiFactory->get<CurrencyScreenUI>();
}

// The unchecked cast relies on createUI() asking the factory for a CurrencyScreenUI; change the
// two together.
CurrencyScreenUI& ContestCurrencyScreenView::screen() const { return static_cast<CurrencyScreenUI&>(ui()); }

bool ContestCurrencyScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::CURRENCY; }

void ContestCurrencyScreenView::setUp() {
    popup_ = uiFactory->get<IConfirmContestPopupUI>();
    popup_->addMessageListener(ConfirmContestPopupUIMessage::CONFIRM, [this](IMessage&) {
        // The stakes are read after the popup is hidden, so hiding must leave them in place.
        popup_->hide();
        createContest(popup_->stakeSilver(), popup_->stakeGold());
    });
    screen().addMessageListener(CurrencyScreenUIMessage::SILVER_CLICKED,
                                [this](IMessage&) { notify(ContestCurrencyScreenViewMessage::SILVER_CLICKED); });
    screen().addMessageListener(CurrencyScreenUIMessage::GOLD_CLICKED,
                                [this](IMessage&) { notify(ContestCurrencyScreenViewMessage::GOLD_CLICKED); });
    // Also while hidden: only the selection commands set the currency, and only during a contest's creation.
    appModel->addMessageListener(AppModelMessage::SELECTED_MAP_CURRENCY_UPDATED, this,
                                 &ContestCurrencyScreenView::currencyUpdated);
}

void ContestCurrencyScreenView::dispose() {
    // Removal names the same message, object and method as setUp(), so the model keeps no call
    // into a disposed view.
    appModel->removeMessageListener(AppModelMessage::SELECTED_MAP_CURRENCY_UPDATED, this,
                                    &ContestCurrencyScreenView::currencyUpdated);
    if (popup_) {
        popup_->dispose();
        popup_.reset();
    }
    AbstractLobbyStateView::dispose();
}

void ContestCurrencyScreenView::currencyUpdated() {
    // The stake is chosen in the confirmation; its confirmation creates the contest.
    if (popup_) {
        popup_->update();
        popup_->show();
    }
    // Sent outside the check, so it goes out even when there is no popup.
    notify(ContestCurrencyScreenViewMessage::CONFIRM_CONTEST_POPUP);
}

void ContestCurrencyScreenView::createContest(int stakeSilver, int stakeGold) {
    Json& data = clearMappingData();
    // Both keys are written whichever currency was chosen: a stake of 50 gold gives priceSilver 0
    // and priceGold 50.
    data["priceSilver"] = stakeSilver;
    data["priceGold"] = stakeGold;
    notify(ContestCurrencyScreenViewMessage::CREATE_CONTEST, data);
}

} // namespace mrv
