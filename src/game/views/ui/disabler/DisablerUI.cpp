/*
 * Runs the busy overlay as a chain on one tween: show waits and fades the veil in, fadeDone uses
 * the same tween as a plain pause, and waitDone reveals the clip. With the times set here, 0.5 s
 * of delay, 0.2 s of fading and 0.5 s of pause, the clip appears about 1.2 s after show. hide cuts
 * the chain at whatever step it has reached, and init ends with it, so the overlay starts hidden.
 */
#include "game/views/ui/disabler/DisablerUI.hpp"

#include "platform/controls/PopUpManager.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

DisablerUI::DisablerUI(std::shared_ptr<DisplayObjectContainer> container)
    : container_(std::move(container)) {}

DisablerUI::~DisablerUI() = default;

void DisablerUI::init() {
    AbstractUIComponent::init();
    sprite_ = std::make_shared<Sprite>();
    // A missing clip is not fatal: the null checks on animation_ let the overlay work without one.
    try {
        if (bundle) animation_ = bundle->getNewClip("loading");
    } catch (const std::exception& e) {
        log("DisablerUI", "no loading animation: {}", e.what());
    }
    if (animation_) {
        animation_->canvas().setVisible(false);
        sprite_->addChild(animation_->canvasPtr());
    } else {
        log("DisablerUI", "the interface bundle has no \"loading\" symbol; the busy overlay shows no animation");
    }
    PopUpManager& popUps = PopUpManager::shared();
    if (container_) popUps.setRoot(container_);
    // The factory is set for this one pop-up and cleared right after it, so that later pop-ups
    // don't replace overlay_.
    popUps.setOverlayFactory([this] {
        overlay_ = std::make_shared<Quad>(2, 2, 0x0057B8);
        overlay_->setAlpha(1);
        return overlay_;
    });
    popUps.addPopUp(sprite_, true, true);
    popUps.setOverlayFactory({});
    // Made before hide, which returns at once when there is no tween.
    appearTween_ = std::make_unique<Tween>(0.2);
    hide();
}

DisablerUI& DisablerUI::show() {
    if (animation_ && !animation_->playing()) animation_->play(true);
    if (DisplayObjectContainer* root = sprite_->parent()) root->setChildIndex(sprite_.get(), root->numChildren() - 1);
    if (overlay_) overlay_->setVisible(true);
    sprite_->setVisible(true);
    if (overlayVisible_) {
        if (animation_) animation_->canvas().setVisible(false);
        appearTween_->reset(overlay_, 0.2).setDelay(0.5).fadeTo(0.5).onComplete([this] { fadeDone(); });
    }
    // With the overlay switched off this is still the fade to 0 that hide prepared, so the screen
    // gets no tint.
    animationClock().add(*appearTween_);
    return *this;
}

void DisablerUI::fadeDone() {
    appearTween_->reset(overlay_, 0.5).onComplete([this] { waitDone(); });
    animationClock().add(*appearTween_);
}

void DisablerUI::waitDone() {
    if (animation_) animation_->canvas().setVisible(true);
}

DisablerUI& DisablerUI::hide() {
    if (!appearTween_) return *this;
    // Stopped first, so that a pending fadeDone or waitDone can't bring the clip back.
    appearTween_->stop();
    if (animation_) {
        animation_->canvas().setVisible(false);
        if (animation_->playing()) animation_->stop();
    }
    if (overlay_) overlay_->setVisible(false);
    sprite_->setVisible(false);
    // Runs on the hidden overlay and takes its alpha back to 0 for the next show.
    appearTween_->reset(overlay_, 0.2).fadeTo(0);
    animationClock().add(*appearTween_);
    return *this;
}

void DisablerUI::hideAnimations() {
    animationWasVisible_ = animation_ && animation_->canvas().visible();
    if (animation_) animation_->canvas().setVisible(false);
}

void DisablerUI::showAnimations() {
    if (!animationWasVisible_) return;
    animationWasVisible_ = false;
    if (animation_) animation_->canvas().setVisible(true);
}

void DisablerUI::dispose() {
    // Goes first, while the tween, the clip and the holder it uses still exist.
    hide();
    if (animation_) animation_->dispose();
    animation_.reset();
    PopUpManager::shared().removePopUp(sprite_.get(), true);
    if (overlay_) {
        overlay_->removeFromParent();
        overlay_->dispose();
    }
    appearTween_.reset();
    AbstractUIComponent::dispose();
}

} // namespace mrv
