/*
 * Keeps an ordered list of shared children and, in step with it, each child's parent_ link back.
 * The list order is the drawing order, and hitTest walks it backwards so that the topmost child
 * answers first. Adding to a new parent changes the list before its events go out, while removing
 * sends the events first. Listeners may change the tree in the middle of both, so indices and
 * parents are looked up again afterwards.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include "platform/display/Backdrop.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"

#include <stdexcept>

namespace mrv {

namespace {
// Sends a stage event to an object and everything below it, as the subtree stands when it starts.
void broadcast(const DisplayObject& o, std::string_view type) {
    o.dispatch(type);
    const auto* c = dynamic_cast<const DisplayObjectContainer*>(&o);
    if (!c || c->numChildren() == 0) return;
    // The children as they stand go on one stack that every broadcast of the thread shares (also those a listener
    // starts, which push above and pop back), so that clips swapped in and out of a round allocate nothing.
    thread_local std::vector<std::shared_ptr<DisplayObject>> stack;
    const std::size_t start = stack.size();
    struct Pop {
        std::size_t to;
        ~Pop() { stack.resize(to); }
    } pop{start};
    // Each call owns one range of the stack. With two children from 0 the range is 0 to 2; if the
    // first has three of its own, they take 2 to 5 and are popped before the second is reached.
    stack.insert(stack.end(), c->children().begin(), c->children().end());
    const std::size_t end = stack.size();
    for (std::size_t i = start; i < end; ++i) {
        // A copy, not a reference: a nested broadcast may grow the stack and move its elements.
        const std::shared_ptr<DisplayObject> child = stack[i];
        broadcast(*child, type);
    }
}
} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& c : children_)
        c->parent_ = nullptr;
}

DisplayObject& DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject& DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChild: null child");
    // Without this check a cycle could form, and recursive walks such as findByName might never
    // end.
    if (child->contains(this)) throw std::invalid_argument("addChild: a container cannot hold itself or an ancestor");
    DisplayObject& ref = *child;
    if (child->parent_ == this) {
        setChildIndex(child.get(), index);
        return ref;
    }
    if (child->parent_) {
        child->removeFromParent();
        if (child->parent_) return ref; // a listener placed it elsewhere meanwhile
    }
    // Clamped only now, because listeners run by the removal above may have changed the number of
    // children.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->dispatch(events::Added);
    // An Added listener may already have removed or moved the child, so its parent is checked
    // again before the stage event.
    if (stage() && child->parent_ == this) broadcast(*child, events::AddedToStage);
    return ref;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child, bool disposeIt) {
    const int i = childIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i, disposeIt);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool disposeIt) {
    if (index < 0 || index >= numChildren()) return nullptr;
    std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    // Listeners still see the child in place, on the stage.
    child->dispatch(events::Removed);
    if (stage()) broadcast(*child, events::RemovedFromStage);
    // If a listener inserts something below a child at 2, the child is now at 3. If one already
    // took it out, the result is -1 and parent_ is left alone, since it may name a new container.
    const int now = childIndex(child.get()); // listeners may have reordered
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
    }
    if (disposeIt) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(bool disposeThem) {
    while (!children_.empty()) {
        const std::size_t before = children_.size();
        removeChildAt(numChildren() - 1, disposeThem);
        if (children_.size() >= before) break; // a listener keeps re-adding: stop rather than spin
    }
}

DisplayObject* DisplayObjectContainer::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

DisplayObject* DisplayObjectContainer::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

// A child's whole subtree is searched before its next sibling, so a match deep under the first
// child wins over the second child itself.
DisplayObject* DisplayObjectContainer::findByName(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name() == name) return c.get();
        if (auto* sub = dynamic_cast<const DisplayObjectContainer*>(c.get()))
            if (auto* found = sub->findByName(name)) return found;
    }
    return nullptr;
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    const int from = childIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child");
    auto held = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    // The index counts positions after the child is taken out: moving A to 2 in A B C gives B C A,
    // and 3 is clamped to 2 with the same result.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(held));
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    const int i = childIndex(a), j = childIndex(b);
    if (i < 0 || j < 0) throw std::invalid_argument("swapChildren: not a child");
    std::swap(children_[static_cast<std::size_t>(i)], children_[static_cast<std::size_t>(j)]);
}

Rect DisplayObjectContainer::bounds(const DisplayObject* space) const {
    // Hidden children take no room. Zero-sized children still count as points.
    double l = 0, t = 0, r = 0, b = 0;
    bool any = false;
    for (const auto& c : children_) {
        if (!c->visible()) continue;
        const Rect cb = c->bounds(space);
        // The first visible child sets the edges; starting from 0 would stretch the box to the
        // origin. Children spanning x 10 to 30 and 50 to 60 give x 10 and width 50.
        l = any ? std::min(l, cb.x) : cb.x;
        t = any ? std::min(t, cb.y) : cb.y;
        r = any ? std::max(r, cb.right()) : cb.right();
        b = any ? std::max(b, cb.bottom()) : cb.bottom();
        any = true;
    }
    // With no visible child the result is the container's own origin, mapped into the given space,
    // with no size.
    if (!any) {
        const Point p = transformationMatrixTo(space).apply({0, 0});
        return {p.x, p.y, 0, 0};
    }
    return {l, t, r - l, b - t};
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable() || !maskAllows(*this, local)) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[static_cast<std::size_t>(i)].get();
        // The inverse matrix takes the point into the child's own space: for a child moved 10 to
        // the right, x 15 becomes 5. The container never returns itself, so gaps between children
        // give null.
        if (auto* hit = c->hitTest(c->transformationMatrix().inverted().apply(local))) return hit;
    }
    return nullptr;
}

bool DisplayObjectContainer::containsPoint(Point local) const {
    for (const auto& c : children_)
        if (c->visible() && c->containsPoint(c->transformationMatrix().inverted().apply(local))) return true;
    return false;
}

void DisplayObjectContainer::setOccluder(const std::shared_ptr<const DisplayObject>& occluder) {
    backdrop_ = occluder ? std::make_unique<const Backdrop>(occluder) : nullptr;
}

void DisplayObjectContainer::render(Painter& painter) const {
    if (backdrop_ && backdrop_->render(painter, *this)) return;
    for (const auto& c : children_)
        painter.renderObject(*c);
}

void DisplayObjectContainer::contentScaleChanged() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The copy keeps the child alive during its call, and the index is checked against the
        // current size, so the list may change meanwhile.
        const std::shared_ptr<DisplayObject> child = children_[i];
        child->contentScaleChanged();
    }
}

void DisplayObjectContainer::dispose() {
    for (const auto& c : children_)
        c->dispose();
    DisplayObject::dispose();
}

} // namespace mrv
