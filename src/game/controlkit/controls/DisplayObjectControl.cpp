#include "game/controlkit/controls/DisplayObjectControl.hpp"

namespace mrv {

void DisplayObjectControl::setDisplayObject(std::shared_ptr<DisplayObject> object) {
    if (displayObject_) {
        displayObject_->removeFromParent(true);
        displayObject_.reset();
    }
    displayObject_ = std::move(object);
    if (!displayObject_) return;
    objectWidth_ = displayObject_->width();
    objectHeight_ = displayObject_->height();
    addChild(displayObject_);
}

void DisplayObjectControl::invalidate(std::uint32_t flags) {
    Control::invalidate(flags);
    updateSize();
}

void DisplayObjectControl::updateSize() {
    // An object that had no size when it was set cannot be scaled to one.
    if (!displayObject_ || objectWidth_ <= 0 || objectHeight_ <= 0) return;
    // The size given by the owner or the layout, which validation has not necessarily applied yet.
    const double width = explicitWidth().value_or(actualWidth());
    const double height = explicitHeight().value_or(actualHeight());
    const double widthRatio = width / objectWidth_;
    const double heightRatio = height / objectHeight_;
    if (keepAspectRatio_) {
        displayObject_->setScale(heightRatio);
        displayObject_->setPosition((width - objectWidth_ * heightRatio) / 2,
                                    (height - objectHeight_ * heightRatio) / 2);
    } else {
        displayObject_->setScaleX(widthRatio);
        displayObject_->setScaleY(heightRatio);
    }
}

} // namespace mrv
