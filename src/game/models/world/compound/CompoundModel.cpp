/*
 * Moves a group of bodies and nested compounds together and mirrors its members in one engine
 * compound. The container base holds the member models and builds them from the record, while the
 * overrides here put their engine parts into compound_ or take them out. A body's place is its
 * template place plus the offset, which init() applies through setPositionXY() once the members
 * exist.
 */
#include "game/models/world/compound/CompoundModel.hpp"

#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "platform/physics/PhysicsCompound.hpp"

#include <cmath>

namespace mrv {

CompoundModel::CompoundModel(std::shared_ptr<const PhysicsContainerDataVo> data)
    : PhysicsContainer(std::move(data))
    , compound_(std::make_unique<PhysicsCompound>()) {}

// The engine compound lets go of its members before the member models (and their engine parts) go.
CompoundModel::~CompoundModel() = default;

bool CompoundModel::isInSpace() const { return compound_->isInSpace(); }

void CompoundModel::init() {
    // Joint records give their points in template coordinates, so the joints must be connected
    // before the offset moves the bodies.
    PhysicsContainer::init();
    resetPositionToInitial();
}

CompoundModel& CompoundModel::resetPositionToInitial() {
    // A coordinate that is missing or not finite counts as 0, so no NaN reaches the bodies.
    const double x = std::isfinite(data()->x()) ? data()->x() : 0;
    const double y = std::isfinite(data()->y()) ? data()->y() : 0;
    return setPositionXY(x, y);
}

CompoundModel& CompoundModel::setPositionXY(double x, double y) {
    positionX_ = x;
    positionY_ = y;
    for (const auto& body : bodyObjectList()) {
        body->resetPositionToInitial();
        body->setPositionXY(body->positionX() + x, body->positionY() + y);
    }
    for (const auto& compound : compoundObjectList()) {
        // The nested compound returns to its own record's offset before this one is added: with
        // its own x at 10 and x = 100, a body at template 5 goes to 15, then 115, and the nested
        // positionX_ ends at 110.
        compound->resetPositionToInitial();
        compound->shift(x, y);
        compound->positionX_ += x;
        compound->positionY_ += y;
    }
    return *this;
}

// Works from the current places without resetting any pose; the offset fields are left to the
// caller.
void CompoundModel::shift(double dx, double dy) {
    for (const auto& body : bodyObjectList())
        body->setPositionXY(body->positionX() + dx, body->positionY() + dy);
    for (const auto& compound : compoundObjectList())
        compound->shift(dx, dy);
}

CompoundModel& CompoundModel::setPositionX(double x) {
    positionX_ = x;
    shift(x, 0);
    return *this;
}

CompoundModel& CompoundModel::setPositionY(double y) {
    positionY_ = y;
    shift(0, y);
    return *this;
}

CompoundModel& CompoundModel::setVelocityXY(double x, double y) {
    for (const auto& body : bodyObjectList())
        body->setVelocityXY(x, y);
    return *this;
}

PhysicsContainer& CompoundModel::addBodyObject(const std::shared_ptr<BodyModel>& bodyObject) {
    PhysicsContainer::addBodyObject(bodyObject);
    if (!bodyObject) return *this;
    compound_->add(bodyObject->body());
    // A body added after placement arrives in its own coordinates and takes on the current offset
    // here.
    bodyObject->setPositionXY(bodyObject->positionX() + positionX_, bodyObject->positionY() + positionY_);
    return *this;
}

PhysicsContainer& CompoundModel::addCompoundObject(const std::shared_ptr<CompoundModel>& compoundObject) {
    PhysicsContainer::addCompoundObject(compoundObject);
    if (compoundObject) compound_->add(compoundObject->compound());
    return *this;
}

void CompoundModel::attachJointConstraints(JointModel& joint) {
    if (joint.physicsJoint() != nullptr) compound_->add(*joint.physicsJoint());
}

void CompoundModel::detachJointConstraints(JointModel& joint) {
    if (joint.physicsJoint() != nullptr) compound_->remove(*joint.physicsJoint());
}

void CompoundModel::detachBody(BodyModel& body) { compound_->remove(body.body()); }

void CompoundModel::detachCompound(CompoundModel& compound) { compound_->remove(compound.compound()); }

} // namespace mrv
