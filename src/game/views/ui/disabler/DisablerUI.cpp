#include "game/views/ui/disabler/DisablerUI.hpp"

#include "platform/controls/PopUpManager.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/timeline/TimelineLibrary.hpp"
#include "platform/timeline/TimelineMovie.hpp"

namespace mrv {

/// Plays the loading movie round and round on the animation clock.
class DisablerUI::Loop final : public Animatable {
public:
    explicit Loop(TimelineMovie& movie)
        : movie_(movie) {}
    void advanceTime(double seconds) override {
        movie_.advanceTime(seconds);
        if (!movie_.isPlaying()) {
            movie_.gotoFrame(0);
            movie_.play();
        }
    }

private:
    TimelineMovie& movie_;
};

DisablerUI::DisablerUI(std::shared_ptr<DisplayObjectContainer> container)
    : container_(std::move(container)) {}

DisablerUI::~DisablerUI() = default;

void DisablerUI::init() {
    AbstractUIComponent::init();
    sprite_ = std::make_shared<Sprite>();
    if (bundle && bundle->hasMovie("loading")) {
        animation_ = bundle->createMovie("loading");
        animation_->setVisible(false);
        sprite_->addChild(animation_);
        loop_ = std::make_unique<Loop>(*animation_);
    } else {
        log("DisablerUI", "the interface bundle has no \"loading\" symbol; the busy overlay shows no animation");
    }
    PopUpManager& popUps = PopUpManager::shared();
    if (container_) popUps.setRoot(container_);
    popUps.setOverlayFactory([this] {
        overlay_ = std::make_shared<Quad>(2, 2, 0x0057B8);
        overlay_->setAlpha(1);
        return overlay_;
    });
    popUps.addPopUp(sprite_, true, true);
    popUps.setOverlayFactory({});
    appearTween_ = std::make_unique<Tween>(0.2);
    hide();
}

DisablerUI& DisablerUI::show() {
    if (loop_ && !loop_->isOnClock()) {
        animation_->play();
        animationClock().add(*loop_);
    }
    if (DisplayObjectContainer* root = sprite_->parent()) root->setChildIndex(sprite_.get(), root->numChildren() - 1);
    if (overlay_) overlay_->setVisible(true);
    sprite_->setVisible(true);
    if (overlayVisible_) {
        if (animation_) animation_->setVisible(false);
        appearTween_->reset(overlay_, 0.2).setDelay(0.5).fadeTo(0.5).onComplete([this] { fadeDone(); });
    }
    animationClock().add(*appearTween_);
    return *this;
}

void DisablerUI::fadeDone() {
    appearTween_->reset(overlay_, 0.5).onComplete([this] { waitDone(); });
    animationClock().add(*appearTween_);
}

void DisablerUI::waitDone() {
    if (animation_) animation_->setVisible(true);
}

DisablerUI& DisablerUI::hide() {
    if (!appearTween_) return *this;
    appearTween_->stop();
    if (animation_) {
        animation_->setVisible(false);
        animation_->stop();
    }
    if (loop_) loop_->stop();
    if (overlay_) overlay_->setVisible(false);
    sprite_->setVisible(false);
    appearTween_->reset(overlay_, 0.2).fadeTo(0);
    animationClock().add(*appearTween_);
    return *this;
}

void DisablerUI::hideAnimations() {
    animationWasVisible_ = animation_ && animation_->visible();
    if (animation_) animation_->setVisible(false);
}

void DisablerUI::showAnimations() {
    if (!animationWasVisible_) return;
    animationWasVisible_ = false;
    if (animation_) animation_->setVisible(true);
}

void DisablerUI::dispose() {
    hide();
    PopUpManager::shared().removePopUp(sprite_.get(), true);
    if (overlay_) {
        overlay_->removeFromParent();
        overlay_->dispose();
    }
    appearTween_.reset();
    loop_.reset();
    AbstractUIComponent::dispose();
}

} // namespace mrv
