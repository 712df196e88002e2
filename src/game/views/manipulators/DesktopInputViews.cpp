#include "game/views/manipulators/DesktopInputViews.hpp"

#include "game/enums/ManipulatorAction.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/views/ContextViewContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mrv {

namespace {

Stage* stageOf(ContextViewContainer* layer) { return layer ? layer->canvas().stage() : nullptr; }

bool spectating(const UserModel* user) { return user != nullptr && user->isSpectator(); }

} // namespace

// Keyboard.

void KeyboardView::onContextViewContainerShown() {
    detach();
    if (spectating(userModel.get())) return;
    Stage* stage = stageOf(gameViewContainer.get());
    if (stage == nullptr) return;
    // Stage-wide keys, after a focused text field, which keeps what is typed into it.
    down_ = stage->onKeyDown([this](KeyboardEvent& e) { onKeyDown(e); });
    up_ = stage->onKeyUp([this](KeyboardEvent& e) { onKeyUp(e); });
}

void KeyboardView::onContextViewContainerHidden() {
    detach();
    release();
    AbstractManipulatorView::onContextViewContainerHidden();
}

void KeyboardView::detach() {
    down_.reset();
    up_.reset();
    pressed_.clear();
}

void KeyboardView::dispose() {
    detach();
    release();
    AbstractManipulatorView::dispose();
}

bool KeyboardView::isHeld(unsigned key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }

void KeyboardView::onKeyDown(KeyboardEvent& event) {
    // Auto-repeat is no press: a key held through a lock acts again only when pressed again.
    if (event.keyCode() < 0 || event.isRepeat()) return;
    const auto key = static_cast<unsigned>(event.keyCode());
    if (std::find(pressed_.begin(), pressed_.end(), key) == pressed_.end()) pressed_.push_back(key);
    // A second press of a held key adds nothing.
    if (isHeld(key)) return;
    held_.push_back(key);
    unseen_.push_back(key);
}

void KeyboardView::onKeyUp(KeyboardEvent& event) {
    if (event.keyCode() < 0) return;
    const auto key = static_cast<unsigned>(event.keyCode());
    // Only the release of a press this view heard: not that of a key typed into a text field, which took its
    // press, nor of one pressed before the round. A lock forgets the held keys, not their presses, so a key
    // held through it sends its release rules when let go after the unlock.
    const auto press = std::find(pressed_.begin(), pressed_.end(), key);
    if (press == pressed_.end()) return;
    pressed_.erase(press);
    if (auto it = std::find(unseen_.begin(), unseen_.end(), key); it != unseen_.end()) {
        unseen_.erase(it);
        pass(key, true);
    }
    held_.erase(std::remove(held_.begin(), held_.end(), key), held_.end());
    pass(key, false);
}

void KeyboardView::onUpdateWorld() {
    // By index: a rule's action may release keys (a lock empties the list).
    unseen_.clear();
    for (std::size_t i = 0; i < held_.size(); ++i)
        pass(held_[i], true);
}

void KeyboardView::pass(unsigned key, bool held) {
    if (!keysToAction.get()) return;
    for (const KeysToActionMappingVo& rule : *keysToAction) {
        const auto& keys = held ? rule.keysDown() : rule.keysUp();
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        const bool fires = std::all_of(keys.begin(), keys.end(), [&](unsigned k) { return isHeld(k) == held; });
        if (fires) sendAction(rule.action());
    }
}

// Mouse.

MouseView::MouseView()
    : surface_(std::make_shared<Quad>(1, 1, 0x000000)) {
    surface_->setAlpha(0);
}

MouseView::~MouseView() = default;

void MouseView::onContextViewContainerShown() {
    detach();
    if (spectating(userModel.get()) || !gameViewContainer.get()) return;
    Stage* stage = stageOf(gameViewContainer.get());
    if (stage == nullptr) return;
    surface_->setSize(stage->stageWidth(), stage->stageHeight());
    if (surface_->parent() == nullptr) gameViewContainer->canvas().addChild(surface_);
    surface_->setVisible(true);
    touch_ = stage->on<TouchEvent>(events::Touch, [this](TouchEvent& e) { onTouch(e); });
}

const DisplayObject& MouseView::surface() const { return *surface_; }

void MouseView::moveToLayerTop() {
    if (gameViewContainer.get()) gameViewContainer->canvas().addChild(surface_);
}

void MouseView::onContextViewContainerHidden() {
    detach();
    surface_->setVisible(false);
    AbstractManipulatorView::onContextViewContainerHidden();
}

void MouseView::detach() {
    touch_.reset();
    pressed_ = false;
    pointer_.reset();
}

void MouseView::dispose() {
    detach();
    surface_->removeFromParent();
    AbstractManipulatorView::dispose();
}

void MouseView::onTouch(TouchEvent& event) {
    // Only a touch over the view's own surface counts; over another control the pointer is none.
    if (event.hitObject() != surface_.get()) {
        pointer_.reset();
        if (event.phase() == TouchPhase::Ended) pressed_ = false;
        return;
    }
    pointer_ = event.globalPosition();
    if (event.phase() == TouchPhase::Began) {
        pressed_ = true;
    } else if (event.phase() == TouchPhase::Ended) {
        pressed_ = false;
        pass(true, false, false);
    }
}

void MouseView::onUpdateWorld() {
    pass(false, false, true);
    if (pressed_) pass(false, true, false);
}

void MouseView::pass(bool up, bool down, bool move) {
    if (!pointer_ || !player_ || !mouseToAction.get()) return;
    const Point at = worldContainer.get() ? worldContainer->globalToLocal(*pointer_) : *pointer_;
    const double angle = std::numbers::pi + std::atan2(player_->positionY() - at.y, player_->positionX() - at.x);
    actionData["angle"] = realAngle(angle);
    for (const MouseToActionMappingVo& rule : *mouseToAction) {
        if (rule.mouseUp() == up && rule.mouseDown() == down && rule.mouseMove() == move) sendAction(rule.action());
    }
}

} // namespace mrv
