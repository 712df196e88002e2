#pragma once
// A group of bodies, joints and nested groups that a space adds and removes as one piece.

#include <span>
#include <vector>

namespace mrv {

class PhysicsBody;
class PhysicsJoint;
class PhysicsSpace;

class PhysicsCompound {
public:
    PhysicsCompound() = default;
    /// Lets go of its members; they stay where they are, in or out of a space.
    ~PhysicsCompound();
    PhysicsCompound(const PhysicsCompound&) = delete;
    PhysicsCompound& operator=(const PhysicsCompound&) = delete;

    /// Each add takes a member that belongs to no other compound (adding it twice does nothing) and
    /// puts it into this compound's space when the compound is in one; each remove takes it out of both.
    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    void add(PhysicsJoint& joint);
    void remove(PhysicsJoint& joint);
    void add(PhysicsCompound& compound);
    void remove(PhysicsCompound& compound);

    std::span<PhysicsBody* const> bodies() const { return bodies_; }
    std::span<PhysicsJoint* const> joints() const { return joints_; }
    std::span<PhysicsCompound* const> compounds() const { return compounds_; }
    bool isInSpace() const { return space_ != nullptr; }
    PhysicsCompound* parent() const { return parent_; }

private:
    friend class PhysicsSpace;
    friend class PhysicsBody;
    friend class PhysicsJoint;

    std::vector<PhysicsBody*> bodies_;
    std::vector<PhysicsJoint*> joints_;
    std::vector<PhysicsCompound*> compounds_;
    PhysicsCompound* parent_ = nullptr;
    PhysicsSpace* space_ = nullptr;
};

} // namespace mrv
