#pragma once
// The desktop's input views. The keyboard view keeps the held keys in the order they were pressed and, on
// every world update, fires the rules of each held key; a release fires the release rules. The mouse view
// keeps the latest pointer over the game layer, turns it into an aim angle from the fighter on every world
// update (so the aim follows the camera while the mouse rests) and fires the move rules, and the down
// rules while the button is held.

#include "game/views/manipulators/AbstractManipulatorView.hpp"
#include "game/views/manipulators/ManipulatorRules.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Geometry.hpp"

#include <optional>
#include <vector>

namespace mrv {

class ContextViewContainer;
class DisplayObject;
class DisplayObjectContainer;
class KeyboardEvent;
class Quad;
class Stage;
class TouchEvent;

class KeyboardView final : public AbstractManipulatorView {
public:
    void onContextViewContainerShown() override;
    void onContextViewContainerHidden() override;
    void dispose() override;

    const std::vector<unsigned>& heldKeys() const { return held_; }

protected:
    void onUpdateWorld() override;
    void appLocked() override { release(); }
    void appInactive() override { release(); }

private:
    void onKeyDown(KeyboardEvent& event);
    void onKeyUp(KeyboardEvent& event);
    void pass(unsigned key, bool held);
    bool isHeld(unsigned key) const;
    void detach();
    void release() {
        held_.clear();
        unseen_.clear();
    }

    std::vector<unsigned> held_;
    // Keys pressed since the last world update: a tap shorter than a frame still acts once.
    std::vector<unsigned> unseen_;
    // Keys whose press this view heard and whose release has not come yet; a lock leaves them.
    std::vector<unsigned> pressed_;
    Listener down_, up_;

    Autowired<KeysToActionTable> keysToAction{this};
    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer", orElse()};
};

class MouseView final : public AbstractManipulatorView {
public:
    MouseView();
    ~MouseView() override;

    void onContextViewContainerShown() override;
    void onContextViewContainerHidden() override;
    void moveToLayerTop() override;
    void dispose() override;

    bool isPressed() const { return pressed_; }
    /// The layer's invisible quad that hears the pointer.
    const DisplayObject& surface() const;

protected:
    void onUpdateWorld() override;

private:
    void onTouch(TouchEvent& event);
    /// One pass: aim from the fighter to the pointer, then every rule whose flags are the pass's.
    void pass(bool up, bool down, bool move);
    void detach();

    std::optional<Point> pointer_;
    bool pressed_ = false;
    Listener touch_;
    std::shared_ptr<Quad> surface_;

    Autowired<MouseToActionTable> mouseToAction{this};
    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer", orElse()};
    Autowired<DisplayObjectContainer> worldContainer{this, "worldContainer", orElse()};
};

} // namespace mrv
