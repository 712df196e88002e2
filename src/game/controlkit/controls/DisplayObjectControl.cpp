#include "game/controlkit/controls/DisplayObjectControl.hpp"

namespace mrv {

void DisplayObjectControl::setDisplayObject(std::shared_ptr<DisplayObject> object) {
    if (displayObject_) {
        displayObject_->removeFromParent(true);
        displayObject_.reset();
    }
    displayObject_ = std::move(object);
    if (!displayObject_) return;
    // Clips draw around their registration point: keep where their drawing starts, not only its size.
    const Rect own = displayObject_->bounds(displayObject_.get());
    objectX_ = own.x;
    objectY_ = own.y;
    objectWidth_ = own.width;
    objectHeight_ = own.height;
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
        displayObject_->setPosition((width - objectWidth_ * heightRatio) / 2 - objectX_ * heightRatio,
                                    (height - objectHeight_ * heightRatio) / 2 - objectY_ * heightRatio);
    } else {
        displayObject_->setScaleX(widthRatio);
        displayObject_->setScaleY(heightRatio);
        displayObject_->setPosition(-objectX_ * widthRatio, -objectY_ * heightRatio);
    }
}

} // namespace mrv
