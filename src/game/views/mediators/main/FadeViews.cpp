/*
 * Drives a cover that fades with the changes of a state model. stateChanged picks the direction
 * from the state's transition type, the fade component reports each end through FadeDone, and the
 * view passes it on as a FadeViewMessage. The two subclasses differ only in the container and
 * state model they hand to the base.
 */
#include "game/views/mediators/main/FadeViews.hpp"

#include "core/factory/ObjectAs.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/ui/containers/UIContainer.hpp"
#include "game/views/ui/fade/FadeUI.hpp"
#include "platform/controls/LayoutGroup.hpp"

namespace mrv {

namespace {
// What the fade component sends back to this view when a fade ends.
struct FadeDone {
    // The fade component is given the addresses of these constants; being static, they outlast any
    // running fade.
    static constexpr MessageType FADE_IN_COMPLETE{"FADE_IN_COMPLETE"};
    static constexpr MessageType FADE_OUT_COMPLETE{"FADE_OUT_COMPLETE"};
};
} // namespace

void AbstractFadeView::init() {
    AbstractAppView::init();
    setTouchable(true);
}

void AbstractFadeView::initView() {
    AbstractAppView::initView();
    fadeUI_ = objectAs<IFadeUI>(uiFactory->getInstance(classKey<IFadeUI>()));
    if (!fadeUI_) throw std::logic_error("No fade component in the UI factory");
    fadeUI_->addMessageListener(FadeDone::FADE_IN_COMPLETE, this, &AbstractFadeView::fadeInDone);
    fadeUI_->addMessageListener(FadeDone::FADE_OUT_COMPLETE, this, &AbstractFadeView::fadeOutDone);
    DisplayObject& cover = fadeUI_->assets();
    // Shares ownership with the cover's existing shared_ptr. A new shared_ptr made from the bare
    // address would be a second owner and delete the cover twice.
    addChild(std::shared_ptr<DisplayObject>(cover.shared_from_this(), &cover));
    addMessageListener(StateModelMessage::STATE_CHANGED, this, &AbstractFadeView::stateChanged);
}

void AbstractFadeView::onContextViewContainerShown() { show(); }

void AbstractFadeView::stateChanged() {
    const AbstractState* state = stateModel ? stateModel->currentState() : nullptr;
    if (!state) return;
    // Every type other than FADE_OUT starts with a fade-in, FADE_IN_OUT included; its second half
    // follows from fadeInDone.
    if (state->transitionType() == TransitionType::FADE_OUT)
        fadeOut();
    else
        fadeIn();
}

void AbstractFadeView::fadeIn() {
    notify(FadeViewMessage::FADE_IN_STARTED);
    if (!fadeUI_) return;
    fadeUI_->reset();
    // The cover accepts touches during a fade-in, while fadeOut turns that off at its start, not
    // at its end.
    fadeUI_->assets().setTouchable(true);
    fadeUI_->fadeIn(stateModel->currentState()->transitionTime(), &FadeDone::FADE_IN_COMPLETE);
}

void AbstractFadeView::fadeOut() {
    notify(FadeViewMessage::FADE_OUT_STARTED);
    if (!fadeUI_) return;
    fadeUI_->reset();
    fadeUI_->assets().setTouchable(false);
    fadeUI_->fadeOut(stateModel->currentState()->transitionTime(), &FadeDone::FADE_OUT_COMPLETE);
}

void AbstractFadeView::fadeInDone() {
    notify(FadeViewMessage::FADE_IN_COMPLETE);
    // Read after the notification, so if a listener changed the state, the new state decides
    // whether a fade-out follows.
    const AbstractState* state = stateModel ? stateModel->currentState() : nullptr;
    if (state && state->transitionType() == TransitionType::FADE_IN_OUT) fadeOut();
}

void AbstractFadeView::fadeOutDone() { notify(FadeViewMessage::FADE_OUT_COMPLETE); }

void AbstractFadeView::dispose() {
    removeMessageListener(StateModelMessage::STATE_CHANGED, this, &AbstractFadeView::stateChanged);
    if (fadeUI_) {
        fadeUI_->removeMessageListener(FadeDone::FADE_IN_COMPLETE, this, &AbstractFadeView::fadeInDone);
        fadeUI_->removeMessageListener(FadeDone::FADE_OUT_COMPLETE, this, &AbstractFadeView::fadeOutDone);
        fadeUI_->dispose();
        fadeUI_.reset();
    }
    AbstractAppView::dispose();
}

// The container and state model are set before the base init runs, so that it finds them in place;
// LobbyFadeView keeps the same order.
void MainFadeView::init() {
    viewContainer = mainViewContainer.get();
    stateModel = mainStateModel.get();
    AbstractFadeView::init();
}

void LobbyFadeView::init() {
    viewContainer = lobbyViewContainer.get();
    stateModel = lobbyStateModel.get();
    AbstractFadeView::init();
}

} // namespace mrv
