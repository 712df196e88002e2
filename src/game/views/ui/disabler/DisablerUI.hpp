#pragma once
// The busy overlay: while the app is locked it keeps every touch from the interface and, unless the lock is
// silent, tints the screen with a blue veil after half a second and shows a looping loading animation a little
// later. Its holder is a modal, centred pop-up of the main layer, which it makes the pop-up root, so every
// pop-up opened later lies above the veil and stays usable.

#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/views/ui/base/AbstractUIComponent.hpp"

#include <memory>

namespace mrv {

class DisplayObjectContainer;
class Quad;
class Sprite;
class Tween;

class DisablerUI final : public AbstractLobbyUIComponent {
public:
    /// `container`: the main layer, which becomes the pop-up manager's root.
    explicit DisablerUI(std::shared_ptr<DisplayObjectContainer> container);
    ~DisablerUI() override;

    void init() override;
    void dispose() override;
    DisablerUI& show() override;
    DisablerUI& hide() override;

    /// Stores whether the next `show` dims the screen and shows the animation; changes nothing shown now.
    void setOverlayVisible(bool visible) { overlayVisible_ = visible; }
    /// Hides the animation, remembering whether it was visible.
    void hideAnimations();
    /// Shows it again if `hideAnimations` hid it.
    void showAnimations();

    /// The interface's animation bundle, whose "loading" symbol is the animation.
    Autowired<IClipBundle> bundle{this, "uiBundle", orElse()};

    // For tests and the views: what is on screen.
    const Quad* overlay() const { return overlay_.get(); }
    const Sprite* holder() const { return sprite_.get(); }
    const TimelineClip* animation() const { return animation_.get(); }

protected:
    void localize() override {}

private:
    void fadeDone();
    void waitDone();

    std::shared_ptr<DisplayObjectContainer> container_;
    std::shared_ptr<Quad> overlay_;
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<TimelineClip> animation_;
    std::unique_ptr<Tween> appearTween_;
    bool animationWasVisible_ = false;
    bool overlayVisible_ = false;
};

using IDisablerUI = DisablerUI;

} // namespace mrv
