/*
 * Follows the stage only while its canvas is on it: being added starts the resize listener, being
 * removed drops it. Subclasses hook in through onStageResize, which update also runs.
 */
#include "game/views/ui/containers/UIContainer.hpp"

#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/Stage.hpp"

namespace mrv {

UIContainer::UIContainer()
    : UIContainer(true) {}

UIContainer::UIContainer(bool fillParent)
    : canvas_(std::make_shared<LayoutGroup>()) {
    initLayout(fillParent);
    addedListener_ = canvas_->on(events::AddedToStage, [this](Event&) { added(); });
    removedListener_ = canvas_->on(events::RemovedFromStage, [this](Event&) { removed(); });
}

UIContainer::~UIContainer() = default;

void UIContainer::initLayout(bool fillParent) {
    canvas_->setLayout(std::make_shared<AnchorLayout>());
    if (!fillParent) return;
    auto data = std::make_shared<AnchorLayoutData>();
    // Zero distance on all four sides stretches the canvas over its parent.
    data->top = data->right = data->bottom = data->left = 0;
    canvas_->setLayoutData(std::move(data));
}

void UIContainer::added() {
    stage_ = canvas_->stage();
    if (!stage_) return;
    resize_ = stage_->on(events::Resize, [this](Event&) { onStageResize(); });
    // Joining the stage brings no resize event of its own, so the first layout is run by hand.
    onStageResize();
}

void UIContainer::removed() {
    resize_.reset();
    stage_ = nullptr;
}

void UIContainer::update() { onStageResize(); }

void UIContainer::dispose() {
    // The listeners go before the canvas leaves its parent, so that leaving does not call removed
    // a second time.
    removed();
    addedListener_.reset();
    removedListener_.reset();
    canvas_->removeAllListeners();
    canvas_->removeFromParent();
    canvas_->dispose();
}

} // namespace mrv
