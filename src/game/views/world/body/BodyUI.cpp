/*
 * Ties a display object to a physics body, with the skin and the model arriving in either order.
 * Whichever comes second makes updatePivot do its work, and update then copies position and
 * rotation through virtual setters that subclasses can redirect.
 */
#include "game/views/world/body/BodyUI.hpp"

#include "game/models/world/body/BodyModel.hpp"
#include "platform/display/DisplayObject.hpp"

namespace mrv {

BodyUI::BodyUI() = default;
BodyUI::~BodyUI() = default;

void BodyUI::setSkin(std::shared_ptr<DisplayObject> skin) {
    skin_ = std::move(skin);
    if (!skin_) return;
    skin_->setTouchable(false);
    removedListener_ = skin_->on(events::RemovedFromStage, [this](Event&) { removedFromStage(); });
    updatePivot();
}

void BodyUI::setModel(const BodyModel* model) {
    model_ = model;
    updatePivot();
}

void BodyUI::updatePivot() {
    // Runs once per skin; clear resets the flag so that the next skin is measured afresh.
    if (!skin_ || !model_ || pivotUpdated_) return;
    pivotUpdated_ = true;
    if (model_->isAlignedToCenterOfMass()) {
        // Measured in the skin's own coordinates, so its position and rotation do not matter: a 40
        // by 20 skin gets the pivot (20, 10).
        const Rect b = skin_->bounds(skin_.get());
        skin_->setPivotX(b.width / 2);
        skin_->setPivotY(b.height / 2);
    } else {
        skin_->setPivotX(0);
        skin_->setPivotY(0);
    }
}

void BodyUI::update() {
    if (!skin_ || !model_) return;
    if (model_->isInSpace()) {
        setPositionX(model_->positionX());
        setPositionY(model_->positionY());
        setRotation(model_->rotation());
        if (!skin_->visible()) skin_->setVisible(true);
    } else if (skin_->visible()) {
        skin_->setVisible(false);
    }
}

void BodyUI::setPositionX(double value) { skin_->setX(value); }
void BodyUI::setPositionY(double value) { skin_->setY(value); }
void BodyUI::setRotation(double value) { skin_->setRotation(value); }

void BodyUI::clear() {
    pivotUpdated_ = false;
    removedListener_ = {};
    if (skin_) skin_->removeAllListeners();
    skin_.reset();
}

void BodyUI::dispose() {
    // clear is virtual, so a subclass drops its own state before the model goes.
    clear();
    model_ = nullptr;
    MessageDispatcher::dispose();
}

} // namespace mrv
