/*
 * Ties a component's canvas, stage listener and locale listener to the span between init and
 * dispose. A language change reaches localize through update when the component is shown;
 * otherwise a flag remembers it until the next update or, for game components, the next show.
 * Showing and hiding only switch the canvas's own visibility, so placing it in a parent is left to
 * the owner.
 */
#include "game/views/ui/base/AbstractUIComponent.hpp"

#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

#include <stdexcept>

namespace mrv {

AbstractUIComponent::AbstractUIComponent() = default;
AbstractUIComponent::~AbstractUIComponent() = default;

void AbstractUIComponent::init() {
    stage_ = &nativeStage_->stage();
    resize_ = stage_->on(events::Resize, [this](Event&) { onStageResize(); });
    layoutGroup_ = std::make_shared<LayoutGroup>();
    if (localeModel)
        localeModel->addMessageListener(LocaleModelMessage::LOCALE_CHANGED, this, &AbstractUIComponent::localeChanged);
}

void AbstractUIComponent::dispose() {
    // Hiding comes first, while the canvas and the stage are still there for an overriding hide to
    // use.
    hide();
    if (localeModel)
        localeModel->removeMessageListener(LocaleModelMessage::LOCALE_CHANGED, this,
                                           &AbstractUIComponent::localeChanged);
    // The handler captures this and may use the stage, so it goes before the stage pointer is
    // cleared.
    resize_.reset();
    stage_ = nullptr;
    if (layoutGroup_) {
        layoutGroup_->removeFromParent();
        layoutGroup_->dispose();
        layoutGroup_.reset();
    }
    MessageDispatcher::dispose();
}

void AbstractUIComponent::localeChanged() {
    if (isShown())
        update();
    else
        localeMissed_ = true;
}

void AbstractUIComponent::catchUpLocale() {
    // Only the texts are set again here, not the data that an overriding update may refresh.
    if (!localeMissed_) return;
    localeMissed_ = false;
    localize();
}

DisplayObject& AbstractUIComponent::canvas() const { return *layoutGroup_; }
std::shared_ptr<DisplayObject> AbstractUIComponent::canvasPtr() const { return layoutGroup_; }

AbstractUIComponent& AbstractUIComponent::update() {
    // Clearing the flag spares a later show a second pass over the same texts.
    localeMissed_ = false;
    localize();
    return *this;
}

// A component without its own localize therefore fails at its first update, not when it is
// compiled.
void AbstractUIComponent::localize() { throw std::logic_error("override"); }

FrameClock& AbstractUIComponent::animationClock() const { return nativeStage_->frameClock(); }

AbstractUIComponent& AbstractUIComponent::show() {
    layoutGroup_->setVisible(true);
    return *this;
}

AbstractUIComponent& AbstractUIComponent::hide() {
    // The canvas is null before init and after dispose, and hide then does nothing; show has no
    // such check and needs init first.
    if (layoutGroup_) layoutGroup_->setVisible(false);
    return *this;
}

AbstractUIComponent& AbstractGameUIComponent::show() {
    AbstractUIComponent::show();
    catchUpLocale();
    return *this;
}

bool AbstractUIComponent::isShown() const {
    if (!layoutGroup_ || !layoutGroup_->visible()) return false;
    // A canvas that has no parent counts as hidden, so a language change is then only remembered.
    const DisplayObjectContainer* parent = layoutGroup_->parent();
    return parent != nullptr && parent->visible();
}

} // namespace mrv
