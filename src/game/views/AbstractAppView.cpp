/*
 * Ties a view's container to its layer through the view's life: init creates the container, the
 * first attachment puts it into the layer and later ones put the same container back. Leaving the
 * hierarchy takes it out of the layer but keeps its contents and the layer listeners, which last
 * until dispose. The child and visibility methods act on the container's canvas, so apart from
 * isShown they need init to have run.
 */
#include "game/views/AbstractAppView.hpp"

#include "core/factory/ObjectAs.hpp"
#include "devkit/utils/PlatformUtils.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "game/views/ui/containers/UIContainer.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

#include <stdexcept>

namespace mrv {

namespace {
constexpr int kPhoneBackKey = keys::Back;
}

AbstractAppView::AbstractAppView() = default;
AbstractAppView::~AbstractAppView() = default;

int AbstractAppView::backKeyCode() { return PlatformUtils::isMobile() ? kPhoneBackKey : keys::Escape; }

TypeKey AbstractAppView::uiContainerImplementation() const { return classKey<UIContainer>(); }

void AbstractAppView::init() {
    AbstractView::init();
    // The container class may be a subclass, handed out under its own type: take it through the injectable base.
    container_ = objectAs<UIContainer>(uiFactory->getInstance(uiContainerImplementation()));
    if (!container_) throw std::logic_error("The view's container is not a UIContainer");
    // The empty canvas does not catch input; a view that wants touches turns them on with
    // setTouchable.
    container_->canvas().setTouchable(false);
}

void AbstractAppView::addedToHierarchy() {
    AbstractView::addedToHierarchy();
    // The first attachment goes through initView, which adds the container itself; from the second
    // on, adding it again is enough.
    if (!firstAttachment_) {
        if (viewContainer) viewContainer->addChild(container_->canvasPtr());
        return;
    }
    // Cleared before initView runs, so the setup is not repeated even if initView throws.
    firstAttachment_ = false;
    initView();
}

void AbstractAppView::initView() {
    if (!viewContainer) throw std::logic_error("The view has no layer");
    // The callbacks capture this view while the layer can outlive it, so they are kept in
    // layerListeners_ for dispose to drop.
    layerListeners_ +=
        viewContainer->canvas().on(ContextViewContainerEvent::SHOWN, [this](Event&) { onContextViewContainerShown(); });
    layerListeners_ += viewContainer->canvas().on(ContextViewContainerEvent::HIDDEN,
                                                  [this](Event&) { onContextViewContainerHidden(); });
    viewContainer->addChild(container_->canvasPtr());
}

void AbstractAppView::removedFromHierarchy() {
    if (container_ && viewContainer) viewContainer->removeChild(container_->canvas());
    AbstractView::removedFromHierarchy();
}

AbstractAppView& AbstractAppView::addChild(std::shared_ptr<DisplayObject> child) {
    container_->canvas().addChild(std::move(child));
    return *this;
}

AbstractAppView& AbstractAppView::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    container_->canvas().addChildAt(std::move(child), index);
    return *this;
}

AbstractAppView& AbstractAppView::removeChild(DisplayObject& child) {
    container_->canvas().removeChild(&child);
    return *this;
}

AbstractAppView& AbstractAppView::removeAll(bool dispose) {
    container_->canvas().removeChildren(dispose);
    return *this;
}

AbstractAppView& AbstractAppView::setTouchable(bool touchable) {
    container_->canvas().setTouchable(touchable);
    return *this;
}

void AbstractAppView::hide() { container_->canvas().setVisible(false); }
void AbstractAppView::show() { container_->canvas().setVisible(true); }
bool AbstractAppView::isShown() const { return container_ && container_->canvas().visible(); }

AbstractAppView& AbstractAppView::moveContainerToTop() {
    if (!viewContainer) return *this;
    LayoutGroup& layer = viewContainer->canvas();
    DisplayObject& canvas = container_->canvas();
    // Already on top: re-adding would change nothing but send stage events.
    if (canvas.parent() == &layer && layer.numChildren() > 0 && layer.childAt(layer.numChildren() - 1) == &canvas)
        return *this;
    viewContainer->addChild(container_->canvasPtr());
    return *this;
}

void AbstractAppView::updateUIContainer() {
    if (container_) container_->update();
}

// Binding replaces an earlier binding, and an empty function just unbinds. Without a native stage
// the function is stored, but no key triggers it.
void AbstractAppView::bindBackButtonToFunction(std::function<void()> function) {
    unBindBackButton();
    if (!function) return;
    backFunction_ = std::move(function);
    if (!nativeStage) return;
    backKey_ = nativeStage->stage().onKeyDown([this](KeyboardEvent& e) {
        if (e.keyCode() != backKeyCode()) return;
        // The key listener stays on the stage while the view is hidden, so the press is ignored
        // unless both the view and its layer are shown.
        if (!isShown() || !viewContainer || !viewContainer->isShown()) return;
        // Copied: the function may unbind itself.
        auto function = backFunction_;
        if (function) function();
    });
}

void AbstractAppView::unBindBackButton() {
    backFunction_ = nullptr;
    backKey_.reset();
}

// Listeners go first, so no key press or layer event can reach a container that is already
// released.
void AbstractAppView::dispose() {
    unBindBackButton();
    layerListeners_.clear();
    if (container_) {
        // Detached without disposal, because the container disposes of itself in the next step.
        // Once the pointer is reset, isShown() answers false.
        container_->canvas().removeFromParent(false);
        container_->dispose();
        container_.reset();
    }
    mappingData = Json();
    AbstractView::dispose();
}

} // namespace mrv
