/*
 * Forwards to one shared layout group: children go in and out of it, and its visibility is the
 * layer's shown state. The shown and hidden events are dispatched on that same group.
 */
#include "game/views/ContextViewContainer.hpp"

namespace mrv {

ContextViewContainer::ContextViewContainer()
    : canvas_(std::make_shared<LayoutGroup>()) {
    canvas_->setSizeToStage(true);
    // Anchored children (the views' containers, the fade covers) take the layer's size.
    canvas_->setLayout(std::make_shared<AnchorLayout>());
}

ContextViewContainer::~ContextViewContainer() = default;

void ContextViewContainer::hide() {
    canvas_->setVisible(false);
    canvas_->dispatch(ContextViewContainerEvent::HIDDEN);
}

void ContextViewContainer::show() {
    // Visibility changes before the event goes out, so a listener that asks isShown gets the new
    // state.
    canvas_->setVisible(true);
    canvas_->dispatch(ContextViewContainerEvent::SHOWN);
}

DisplayObject& ContextViewContainer::addChild(std::shared_ptr<DisplayObject> child) {
    // The reference is taken before the move, which leaves child empty; child must not be null.
    DisplayObject& added = *child;
    canvas_->addChild(std::move(child));
    return added;
}

void ContextViewContainer::removeChild(DisplayObject& child, bool dispose) {
    if (child.parent() == canvas_.get()) child.removeFromParent(dispose);
}

void ContextViewContainer::dispose() {
    canvas_->removeListeners(ContextViewContainerEvent::SHOWN);
    canvas_->removeListeners(ContextViewContainerEvent::HIDDEN);
    canvas_->dispose();
}

} // namespace mrv
