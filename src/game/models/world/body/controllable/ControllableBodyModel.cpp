/*
 * Passes what happens to the body, contacts, frame updates and resets alike, on to its behaviour
 * components in list order. A component lives in two places: in components_, which decides who is
 * called, and among the body's child models. Adding or removing one changes both, while leaving
 * the hierarchy drops the child side only, so entering it again can attach the same components. In
 * interact and resetPositionToInitial the base body does its part first, so components see the
 * result.
 */
#include "game/models/world/body/controllable/ControllableBodyModel.hpp"

#include "game/models/world/body/controllable/AbstractPhysControllable.hpp"
#include "platform/physics/PhysicsBody.hpp"

#include <algorithm>

namespace mrv {

ControllableBodyModel::~ControllableBodyModel() = default;

bool ControllableBodyModel::zeroGravity() const { return body().gravityScale() == 0.0; }

bool ControllableBodyModel::containsControllableComponent(const AbstractPhysControllable& component) const {
    return std::any_of(components_.begin(), components_.end(),
                       [&](const Component& c) { return c.get() == &component; });
}

ControllableBodyModel& ControllableBodyModel::setZeroGravity(bool value) {
    // Gravity stops acting while mass and inertia stay.
    body().setGravityScale(value ? 0.0 : 1.0);
    return *this;
}

// The two memberships are tested separately, so adding the same component twice changes nothing,
// and one that is listed but detached is attached again without a second entry.
ControllableBodyModel& ControllableBodyModel::addControllableComponent(const Component& component) {
    if (!component) return *this;
    if (!containsControllableComponent(*component)) components_.push_back(component);
    if (!containsModel(*component)) addModel(component);
    return *this;
}

ControllableBodyModel& ControllableBodyModel::removeControllableComponent(const Component& component) {
    if (!component) return *this;
    const auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end()) components_.erase(it);
    if (containsModel(*component)) removeModel(*component, false);
    return *this;
}

ControllableBodyModel& ControllableBodyModel::setControllableComponents(const std::vector<Component>& list) {
    // Walks a copy because each removal erases from components_, which would invalidate the loop
    // and the reference handed to the call. Clearing first also makes the new list's order the
    // calling order, even for components kept from before.
    for (const Component& c : std::vector(components_))
        removeControllableComponent(c);
    for (const Component& c : list)
        addControllableComponent(c);
    return *this;
}

BodyModel& ControllableBodyModel::resetPositionToInitial() {
    BodyModel::resetPositionToInitial();
    // Index and size are read afresh on each turn, here and in the hook loops below, so a
    // component that adds another cannot leave a stale iterator; the newcomer is called in the
    // same pass.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->reset();
    return *this;
}

void ControllableBodyModel::interact(double timePassed) {
    BodyModel::interact(timePassed);
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->update();
    // Cleared after the updates, so a contact end reported since the last call still reads true
    // while they run.
    collisionJustEnded_ = false;
}

bool ControllableBodyModel::onBodyPreCollision(PhysicsVec normal, PhysicsShape* otherShape, PhysicsBody* otherBody) {
    return BodyModel::onBodyPreCollision(normal, otherShape, otherBody);
}

void ControllableBodyModel::handleBeginCollision() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->beginCollision();
}

void ControllableBodyModel::handleEndCollision() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->endCollision();
    collisionJustEnded_ = true;
}

void ControllableBodyModel::handleOnGoingCollision() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->onGoingCollision();
}

void ControllableBodyModel::handleBeginSensor() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->beginSensor();
}

void ControllableBodyModel::handleEndSensor() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->endSensor();
}

void ControllableBodyModel::handleOnGoingSensor() {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->onGoingSensor();
}

void ControllableBodyModel::handlePreCollision(bool accept) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->preCollision(accept);
}

void ControllableBodyModel::addedToHierarchy() {
    for (const Component& c : components_) {
        if (!containsModel(*c)) addModel(c);
    }
}

void ControllableBodyModel::removedFromHierarchy() {
    // Out of a world the components are detached (each resets as it leaves), then the body resets.
    for (const Component& c : components_) {
        // Calls removeModel and not removeControllableComponent, which would erase from
        // components_ under this loop and leave addedToHierarchy nothing to attach again.
        if (containsModel(*c)) removeModel(*c, false);
    }
    BodyModel::removedFromHierarchy();
}

} // namespace mrv
