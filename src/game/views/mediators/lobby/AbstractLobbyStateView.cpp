/*
 * Builds one screen component on the first entry into the hierarchy and ties it to the lobby's
 * models, layer and keys until dispose. Visibility has a single decision point, checkState: a
 * state change, the end of a fade-in, the layer being shown and a repeated entry all end there,
 * and it calls the virtual show or hide. Data changes take another path and only refresh the
 * component. Subclasses supply the component and the test for their own state, and add their own
 * wiring in setUp, which runs once between the base's wiring and the first check.
 */
#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/views/AbstractAppView.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/mediators/main/FadeViews.hpp"
#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

AbstractLobbyStateView::~AbstractLobbyStateView() = default;

void AbstractLobbyStateView::addedToHierarchy() {
    // A repeated entry must not build a second component or register the listeners twice, so it
    // only checks again whether the screen should be up.
    if (set_) {
        checkState();
        return;
    }
    set_ = true;
    ui_ = createUI();
    if (lobbyViewContainer) lobbyViewContainer->addChild(ui_->canvasPtr());
    ui_->addMessageListener(LobbyUIComponentMessage::BACK_CLICKED, this, &AbstractLobbyStateView::backPressed);
    ui_->addMessageListener(LobbyUIComponentMessage::ADD_SILVER_CLICKED, [this](IMessage&) {
        // The record is shared by all messages of this mediator. Clearing it first keeps keys of
        // an earlier message out, so a silver click carries just stateName = SHOP_SILVER.
        clearMappingData()["stateName"] = "SHOP_SILVER";
        notify(LobbyStateViewMessage::ADD_SILVER_CLICKED, mappingData());
    });
    ui_->addMessageListener(LobbyUIComponentMessage::ADD_GOLD_CLICKED, [this](IMessage&) {
        clearMappingData()["stateName"] = "SHOP_GOLD";
        notify(LobbyStateViewMessage::ADD_GOLD_CLICKED, mappingData());
    });
    ui_->addMessageListener(LobbyUIComponentMessage::CHAT_CLICKED, [this](IMessage&) {
        clearMappingData()["stateName"] = "CHAT";
        notify(LobbyStateViewMessage::CHAT_CLICKED, mappingData());
    });
    // Starts from the hidden state, with shown_ false and the component down. The call is virtual
    // and comes before setUp, so an override of hide cannot count on anything that setUp makes.
    hide();
    stateModel->addMessageListener(StateModelMessage::STATE_CHANGED, this, &AbstractLobbyStateView::stateChanged);
    // With a fade, this is the message that moves the screens: stateChanged then does nothing, and
    // the check waits for the fade-in to complete.
    if (fadeView)
        fadeView->addMessageListener(FadeViewMessage::FADE_IN_COMPLETE, this, &AbstractLobbyStateView::checkState);
    appModel->addMessageListener(AppModelMessage::SELECTED_MOD_CHANGED, this,
                                 &AbstractLobbyStateView::selectedModChanged);
    if (networkMonitorModel) {
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                &AbstractLobbyStateView::networkChanged);
        networkMonitorModel->addMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                &AbstractLobbyStateView::networkChanged);
    }
    // The chat dot belongs to AbstractLobbyScreenUIComponent, so a component of another kind has
    // no use for the message.
    if (chatModel && dynamic_cast<AbstractLobbyScreenUIComponent*>(ui_.get()))
        chatModel->addMessageListener(ChatModelMessage::HAS_DIRECT_MESSAGES_CHANGED, this,
                                      &AbstractLobbyStateView::checkDirectMessages);
    if (userModel) {
        userModel->addMessageListener(UserModelMessage::PERSONAL_DATA_POPULATED, this,
                                      &AbstractLobbyStateView::personalDataUpdated);
        userModel->addMessageListener(UserModelMessage::CURRENT_PROFILE_SPECIFIED, this,
                                      &AbstractLobbyStateView::personalDataUpdated);
        userModel->addMessageListener(UserModelMessage::SILVER_AMOUNT_CHANGED, this,
                                      &AbstractLobbyStateView::moneyChanged);
        userModel->addMessageListener(UserModelMessage::GOLD_AMOUNT_CHANGED, this,
                                      &AbstractLobbyStateView::moneyChanged);
    }
    // checkState demands a shown layer as well as the right state. A state that became this
    // screen's own while the layer was hidden therefore needs another check once the layer
    // appears.
    if (lobbyViewContainer)
        listeners_.push_back(
            lobbyViewContainer->canvas().on(ContextViewContainerEvent::SHOWN, [this](Event&) { checkState(); }));
    // Keys reach the stage's key listeners, by priority: a shown popup or the guided tour takes the back key first.
    if (nativeStage) listeners_.push_back(nativeStage->stage().onKeyDown([this](KeyboardEvent& e) { onKey(e); }));
    // Must come after ui_ exists and before the check below: that check may call show at once, and
    // an override may use what setUp has prepared.
    setUp();
    checkState();
}

void AbstractLobbyStateView::dispose() {
    // The container and key listeners are held as handles and go together. Those on the models
    // were registered by member function, so each is removed below with the same message and
    // method; a listener added in addedToHierarchy needs its counterpart here.
    listeners_.clear();
    // A view that never entered the hierarchy has registered nothing on the models.
    if (set_) {
        stateModel->removeMessageListener(StateModelMessage::STATE_CHANGED, this,
                                          &AbstractLobbyStateView::stateChanged);
        if (fadeView)
            fadeView->removeMessageListener(FadeViewMessage::FADE_IN_COMPLETE, this,
                                            &AbstractLobbyStateView::checkState);
        appModel->removeMessageListener(AppModelMessage::SELECTED_MOD_CHANGED, this,
                                        &AbstractLobbyStateView::selectedModChanged);
        if (networkMonitorModel) {
            networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                       &AbstractLobbyStateView::networkChanged);
            networkMonitorModel->removeMessageListener(NetworkMonitorModelMessage::OFFLINE, this,
                                                       &AbstractLobbyStateView::networkChanged);
        }
        if (chatModel)
            chatModel->removeMessageListener(ChatModelMessage::HAS_DIRECT_MESSAGES_CHANGED, this,
                                             &AbstractLobbyStateView::checkDirectMessages);
        if (userModel) {
            userModel->removeMessageListener(UserModelMessage::PERSONAL_DATA_POPULATED, this,
                                             &AbstractLobbyStateView::personalDataUpdated);
            userModel->removeMessageListener(UserModelMessage::CURRENT_PROFILE_SPECIFIED, this,
                                             &AbstractLobbyStateView::personalDataUpdated);
            userModel->removeMessageListener(UserModelMessage::SILVER_AMOUNT_CHANGED, this,
                                             &AbstractLobbyStateView::moneyChanged);
            userModel->removeMessageListener(UserModelMessage::GOLD_AMOUNT_CHANGED, this,
                                             &AbstractLobbyStateView::moneyChanged);
        }
    }
    // Goes after the listeners: refreshIfShown and moneyChanged use ui_ without a null test while
    // shown_ is set, so no model message may reach them once the component is gone.
    if (ui_) {
        ui_->dispose();
        ui_.reset();
    }
    AbstractView::dispose();
}

// shown_ is set first because checkDirectMessages reads it. SHOWN goes out last, when the
// component is already up and refreshed, so a receiver can read its controls.
void AbstractLobbyStateView::show() {
    shown_ = true;
    ui_->show();
    ui_->update();
    checkDirectMessages();
    notify(LobbyStateViewMessage::SHOWN);
}

void AbstractLobbyStateView::hide() {
    shown_ = false;
    // ui_ can be null here, and the cast below then gives null too, so hiding without a component
    // does nothing but clear shown_.
    if (ui_) ui_->hide();
    if (auto* screen = dynamic_cast<AbstractLobbyScreenUIComponent*>(ui_.get())) screen->setChatNotification(false);
}

void AbstractLobbyStateView::checkDirectMessages() {
    // Switched on here only; a shown screen keeps its dot until it hides.
    auto* screen = dynamic_cast<AbstractLobbyScreenUIComponent*>(ui_.get());
    if (screen && shown_ && chatModel && chatModel->hasDirectMessages()) screen->setChatNotification(true);
}

void AbstractLobbyStateView::checkState() {
    // There is no component before the first entry into the hierarchy or after dispose.
    if (!ui_) return;
    const bool own = isOwnState(stateModel->currentState()) && (!lobbyViewContainer || lobbyViewContainer->isShown());
    // show runs on every check that finds the state its own, even if the screen is already up, so
    // it refreshes the component and sends SHOWN again; overrides must bear repeated calls. hide
    // runs only on the change from shown to hidden.
    if (own)
        show();
    else if (shown_)
        hide();
}

void AbstractLobbyStateView::stateChanged() {
    // With a fade, the screens change once it has covered the lobby.
    if (!fadeView) checkState();
}

void AbstractLobbyStateView::refreshIfShown() {
    // A hidden screen can skip the refresh, since show updates the component anyway.
    if (shown_) ui_->update();
}

void AbstractLobbyStateView::moneyChanged() {
    // A hidden screen keeps its frame's amounts current, so that they are right the moment it shows.
    if (shown_)
        ui_->update();
    else if (auto* screen = dynamic_cast<AbstractLobbyScreenUIComponent*>(ui_.get()))
        screen->updateMoney();
}

void AbstractLobbyStateView::onKey(KeyboardEvent& key) {
    // Every lobby mediator listens to the stage's keys by itself, so a hidden one has to drop out
    // here; otherwise one press of the back key would be answered by several screens. shown_ is
    // tested first because it implies that ui_ exists.
    if (!shown_ || !ui_->isShown()) return;
    // Only the layer's showing triggers a check, not its hiding, so shown_ may still be true under
    // a hidden layer.
    if (lobbyViewContainer && !lobbyViewContainer->isShown()) return;
    if (key.keyCode() == AbstractAppView::backKeyCode()) backPressed();
}

} // namespace mrv
