/*
 * Ties pairs of bodies together through Box2D joints that come and go while the PhysicsJoint
 * objects persist. The base class registers itself with its bodies and decides when an engine
 * joint may exist: refresh() calls the derived create(), release() calls destroy(). Anchors,
 * limits and targets are kept in game units in the derived objects, so each create() can rebuild
 * the engine joint from them. A derived destructor has to call leaveSpace() itself, because the
 * virtual calls no longer reach its overrides once the base destructor runs.
 */
#include "platform/physics/PhysicsJoint.hpp"

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsDetail.hpp"
#include "platform/physics/PhysicsSpace.hpp"

#include <algorithm>

namespace mrv {

using namespace physics_detail;

namespace {

// Removes every occurrence and does nothing when the joint is absent, so a second call for the
// same body is harmless.
void forget(std::vector<PhysicsJoint*>& list, PhysicsJoint* joint) {
    list.erase(std::remove(list.begin(), list.end(), joint), list.end());
}

// The soft link of a slider: a lively spring that settles within a few tenths of a second.
constexpr float springHertz = 4.0f;
constexpr float springDampingRatio = 0.5f;
constexpr double springSlack = 10.0;

} // namespace

PhysicsJoint::PhysicsJoint(PhysicsBody& a, PhysicsBody& b)
    : bodyA_(&a)
    , bodyB_(&b) {
    a.joints_.push_back(this);
    // A joint from a body to itself is listed once; refresh() never gives it an engine joint.
    if (&b != &a) b.joints_.push_back(this);
}

PhysicsJoint::~PhysicsJoint() {
    // Derived parts are gone by now, so the engine joints were released by the derived destructor.
    if (compound_ != nullptr) compound_->remove(*this);
    if (space_ != nullptr) space_->remove(*this);
    if (bodyA_ != nullptr) forget(bodyA_->joints_, this);
    if (bodyB_ != nullptr) forget(bodyB_->joints_, this);
}

bool PhysicsJoint::isActive() const { return created(); }

// Dereferences bodyA_ unchecked: call it only from create(), which refresh() reaches after its
// null tests.
b2Body* PhysicsJoint::engineBodyA() const { return bodyA_->body_; }
b2Body* PhysicsJoint::engineBodyB() const { return bodyB_->body_; }

void PhysicsJoint::leaveSpace() {
    // The compound goes first so that its list drops the joint. If the compound was in no space
    // but the joint was, space_ is still set and the next line takes the joint out.
    if (compound_ != nullptr) compound_->remove(*this);
    if (space_ != nullptr) space_->remove(*this);
}

// May be called repeatedly: it does nothing while an engine joint exists or a condition is unmet,
// and creates one once the joint and both bodies share a space.
void PhysicsJoint::refresh() {
    if (created() || space_ == nullptr || bodyA_ == nullptr || bodyB_ == nullptr || bodyA_ == bodyB_) return;
    if (bodyA_->space_ != space_ || bodyB_->space_ != space_) return;
    create(space_->world());
}

void PhysicsJoint::release() {
    // The world is reached through space_, so this has to run before space_ is cleared; afterwards
    // the engine joint could not be destroyed from here.
    if (created() && space_ != nullptr) destroy(space_->world());
}

void PhysicsJoint::bodyGone(PhysicsBody& body) {
    // The engine joint goes while both bodies are still known. Box2D destroys a body's joints
    // along with the body, which would leave the derived class holding a dangling pointer. With a
    // body pointer null, refresh() never creates the joint again.
    release();
    if (bodyA_ == &body) bodyA_ = nullptr;
    if (bodyB_ == &body) bodyB_ = nullptr;
}

RevoluteJoint::RevoluteJoint(PhysicsBody& a, PhysicsBody& b, PhysicsVec worldPivot)
    : PhysicsJoint(a, b)
    , anchorA_(a.worldPointToLocal(worldPivot))
    , anchorB_(b.worldPointToLocal(worldPivot)) {}

RevoluteJoint::~RevoluteJoint() { leaveSpace(); }

void RevoluteJoint::setLimits(std::optional<std::pair<double, double>> value) {
    // Box2D requires lower <= upper, so {1, -1} is stored as {-1, 1}. Without an engine joint the
    // limits just wait for create().
    if (value && value->first > value->second) std::swap(value->first, value->second);
    limits_ = value;
    if (joint_ == nullptr) return;
    auto* revolute = static_cast<b2RevoluteJoint*>(joint_);
    revolute->EnableLimit(limits_.has_value());
    if (limits_) revolute->SetLimits(static_cast<float>(limits_->first), static_cast<float>(limits_->second));
}

double RevoluteJoint::relativeAngle() const {
    // Read from the bodies rather than the engine joint, so it also works while the joint is
    // inactive; 0 once either body is gone.
    if (bodyA() == nullptr || bodyB() == nullptr) return 0.0;
    return bodyB()->angle() - bodyA()->angle();
}

void RevoluteJoint::create(b2World& world) {
    b2RevoluteJointDef def;
    def.bodyA = engineBodyA();
    def.bodyB = engineBodyB();
    def.localAnchorA = toEngine(anchorA_);
    def.localAnchorB = toEngine(anchorB_);
    def.referenceAngle = 0.0f; // limits bound the bodies' own angles, not a change since joining
    def.collideConnected = false;
    def.enableLimit = limits_.has_value();
    if (limits_) {
        def.lowerAngle = static_cast<float>(limits_->first);
        def.upperAngle = static_cast<float>(limits_->second);
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<PhysicsJoint*>(this));
    joint_ = world.CreateJoint(&def);
}

void RevoluteJoint::destroy(b2World& world) {
    world.DestroyJoint(joint_);
    // Clearing the pointer makes created() false, which lets refresh() build the joint anew.
    joint_ = nullptr;
}

SliderJoint::SliderJoint(PhysicsBody& a, PhysicsBody& b, PhysicsVec localAnchorA, PhysicsVec localAnchorB,
                         double minTranslation, double maxTranslation)
    : PhysicsJoint(a, b)
    , anchorA_(localAnchorA)
    , anchorB_(localAnchorB)
    , min_(std::min(minTranslation, maxTranslation))
    , max_(std::max(minTranslation, maxTranslation)) {}

SliderJoint::~SliderJoint() { leaveSpace(); }

void SliderJoint::create(b2World& world) {
    b2WheelJointDef line;
    line.bodyA = engineBodyA();
    line.bodyB = engineBodyB();
    line.localAnchorA = toEngine(anchorA_);
    line.localAnchorB = toEngine(anchorB_);
    line.localAxisA.Set(0.0f, 1.0f);
    line.enableLimit = true;
    line.lowerTranslation = static_cast<float>(min_ / pixelsPerMeter);
    line.upperTranslation = static_cast<float>(max_ / pixelsPerMeter);
    line.collideConnected = false;
    line.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<PhysicsJoint*>(this));
    line_ = world.CreateJoint(&line);

    b2DistanceJointDef spring;
    spring.bodyA = line.bodyA;
    spring.bodyB = line.bodyB;
    spring.localAnchorA = line.localAnchorA;
    spring.localAnchorB = line.localAnchorB;
    // A length cannot be negative, hence the clamp at 0. A max_ of 30 gives a rest and minimum
    // length of 0.3 m and a maximum of 0.4 m; a max_ of -5 gives 0 and 0.1 m.
    spring.length = static_cast<float>(std::max(max_, 0.0) / pixelsPerMeter);
    spring.minLength = spring.length;
    spring.maxLength = static_cast<float>((std::max(max_, 0.0) + springSlack) / pixelsPerMeter);
    spring.collideConnected = true; // the line already keeps the pair apart
    // Turns frequency and damping ratio into stiffness and damping from the bodies' masses, so
    // spring.bodyA and spring.bodyB must be set by now. The result is fixed here; a later change
    // of mass does not alter it until the joint is created again.
    b2LinearStiffness(spring.stiffness, spring.damping, springHertz, springDampingRatio, spring.bodyA, spring.bodyB);
    spring.userData.pointer = line.userData.pointer;
    spring_ = world.CreateJoint(&spring);
}

void SliderJoint::destroy(b2World& world) {
    world.DestroyJoint(spring_);
    world.DestroyJoint(line_);
    spring_ = nullptr;
    line_ = nullptr;
}

PivotDragJoint::PivotDragJoint(PhysicsBody& holder, PhysicsBody& body, PhysicsVec worldPoint)
    : PhysicsJoint(holder, body)
    , anchor_(body.worldPointToLocal(worldPoint))
    , target_(worldPoint) {}

PivotDragJoint::~PivotDragJoint() { leaveSpace(); }

void PivotDragJoint::setTarget(PhysicsVec world) {
    target_ = world;
    // Without an engine joint the target is only stored, and create() applies it.
    if (joint_) static_cast<b2MouseJoint*>(joint_)->SetTarget(toEngine(world));
}

void PivotDragJoint::create(b2World& world) {
    b2Body* body = engineBodyB();
    b2MouseJointDef def;
    def.bodyA = engineBodyA();
    def.bodyB = body;
    // The engine fixes body B's anchor where the target stands when the joint is made: the held point first,
    // then the target.
    def.target = body->GetWorldPoint(toEngine(anchor_));
    // Scaling by mass caps the acceleration equally for light and heavy bodies: a mass of 2 allows
    // a force of 2000. The mass is read once, at creation.
    def.maxForce = static_cast<float>(maxForce) * body->GetMass();
    // Inside this class the names mean its own constants, 5 and 0.7, not the slider's 4 and 0.5 at
    // the top of the file. A static holder has no mass, so body B's mass alone sets the stiffness.
    b2LinearStiffness(def.stiffness, def.damping, static_cast<float>(springHertz),
                      static_cast<float>(springDampingRatio), def.bodyA, def.bodyB);
    // The drag must not switch off contacts between the held body and the holder.
    def.collideConnected = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<PhysicsJoint*>(this));
    joint_ = world.CreateJoint(&def);
    static_cast<b2MouseJoint*>(joint_)->SetTarget(toEngine(target_));
}

void PivotDragJoint::destroy(b2World& world) {
    world.DestroyJoint(joint_);
    joint_ = nullptr;
}

} // namespace mrv
