/*
 * Keeps a tree of nodes and works out the transforms between their spaces. Parents own their
 * children through shared pointers, while parent_ is a plain back pointer, so whatever changes a
 * child list also updates or clears it. Point conversion multiplies the local matrices on the way
 * up to the root.
 */
#include "platform/timeline/TimelineNode.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

// The right-hand matrix acts first. A scale by 2 times a shift by 3 gives tx = 6, because the
// shift is scaled as well.
TimelineMatrix TimelineMatrix::operator*(const TimelineMatrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

TimelineMatrix TimelineMatrix::inverted() const {
    const double det = a * d - b * c;
    // A node scaled to zero has no inverse; the all-zero matrix sends every point to (0, 0)
    // instead of dividing by zero.
    if (det == 0.0) return {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// Children may outlive this node through other owners, so their back pointers must not dangle.
TimelineNode::~TimelineNode() {
    for (auto& child : children_)
        child->parent_ = nullptr;
}

std::shared_ptr<TimelineNode> TimelineNode::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<TimelineNode> TimelineNode::getChildByName(const std::string& childName) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->name == childName) return *it;
    return nullptr;
}

int TimelineNode::getChildIndex(const TimelineNode* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void TimelineNode::addChild(const std::shared_ptr<TimelineNode>& child) { addChildAt(child, numChildren()); }

void TimelineNode::addChildAt(const std::shared_ptr<TimelineNode>& child, int index) {
    if (!child || child.get() == this) return;
    const std::shared_ptr<TimelineNode> keep = child;
    if (child->parent_) child->parent_->removeChild(child.get());
    // Clamped after the removal, so within one parent the index counts the list without the child:
    // moving A to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
}

void TimelineNode::removeChild(const TimelineNode* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index < 0) return;
    // Erasing may drop the last other owner, and the hook and dispose still need the node.
    const std::shared_ptr<TimelineNode> keep = children_[static_cast<std::size_t>(index)];
    children_.erase(children_.begin() + index);
    keep->parent_ = nullptr;
    keep->removedFromParent();
    if (dispose) keep->dispose();
}

// The parent may hold the last owner, so the node can be gone when this returns.
void TimelineNode::removeFromParent(bool dispose) {
    if (parent_)
        parent_->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

bool TimelineNode::onStage() const {
    for (const TimelineNode* node = this; node; node = node->parent_)
        if (node->isStage_) return true;
    return false;
}

TimelineMatrix TimelineNode::transformationMatrix() const {
    // Scale, then skew and rotation, then the pivot moved to the position.
    const double ra = rotation + skewY, rc = rotation - skewX;
    TimelineMatrix m{
        std::cos(ra) * scaleX, std::sin(ra) * scaleX, -std::sin(rc) * scaleY, std::cos(rc) * scaleY, 0.0, 0.0};
    // Makes the pivot land on (x, y): with pivotX 10, scaleX 2 and x 50, tx is 30, and 2 * 10 + 30
    // = 50.
    m.tx = x - (m.a * pivotX + m.c * pivotY);
    m.ty = y - (m.b * pivotX + m.d * pivotY);
    return m;
}

// The target's own matrix is left out; with null, the root's is included.
TimelineMatrix TimelineNode::transformTo(const TimelineNode* target) const {
    TimelineMatrix m;
    for (const TimelineNode* node = this; node && node != target; node = node->parent_)
        m = node->transformationMatrix() * m;
    return m;
}

TimelinePoint TimelineNode::localToGlobal(TimelinePoint p) const { return transformTo(nullptr).apply(p); }

TimelinePoint TimelineNode::globalToLocal(TimelinePoint p) const { return transformTo(nullptr).inverted().apply(p); }

void TimelineNode::dispose() {
    // The list is emptied first, so a child's dispose that reaches back finds no half-cleared
    // list.
    auto children = std::move(children_);
    children_.clear();
    for (auto& child : children) {
        child->parent_ = nullptr;
        child->dispose();
    }
}

} // namespace mrv
