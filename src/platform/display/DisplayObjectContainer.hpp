#pragma once
// A display object with ordered children, drawn back to front. Adding a child that has another
// parent moves it (removed/added events, and stage events when it leaves or joins the stage);
// re-adding or reordering a child of the same container sends no events at all.

#include "platform/display/DisplayObject.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace mrv {

class Backdrop;

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    /// Adds on top (or moves to the top when already a child). Returns the child.
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child);
    /// Inserts at `index` (clamped to 0..count).
    DisplayObject& addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Removes the child, returning the container's reference to it (null if it was not a child).
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child, bool disposeIt = false);
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool disposeIt = false);
    void removeChildren(bool disposeThem = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    /// The first direct child of that name, or null.
    DisplayObject* childByName(std::string_view name) const;
    /// The first object of that name anywhere below, depth first.
    DisplayObject* findByName(std::string_view name) const;
    /// -1 when not a child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    Rect bounds(const DisplayObject* space) const override;
    DisplayObject* hitTest(Point local) override;
    /// Any visible child's shape.
    bool containsPoint(Point local) const override;
    void render(Painter& painter) const override;
    void contentScaleChanged() override;
    /// Draws the children before the one that holds `occluder` only where the occluder's opaque pictures leave
    /// the screen uncovered (each pixel as when drawn whole); null draws them whole again.
    void setOccluder(const std::shared_ptr<const DisplayObject>& occluder);
    /// Disposes the children too.
    void dispose() override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::unique_ptr<const Backdrop> backdrop_;
};

/// The plain container.
class Sprite : public DisplayObjectContainer {};

} // namespace mrv
