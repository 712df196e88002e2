#include "game/models/world/compound/CompoundModel.hpp"

#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "platform/physics/PhysicsCompound.hpp"

namespace mrv {

CompoundModel::CompoundModel(std::shared_ptr<const PhysicsContainerDataVo> data)
    : PhysicsContainer(std::move(data))
    , compound_(std::make_unique<PhysicsCompound>()) {}

// The engine compound lets go of its members before the member models (and their engine parts) go.
CompoundModel::~CompoundModel() = default;

bool CompoundModel::isInSpace() const { return compound_->isInSpace(); }

CompoundModel& CompoundModel::resetPositionToInitial() {
    for (const auto& body : bodyObjectList())
        body->resetPositionToInitial();
    for (const auto& compound : compoundObjectList())
        compound->resetPositionToInitial();
    return *this;
}

PhysicsContainer& CompoundModel::addBodyObject(const std::shared_ptr<BodyModel>& bodyObject) {
    PhysicsContainer::addBodyObject(bodyObject);
    if (bodyObject) compound_->add(bodyObject->body());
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
