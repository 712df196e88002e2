#pragma once
// The pop-up layer: panels stacked above everything else in one root container, each modal one
// over a quad that blocks touches to what lies below. Pop-ups can be centred, and stay centred
// when the stage is resized.

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace mrv {

class Quad;

class PopUpManager {
public:
    /// Makes the touch-blocking cover of a modal pop-up; a transparent quad by default.
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    static PopUpManager& shared();

    /// The container pop-ups are added to, which must be on the stage to be seen.
    void setRoot(std::shared_ptr<DisplayObjectContainer> root);
    DisplayObjectContainer* root() const { return root_.get(); }
    void setOverlayFactory(OverlayFactory f) { overlayFactory_ = std::move(f); }

    /// Adds on top of the stack. Adding one already shown moves it to the top. A modal pop-up's
    /// cover calls `onCoverTap` when it is tapped (a drop-down closes so). `cover` makes this pop-up's
    /// cover in place of the shared factory's.
    void addPopUp(std::shared_ptr<DisplayObject> popUp, bool modal = true, bool centered = true,
                  std::function<void()> onCoverTap = {}, const OverlayFactory& cover = {});
    /// Removes it with its cover; false when it is not a pop-up.
    bool removePopUp(DisplayObject* popUp, bool disposeIt = false);
    void removeAll();
    bool isPopUp(const DisplayObject* popUp) const;
    bool isTopLevelPopUp(const DisplayObject* popUp) const;
    /// True when a pop-up on a visible layer is itself visible: it lies above everything else on the stage.
    bool hasVisiblePopUp() const;
    int count() const { return static_cast<int>(entries_.size()); }
    void centerPopUp(DisplayObject& popUp) const;

private:
    struct Entry {
        std::weak_ptr<DisplayObject> popUp;
        std::shared_ptr<DisplayObject> overlay;
        bool centered = false;
        Listener removed;
        Listener coverTap;
    };
    void layoutOverlays();
    void forget(const DisplayObject* popUp);

    std::shared_ptr<DisplayObjectContainer> root_;
    OverlayFactory overlayFactory_;
    std::vector<Entry> entries_;
    Listener resize_;
    Listener stageAdded_;
};

} // namespace mrv
