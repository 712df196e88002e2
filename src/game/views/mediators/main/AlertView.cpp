/*
 * Mirrors the alert model in a single reused popup and passes the player's answers on as messages.
 * The button handlers only notify; hiding waits for the model's ALERT_HIDDEN. show and hide keep
 * the container, the back button and the SHOWN and HIDDEN messages in step.
 */
#include "game/views/mediators/main/AlertView.hpp"

#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/views/ui/containers/UIContainer.hpp"
#include "game/views/ui/popups/AlertUI.hpp"

namespace mrv {

TypeKey AlertView::uiContainerImplementation() const { return classKey<UIContainer>(); }

void AlertView::initView() {
    MainView::initView();
    ui_ = uiFactory->get<IAlertUI>();
    ui_->addMessageListener(AlertUIMessage::OK, this, &AlertView::okClicked);
    ui_->addMessageListener(AlertUIMessage::CANCEL, this, &AlertView::cancelClicked);
    ui_->addMessageListener(PopupUIMessage::CLOSE, this, &AlertView::closeClicked);
    addMessageListener(AlertModelMessage::ALERT_SHOWN, this, &AlertView::alertShown);
    addMessageListener(AlertModelMessage::ALERT_HIDDEN, this, &AlertView::alertHidden);
    // The view starts hidden. This has to precede the check below, or it would hide an alert that
    // check had just shown.
    hide();
    // An alert raised before the view joined its context.
    if (alertModel->isShown()) alertShown();
}

void AlertView::alertShown() {
    const auto& vo = alertModel->alertVo();
    if (!vo || !ui_) return;
    // Releases the previous alert's back-button binding first, so a replacement is announced as
    // HIDDEN and then SHOWN.
    hide();
    ui_->setVo(*vo);
    ui_->update();
    ui_->show();
    show();
}

void AlertView::alertHidden() { hide(); }

void AlertView::show() {
    MainView::show();
    bindBackButtonToFunction([this] {
        // The popup takes the key once it has appeared; before that a closable alert closes here.
        const auto& vo = alertModel->alertVo();
        // An alert that hides its close button ignores the back key here.
        if (vo && !vo->hideCloseButton()) closeClicked();
    });
    notify(PopupViewMessage::SHOWN);
}

void AlertView::hide() {
    MainView::hide();
    unBindBackButton();
    if (ui_) ui_->hide();
    notify(PopupViewMessage::HIDDEN);
}

void AlertView::okClicked() { notify(AlertViewMessage::OK); }

void AlertView::cancelClicked() { notify(AlertViewMessage::CANCEL); }

void AlertView::closeClicked() {
    // A close that arrives after the model has dropped its alert sends nothing.
    if (alertModel->isShown()) notify(AlertViewMessage::CLOSE);
}

void AlertView::dispose() {
    removeMessageListener(AlertModelMessage::ALERT_SHOWN, this, &AlertView::alertShown);
    removeMessageListener(AlertModelMessage::ALERT_HIDDEN, this, &AlertView::alertHidden);
    if (ui_) {
        ui_->removeMessageListener(AlertUIMessage::OK, this, &AlertView::okClicked);
        ui_->removeMessageListener(AlertUIMessage::CANCEL, this, &AlertView::cancelClicked);
        ui_->removeMessageListener(PopupUIMessage::CLOSE, this, &AlertView::closeClicked);
    }
    // Runs while ui_ still exists, so the popup is hidden, the back button unbound and a last
    // HIDDEN sent before the teardown.
    hide();
    if (ui_) {
        ui_->dispose();
        ui_.reset();
    }
    MainView::dispose();
}

} // namespace mrv
