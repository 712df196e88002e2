/*
 * Gives a compound a facing side and lets three of its bodies be pushed. addBodyObject() picks
 * those bodies out by id as the container registers them, and the public impulse methods hand the
 * kept pointer to impulse(). The pointers own nothing: the container's list holds the bodies, so
 * removeBodyObject() has to clear them.
 */
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"

#include "game/enums/BodyPart.hpp"
#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>

namespace mrv {

RagdollCompound& RagdollCompound::flipHorizontal() {
    directionIsLeft_ = !directionIsLeft_;
    for (const auto& joint : jointObjectList()) {
        // Only a connected joint with limits is mirrored: (-0.5, 1) becomes (-1, 0.5), and a
        // second flip restores it.
        if (joint->hasAngleJoint()) joint->flipAngleLimits();
    }
    return *this;
}

void RagdollCompound::impulse(BodyModel* part, double x, double y, double angle) {
    if (!part) {
        log("RagdollCompound", "the ragdoll template lacks the part for an impulse");
        return;
    }
    impulseVec_.setX(x).setY(y);
    // A NaN angle leaves the push in the direction of (x, y).
    if (!std::isnan(angle)) impulseVec_.setAngle(angle);
    const double length = std::hypot(impulseVec_.x(), impulseVec_.y());
    // A push of zero or non-finite length is dropped before it reaches the body; (3, 4) passes
    // with length 5.
    if (!std::isfinite(length) || length == 0) return;
    part->setImpulse(impulseVec_.x(), impulseVec_.y(), impulseVec_.angle(), length);
}

RagdollCompound& RagdollCompound::impulseToHead(double x, double y, double angle) {
    impulse(head_, x, y, angle);
    return *this;
}

RagdollCompound& RagdollCompound::impulseToTorso(double x, double y, double angle) {
    impulse(torso_, x, y, angle);
    return *this;
}

RagdollCompound& RagdollCompound::impulseToLegs(double x, double y, double angle) {
    impulse(legs_, x, y, angle);
    return *this;
}

RagdollCompound& RagdollCompound::impulseToBodyPart(const BodyPart* part, double x, double y, double angle) {
    // Parts are told apart by address, so a null part matches none of them.
    if (part == &BodyPart::HEAD)
        impulseToHead(x, y, angle);
    else if (part == &BodyPart::TORSO)
        impulseToTorso(x, y, angle);
    else if (part == &BodyPart::LEGS)
        impulseToLegs(x, y, angle);
    return *this;
}

PhysicsContainer& RagdollCompound::addBodyObject(const std::shared_ptr<BodyModel>& bodyObject) {
    CompoundModel::addBodyObject(bodyObject);
    if (!bodyObject) return *this;
    const std::string& id = bodyObject->id();
    // The first body with a given id keeps the slot; a later duplicate is just an ordinary member.
    if (id == HEAD_ID && !head_) head_ = bodyObject.get();
    if (id == TORSO_ID && !torso_) torso_ = bodyObject.get();
    if (id == LEGS_ID && !legs_) legs_ = bodyObject.get();
    return *this;
}

PhysicsContainer& RagdollCompound::removeBodyObject(const std::shared_ptr<BodyModel>& bodyObject, bool dispose) {
    // Cleared before the base call, which may dispose the body these pointers refer to.
    for (BodyModel** part : {&head_, &torso_, &legs_}) {
        if (*part == bodyObject.get()) *part = nullptr;
    }
    return CompoundModel::removeBodyObject(bodyObject, dispose);
}

} // namespace mrv
