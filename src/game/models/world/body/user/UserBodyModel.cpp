/*
 * Runs one fighter's physical body, from swapping shapes between postures to telling whether it
 * stands, moves or rests. Shapes are remembered by id as they are added; init then takes the
 * crouching ones off and builds the components that isDead and the accessors rely on. During
 * collisions onBodyPreCollision rules on one-way platforms and sets inPreCollision_, and the
 * begin, ongoing and end handlers turn the contact normals into isOnLegs_. interact reads both
 * flags to choose between the rest material and the move material.
 */
#include "game/models/world/body/user/UserBodyModel.hpp"

#include "game/enums/Team.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/runtime/Clock.hpp"

#include <cmath>

namespace mrv {

namespace {

// The first shape wins. crouch and stay put remembered shapes back through addShapeModel, which
// comes here again and finds the slot already filled.
void link(std::shared_ptr<ShapeModel>& slot, const std::shared_ptr<ShapeModel>& shape) {
    if (!slot) slot = shape;
}

} // namespace

UserBodyModel::~UserBodyModel() = default;

void UserBodyModel::init() {
    ControllableBodyModel::init();
    // Only the fighter's own operations turn it.
    setAllowRotation(false);
    // Fighters never sleep: a resting fighter must still notice the ground going from under it.
    body().setSleepingAllowed(false);
    // A fighter starts standing, so the crouching shapes come off the body while the slots still
    // own them for a later crouch. A slot is null when no shape with its id was added.
    for (const auto* shape : {&torsoCrouch_, &headHitCrouch_, &torsoHitCrouch_}) {
        if (*shape) removeShapeModel(**shape, false);
    }
    // Taken before any call of wear can replace it: this is the material interact puts back once
    // the fighter moves again.
    moveMaterial_ = bodyMaterial();
    for (const auto* shape : {&head_, &torsoStay_, &torsoCrouch_}) {
        if (*shape) (*shape)->setInteractionFilter(BODY_INTERACTION_GROUP, BODY_INTERACTION_MASK);
    }
    // The virtual hooks are called here because a base constructor would not reach a subclass's
    // overrides.
    armed_ = getArmed();
    jumping_ = std::make_shared<Jumping>(*this, 500);
    climbing_ = getClimbable();
    moving_ = std::make_shared<Moving>(*this, 75);
    rotating_ = std::make_shared<Rotating>(*this);
    attacking_ = getAttackable();
    dying_ = getDying();
    reloading_ = getReloading();
    suffering_ = std::make_shared<Suffering>(*this);
    crouching_ = std::make_shared<Crouching>(*this);
    chatting_ = std::make_shared<Chatting>(*this);
    collecting_ = getCollecting();
    setControllableComponents({armed_, moving_, jumping_, rotating_, climbing_, attacking_, dying_, reloading_,
                               suffering_, crouching_, chatting_, collecting_});
}

std::shared_ptr<Armed> UserBodyModel::getArmed() { return std::make_shared<Armed>(*this); }
std::shared_ptr<Climbing> UserBodyModel::getClimbable() { return std::make_shared<Climbing>(*this, 100); }
std::shared_ptr<Attacking> UserBodyModel::getAttackable() { return std::make_shared<Attacking>(*this); }
std::shared_ptr<Collecting> UserBodyModel::getCollecting() { return std::make_shared<Collecting>(*this); }
std::shared_ptr<Reloading> UserBodyModel::getReloading() { return std::make_shared<Reloading>(*this); }
std::shared_ptr<Dying> UserBodyModel::getDying() { return std::make_shared<Dying>(*this); }

// Needs init to have run, since dying_ is null until then.
bool UserBodyModel::isDead() const { return dying_->isDead(); }

// A shape with any other id still goes to the base class; it just takes no part in the posture
// swap or the team filter.
BodyModel& UserBodyModel::addShapeModel(const std::shared_ptr<ShapeModel>& shape) {
    const std::string& id = shape->id();
    if (id == "head_shape")
        link(head_, shape);
    else if (id == "stay_torso_shape")
        link(torsoStay_, shape);
    else if (id == "crouch_torso_shape")
        link(torsoCrouch_, shape);
    else if (id == "stay_head")
        link(headHitStay_, shape);
    else if (id == "crouch_head")
        link(headHitCrouch_, shape);
    else if (id == "stay_torso")
        link(torsoHitStay_, shape);
    else if (id == "crouch_torso")
        link(torsoHitCrouch_, shape);
    else if (id == "legs")
        link(legsHit_, shape);
    return BodyModel::addShapeModel(shape);
}

UserBodyModel& UserBodyModel::setTeam(const Team* value) {
    team_ = value;
    std::int32_t group = 0;
    std::int32_t mask = 0;
    // Teams are matched by address, so only the shared Team constants count. BLUE gives group 128
    // and mask -8704, while null leaves both at 0.
    if (value == &Team::BLUE) {
        group = TEAM_BLUE_INTERACTION_GROUP;
        mask = TEAM_BLUE_INTERACTION_MASK;
    } else if (value == &Team::RED) {
        group = TEAM_RED_INTERACTION_GROUP;
        mask = TEAM_RED_INTERACTION_MASK;
    } else if (value == &Team::NOT_SPECIFIED) {
        group = TEAM_NONE_INTERACTION_GROUP;
        mask = TEAM_NONE_INTERACTION_MASK;
    }
    // Goes through the slots and not the attached shapes, so the areas of the posture not in use
    // get the filter too.
    for (const auto* shape : {&headHitStay_, &headHitCrouch_, &torsoHitStay_, &torsoHitCrouch_, &legsHit_}) {
        if (*shape) (*shape)->setInteractionFilter(group, mask);
    }
    return *this;
}

UserBodyModel& UserBodyModel::crouch() {
    // The legs area is in neither list and stays on in both postures. The solid head has no
    // crouching counterpart, so a crouching fighter goes without it.
    for (const auto* shape : {&head_, &torsoStay_, &headHitStay_, &torsoHitStay_}) {
        if (*shape) removeShapeModel(**shape, false);
    }
    for (const auto* shape : {&torsoCrouch_, &headHitCrouch_, &torsoHitCrouch_}) {
        if (*shape) addShapeModel(*shape);
    }
    crouched_ = true;
    return *this;
}

UserBodyModel& UserBodyModel::stay() {
    for (const auto* shape : {&torsoCrouch_, &headHitCrouch_, &torsoHitCrouch_}) {
        if (*shape) removeShapeModel(**shape, false);
    }
    for (const auto* shape : {&head_, &torsoStay_, &headHitStay_, &torsoHitStay_}) {
        if (*shape) addShapeModel(*shape);
    }
    crouched_ = false;
    return *this;
}

UserBodyModel& UserBodyModel::computeIsOnLegs() {
    const auto& normals = latestInteractionData().normalList();
    // A platform that is being passed through must not count as ground, even though it gives
    // contact normals.
    if (inPreCollision_ || normals.empty()) {
        isOnLegs_ = false;
        return *this;
    }
    // One contact below 0.4 is enough to deny standing, and it ends the loop, so the head flag
    // comes from the last normal looked at. With y values 0.9 and -0.6, the second clears
    // isOnLegs_ and sets isCollidedWithHead_.
    for (const Vector2* n : normals) {
        isCollidedWithHead_ = n->y() < IS_HEAD_COLLISION_NORMAL_Y;
        if (n->y() < IS_ON_LEGS_COLLISION_NORMAL_Y) {
            isOnLegs_ = false;
            return *this;
        }
    }
    isOnLegs_ = true;
    return *this;
}

BodyModel& UserBodyModel::resetPositionToInitial() {
    ControllableBodyModel::resetPositionToInitial();
    // Comes after the base reset, which would otherwise have the last word on position and
    // rotation.
    setPositionXY(0, 0);
    setRotation(0);
    inPreCollision_ = false;
    return *this;
}

void UserBodyModel::interact(double timePassed) {
    ControllableBodyModel::interact(timePassed);
    if (!isInSpace()) return;
    // Only the positive direction is capped: 750 becomes 600, while -750 stays as it is.
    if (velocityY() > MAX_VELOCITY_Y) setVelocityY(MAX_VELOCITY_Y);
    const bool rests = isOnLegs_ && std::abs(velocityY()) < SLEEP_VELOCITY && std::abs(velocityX()) < SLEEP_VELOCITY;
    if (rests) {
        // Zeroing the speed here would stop the fighter halfway through a one-way platform.
        if (inPreCollision_) return;
        body().setVelocity({0, 0});
        // Tested first so that a resting fighter is not given the same material again on every
        // step.
        if (!wearing(stayMaterial_)) wear(stayMaterial_);
    } else if (!wearing(moveMaterial_)) {
        wear(moveMaterial_);
    }
}

bool UserBodyModel::onBodyPreCollision(PhysicsVec normal, PhysicsShape* otherShape, PhysicsBody* otherBody) {
    // Each tested contact starts afresh, so the flag speaks for the latest one only.
    inPreCollision_ = false;
    bool accept = true;
    const ShapeModel* shape = modelOf(otherShape);
    if (shape != nullptr && shape->isOneWay()) {
        // The space gives the normal from the fighter outwards (never reversed): a platform that lies above more
        // steeply than the threshold is passed through this step; one below or beside the fighter holds it.
        constexpr bool reversed = false;
        // With a normal y of -0.9 the contact is refused and the fighter passes; with -0.5 it is
        // accepted and the platform holds.
        if ((normal.y < ONE_WAY_NORMAL_Y) != reversed) {
            accept = false;
            inPreCollision_ = true;
        }
    }
    (void)otherBody;
    handlePreCollision(accept);
    return accept;
}

void UserBodyModel::handleBeginCollision() {
    // Done before the base handler, so that whatever runs from there already sees the new
    // isOnLegs_.
    computeIsOnLegs();
    ControllableBodyModel::handleBeginCollision();
}

void UserBodyModel::handleOnGoingCollision() {
    computeIsOnLegs();
    ControllableBodyModel::handleOnGoingCollision();
}

void UserBodyModel::handleEndCollision() {
    computeIsOnLegs();
    ControllableBodyModel::handleEndCollision();
}

void UserBodyModel::removedFromHierarchy() {
    // A flag left on would make computeIsOnLegs deny standing when the fighter is next put into a
    // world.
    inPreCollision_ = false;
    ControllableBodyModel::removedFromHierarchy();
}

// Compares the five numbers and not the objects, so two materials with equal values count as the
// same.
bool UserBodyModel::wearing(const MaterialVo& material) const {
    const MaterialVo& m = bodyMaterial();
    return m.elasticity() == material.elasticity() && m.dynamicFriction() == material.dynamicFriction() &&
           m.staticFriction() == material.staticFriction() && m.density() == material.density() &&
           m.rollingFriction() == material.rollingFriction();
}

void UserBodyModel::wear(const MaterialVo& material) {
    replaceMaterial(material);
    setMaterial();
    // Rolling friction also serves as the body's angular damping, so the two change together.
    body().setAngularDamping(material.rollingFriction());
}

} // namespace mrv
