#pragma once
// The display node that timeline movies and images are made of: a named object with a 2D transform,
// visibility and an ordered list of children. Movies work with no GL context, so everything here is
// plain data; drawing belongs to whoever shows the tree.

#include <memory>
#include <string>
#include <vector>

namespace mrv {

struct TimelinePoint {
    double x = 0.0;
    double y = 0.0;
};

/// An affine transform (a, b, c, d, tx, ty), mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct TimelineMatrix {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;
    TimelineMatrix operator*(const TimelineMatrix& inner) const;
    TimelinePoint apply(TimelinePoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    TimelineMatrix inverted() const;
};

class TimelineNode : public std::enable_shared_from_this<TimelineNode> {
public:
    TimelineNode() = default;
    TimelineNode(const TimelineNode&) = delete;
    TimelineNode& operator=(const TimelineNode&) = delete;
    virtual ~TimelineNode();

    std::string name;
    double x = 0.0, y = 0.0;
    double pivotX = 0.0, pivotY = 0.0;
    double scaleX = 1.0, scaleY = 1.0;
    double rotation = 0.0; // radians, clockwise on screen
    double skewX = 0.0, skewY = 0.0;
    double alpha = 1.0;
    bool visible = true;
    bool touchable = true;

    TimelineNode* parent() const { return parent_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// The child at `index`, or null outside the list.
    std::shared_ptr<TimelineNode> getChildAt(int index) const;
    /// The topmost child of that name, or null.
    std::shared_ptr<TimelineNode> getChildByName(const std::string& childName) const;
    int getChildIndex(const TimelineNode* child) const; // -1 when not a child

    /// Adds on top (or at `index`, clamped); a child of another parent is taken from it first.
    void addChild(const std::shared_ptr<TimelineNode>& child);
    void addChildAt(const std::shared_ptr<TimelineNode>& child, int index);
    void removeChild(const TimelineNode* child, bool dispose = false);
    void removeFromParent(bool dispose = false);

    /// Marks the root of a shown tree; a node is on the stage while one of its ancestors is.
    void setStage(bool isStage) { isStage_ = isStage; }
    bool onStage() const;

    /// The transform from this node's space into its parent's.
    TimelineMatrix transformationMatrix() const;
    /// From this node's space into the space of `target` (an ancestor, or the root when null).
    TimelineMatrix transformTo(const TimelineNode* target) const;
    TimelinePoint localToGlobal(TimelinePoint p) const;
    TimelinePoint globalToLocal(TimelinePoint p) const;

    /// Releases the subtree; the node stays usable as an empty object.
    virtual void dispose();

protected:
    virtual void removedFromParent() {}

private:
    TimelineNode* parent_ = nullptr;
    std::vector<std::shared_ptr<TimelineNode>> children_;
    bool isStage_ = false;
};

} // namespace mrv
