/*
 * Drives one black layer, stretched over its container by anchors of 0, with one tween created on
 * first use. Both fades re-arm that tween, put the layer at its starting alpha and play, and the
 * completion handlers send the message. The message is kept as a pointer until the fade ends, so
 * it must outlive the fade.
 */
#include "game/views/ui/fade/FadeUI.hpp"

#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"

#include <stdexcept>

namespace mrv {

FadeUI::FadeUI()
    : layer_(std::make_shared<LayoutGroup>()) {
    layer_->setBackgroundSkin(ImageFromTexture::solid(0x000000, 1));
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = data->right = data->bottom = data->left = 0;
    layer_->setLayoutData(std::move(data));
    layer_->setAlpha(0);
    layer_->setVisible(false);
}

FadeUI::~FadeUI() = default;

FrameClock* FadeUI::animationClock() const { return clock ? clock.get() : uiClock(); }

DisplayObject& FadeUI::assets() const { return *layer_; }

void FadeUI::fadeIn(double seconds, const MessageType* message) {
    if (!tween_) tween_ = std::make_unique<Tween>(layer_, seconds, Transition::EaseIn);
    tween_->reset(layer_, seconds, Transition::EaseIn);
    if (seconds > 0) {
        tween_->fadeTo(1).onComplete([this, message] { fadeInComplete(message); });
        layer_->setVisible(true);
        // Set before playOn, which may end the fade at once when there is no clock; set
        // afterwards, it would undo the result. A fade taken over halfway jumps to this starting
        // value.
        layer_->setAlpha(0);
        playOn(animationClock(), *tween_);
    } else {
        tween_->stop();
        // On this path the layer's alpha and visibility stay as they were.
        fadeInComplete(message);
    }
}

void FadeUI::fadeOut(double seconds, const MessageType* message) {
    if (!tween_) tween_ = std::make_unique<Tween>(layer_, seconds, Transition::EaseOut);
    tween_->reset(layer_, seconds, Transition::EaseOut);
    if (seconds > 0) {
        tween_->fadeTo(0).onComplete([this, message] { fadeOutComplete(message); });
        layer_->setVisible(true);
        layer_->setAlpha(1);
        playOn(animationClock(), *tween_);
    } else {
        tween_->stop();
        fadeOutComplete(message);
    }
}

void FadeUI::fadeInComplete(const MessageType* message) {
    if (message) dispatchMessage(*message);
}

void FadeUI::fadeOutComplete(const MessageType* message) {
    // Hidden before the message goes out, so its receivers find the layer already gone.
    layer_->setVisible(false);
    if (message) dispatchMessage(*message);
}

void FadeUI::reset() {
    if (tween_) tween_->stop();
    layer_->setAlpha(0);
    layer_->setVisible(false);
}

void FadeUI::dispose() {
    if (tween_) tween_->stop();
    tween_.reset();
    IFadeUI::dispose();
}

} // namespace mrv
