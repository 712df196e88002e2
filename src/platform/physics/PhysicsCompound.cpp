/*
 * Keeps non-owning lists of bodies, joints and child compounds, each entry mirrored by a
 * back-pointer in the member: compound_, or parent_ for a child. Adding and removing change the
 * list and the back-pointer together, then pass the member on to the space if this compound is in
 * one. The destructor cuts the links from both sides.
 */
#include "platform/physics/PhysicsCompound.hpp"

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <algorithm>

namespace mrv {

namespace {

template <typename T>
bool erase(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

PhysicsCompound::~PhysicsCompound() {
    if (parent_ != nullptr)
        parent_->compounds_.erase(std::find(parent_->compounds_.begin(), parent_->compounds_.end(), this));
    // Only the compound's own entry goes; space_->remove is not called, so the members keep their
    // places in the space.
    if (space_ != nullptr)
        space_->compounds_.erase(std::find(space_->compounds_.begin(), space_->compounds_.end(), this));
    for (PhysicsBody* body : bodies_)
        body->compound_ = nullptr;
    for (PhysicsJoint* joint : joints_)
        joint->compound_ = nullptr;
    for (PhysicsCompound* compound : compounds_)
        compound->parent_ = nullptr;
}

void PhysicsCompound::add(PhysicsBody& body) {
    // A body held by another compound is refused silently too; to move it, remove it there first.
    if (body.compound_ != nullptr) return;
    bodies_.push_back(&body);
    body.compound_ = this;
    if (space_ != nullptr) space_->add(body);
}

void PhysicsCompound::remove(PhysicsBody& body) {
    if (body.compound_ != this) return;
    erase(bodies_, &body);
    body.compound_ = nullptr;
    if (space_ != nullptr) space_->remove(body);
}

void PhysicsCompound::add(PhysicsJoint& joint) {
    if (joint.compound_ != nullptr) return;
    joints_.push_back(&joint);
    joint.compound_ = this;
    if (space_ != nullptr) space_->add(joint);
}

void PhysicsCompound::remove(PhysicsJoint& joint) {
    if (joint.compound_ != this) return;
    erase(joints_, &joint);
    joint.compound_ = nullptr;
    if (space_ != nullptr) space_->remove(joint);
}

void PhysicsCompound::add(PhysicsCompound& compound) {
    if (compound.parent_ != nullptr || &compound == this) return;
    // With A holding B and B holding C, C.add(A) passes the first test, as A has no parent, but
    // the walk from B reaches A and refuses. The walk starts above this compound, hence the
    // separate self test.
    for (const PhysicsCompound* up = parent_; up != nullptr; up = up->parent_) {
        if (up == &compound) return; // a compound cannot hold its own ancestor
    }
    compounds_.push_back(&compound);
    compound.parent_ = this;
    if (space_ != nullptr) space_->add(compound);
}

void PhysicsCompound::remove(PhysicsCompound& compound) {
    if (compound.parent_ != this) return;
    erase(compounds_, &compound);
    compound.parent_ = nullptr;
    if (space_ != nullptr) space_->remove(compound);
}

} // namespace mrv
