/*
 * Keeps a rigid body's state in its own fields and mirrors it into a Box2D body while a space
 * holds it. Entering a space builds the engine body, its fixtures, mass and joints from the
 * fields; leaving copies the moving state back before the engine body is destroyed. In between,
 * the getters for position, angle and velocities read the engine, while the setters write both
 * sides. Changes to transform, shapes or mass are refused while the world is stepping. Mass is
 * worked out from the shapes' densities out of a space and by the engine inside one, with the same
 * pieces left out and the same override applied.
 */
#include "platform/physics/PhysicsBody.hpp"

#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsDetail.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/physics/PhysicsSpace.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <limits>
#include <numbers>

namespace mrv {

using namespace physics_detail;

namespace {

b2BodyType engineType(BodyType type) {
    switch (type) {
    case BodyType::staticBody:
        return b2_staticBody;
    case BodyType::kinematicBody:
        return b2_kinematicBody;
    case BodyType::dynamicBody:
        break;
    }
    return b2_dynamicBody;
}

/// The piece as the engine's polygon; none when the engine would not take it (a piece moved far out by
/// `PhysicsShape::translate` may no longer be one), which then has no fixture and no mass.
std::optional<b2PolygonShape> enginePolygon(std::span<const PhysicsVec> piece) {
    if (!engineTakes(piece)) return std::nullopt;
    b2Vec2 points[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < piece.size(); ++i)
        points[i] = toEngine(piece[i]);
    b2PolygonShape polygon;
    polygon.Set(points, static_cast<int32>(piece.size()));
    return polygon;
}

b2CircleShape engineCircle(const PhysicsShape& shape) {
    b2CircleShape circle;
    circle.m_p = toEngine(shape.centre());
    circle.m_radius = static_cast<float>(shape.radius() / pixelsPerMeter);
    return circle;
}

// A moving body's inertia about its origin is moved onto its centre of mass in floats: the mass times the squared
// distance of the centre is taken off, and the engine stops the program when rounding leaves nothing positive. No
// subset of pieces can come to that while each piece's squared distance from the origin stays within this many
// times its own squared radius of gyration (bounded below by its area over two pi).
constexpr double maxDistanceOverGyration2 = 1e4;

// The squared radius of gyration is at least area / 2 pi. A circle of radius 10 has area 314.16,
// which gives 50, so its centre may lie up to sqrt(1e4 * 50), about 707 pixels, from the origin.
bool nearEnoughToTurn(PhysicsVec centre, double area) {
    return area > 0.0 &&
           centre.x * centre.x + centre.y * centre.y <= maxDistanceOverGyration2 * area / (2.0 * std::numbers::pi);
}

} // namespace

// Only dynamic bodies get inertia in the engine, so the other types accept a piece at any
// distance. A polygon is judged by its centroid and area.
bool PhysicsBody::inertiaHolds(const PhysicsShape& shape, std::size_t piece) const {
    if (type_ != BodyType::dynamicBody) return true;
    if (shape.isCircle()) return nearEnoughToTurn(shape.centre(), std::numbers::pi * shape.radius() * shape.radius());
    const std::span<const PhysicsVec> points = shape.piece(piece);
    double twiceArea = 0.0, x = 0.0, y = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PhysicsVec p = points[i], q = points[(i + 1) % points.size()];
        // Shoelace sums: the triangle (0,0), (6,0), (0,6) gives twiceArea 36 and x 216, so the
        // centroid's x is 216 / (3 * 36) = 2. The sign of the winding cancels out in that
        // division.
        const double cross = p.x * q.y - q.x * p.y;
        twiceArea += cross;
        x += (p.x + q.x) * cross;
        y += (p.y + q.y) * cross;
    }
    if (twiceArea == 0.0) return false;
    return nearEnoughToTurn({x / (3.0 * twiceArea), y / (3.0 * twiceArea)}, std::abs(twiceArea) / 2.0);
}

PhysicsBody::PhysicsBody(BodyType type)
    : type_(type)
    , serial_(nextSerial()) {}

// Shapes and joints are not owned, so they are unlinked and not deleted. The space is left first,
// while the shape and joint lists are still whole.
PhysicsBody::~PhysicsBody() {
    if (compound_ != nullptr) compound_->remove(*this);
    if (space_ != nullptr) space_->remove(*this);
    // A copy is walked, so the loop stays valid if a joint takes itself out of joints_ in
    // bodyGone.
    const std::vector<PhysicsJoint*> joints = joints_;
    for (PhysicsJoint* joint : joints)
        joint->bodyGone(*this);
    for (PhysicsShape* shape : shapes_)
        shape->body_ = nullptr;
    shapes_.clear();
    // Comes after the space was left, since contact ends of a departed body may still be waiting
    // for a report there.
    if (pendingSpace_ != nullptr) pendingSpace_->forgetBody(*this);
}

// Box2D must not have bodies, fixtures or transforms changed during a step, including from its
// contact callbacks. A body out of a space is never locked.
bool PhysicsBody::locked(const char* what) const {
    if (body_ == nullptr || !body_->GetWorld()->IsLocked()) return false;
    log("Physics", "{} ignored: the space is stepping", what);
    return true;
}

PhysicsVec PhysicsBody::position() const { return body_ != nullptr ? fromEngine(body_->GetPosition()) : position_; }

void PhysicsBody::setPosition(PhysicsVec value) {
    if (!engineHolds(value) || locked("setPosition")) return;
    position_ = value;
    // SetTransform takes position and angle together, so the engine's current angle is passed back
    // unchanged.
    if (body_ != nullptr) body_->SetTransform(toEngine(value), body_->GetAngle());
}

double PhysicsBody::angle() const { return body_ != nullptr ? static_cast<double>(body_->GetAngle()) : angle_; }

void PhysicsBody::setAngle(double value) {
    if (!engineHolds(value) || locked("setAngle")) return;
    angle_ = value;
    if (body_ != nullptr) body_->SetTransform(body_->GetPosition(), static_cast<float>(value));
}

PhysicsVec PhysicsBody::velocity() const {
    return body_ != nullptr ? fromEngine(body_->GetLinearVelocity()) : velocity_;
}

// Has no lock check, because Box2D accepts new velocities during its callbacks.
void PhysicsBody::setVelocity(PhysicsVec value) {
    if (!engineHolds(value)) return;
    velocity_ = value;
    if (body_ != nullptr) body_->SetLinearVelocity(toEngine(value));
}

double PhysicsBody::angularVelocity() const {
    return body_ != nullptr ? static_cast<double>(body_->GetAngularVelocity()) : angularVelocity_;
}

void PhysicsBody::setAngularVelocity(double value) {
    if (!engineHolds(value)) return;
    angularVelocity_ = value;
    if (body_ != nullptr) body_->SetAngularVelocity(static_cast<float>(value));
}

void PhysicsBody::setForce(PhysicsVec value) {
    if (engineHolds(value)) force_ = value;
}

void PhysicsBody::applyImpulse(PhysicsVec impulse) { applyImpulseAt(impulse, worldCenterOfMass()); }

void PhysicsBody::applyImpulseAt(PhysicsVec impulse, PhysicsVec worldPoint) {
    if (!engineHolds(impulse) || !engineHolds(worldPoint) || type_ != BodyType::dynamicBody) return;
    if (body_ != nullptr) {
        // The last argument wakes a sleeping body, which would otherwise ignore the impulse.
        body_->ApplyLinearImpulse(momentumToEngine(impulse), toEngine(worldPoint), true);
        return;
    }
    // Out of a space the impulse still counts: it changes the velocities the body enters with.
    const MassData m = effectiveMass();
    if (m.mass <= 0.0) return;
    velocity_ = velocity_ + impulse * (1.0 / m.mass);
    if (!fixedRotation_ && m.inertia > 0.0) {
        // The spin gained is the cross product of lever arm and impulse over the inertia: arm (10,
        // 0), impulse (0, 4) and inertia 80 add 40 / 80 = 0.5. An impulse through the centre of
        // mass adds none.
        const PhysicsVec r = worldPoint - worldCenterOfMass();
        angularVelocity_ += (r.x * impulse.y - r.y * impulse.x) / m.inertia;
    }
}

// Sums the engine's own mass data for each piece, so a body out of a space reports what its
// fixtures would give. Without shapes or density the mass is 0 and the centre stays at the origin.
PhysicsBody::MassData PhysicsBody::densityMass() const {
    double mass = 0.0, originInertia = 0.0;
    b2Vec2 weighted(0.0f, 0.0f);
    for (const PhysicsShape* shape : shapes_) {
        const float density = static_cast<float>(std::max(0.0, shape->material().density) * densityScale);
        for (std::size_t i = 0; i < shape->pieceCount(); ++i) {
            b2MassData data;
            // These pieces get no fixture in createFixtures either, so they must not count here.
            if (!inertiaHolds(*shape, i)) {
                continue;
            } else if (shape->isCircle()) {
                engineCircle(*shape).ComputeMass(&data, density);
            } else if (const std::optional<b2PolygonShape> polygon = enginePolygon(shape->piece(i))) {
                polygon->ComputeMass(&data, density);
            } else {
                continue;
            }
            mass += data.mass;
            weighted += data.mass * data.center;
            originInertia += data.I;
        }
    }
    MassData out;
    out.mass = mass;
    if (mass > 0.0) {
        const b2Vec2 centre = (1.0f / static_cast<float>(mass)) * weighted;
        out.centre = fromEngine(centre);
        // ComputeMass gives inertia about the body's origin; the mass times the squared distance
        // of the centre moves it to the centre. Mass 2 with its centre 3 away and origin inertia
        // 20 leaves 20 - 2 * 9 = 2, before scaling from engine units.
        out.inertia = (originInertia - mass * static_cast<double>(b2Dot(centre, centre))) * inertiaScale;
    }
    return out;
}

// The mass a body out of a space acts with. Static and kinematic bodies get zeros, as in the
// engine.
PhysicsBody::MassData PhysicsBody::effectiveMass() const {
    if (type_ != BodyType::dynamicBody) return {};
    MassData m = densityMass();
    if (massOverride_) {
        // Inertia grows in proportion to mass: mass 2 with inertia 8 and an override of 6 gives
        // 24. Shapes without mass have no inertia to scale, so it stays 0.
        m.inertia = m.mass > 0.0 ? m.inertia * (*massOverride_ / m.mass) : 0.0;
        m.mass = *massOverride_;
    } else if (m.mass <= 0.0) {
        m = {1.0, m.centre, 0.0}; // as the engine does: a moving body always has mass
    }
    if (fixedRotation_) m.inertia = 0.0;
    return m;
}

double PhysicsBody::mass() const {
    return body_ != nullptr ? static_cast<double>(body_->GetMass()) : effectiveMass().mass;
}

double PhysicsBody::inertia() const {
    if (body_ == nullptr) return effectiveMass().inertia;
    // GetInertia is about the body's origin, so the centre's share is taken off to match
    // effectiveMass.
    const b2Vec2 c = body_->GetLocalCenter();
    return (static_cast<double>(body_->GetInertia()) - body_->GetMass() * static_cast<double>(b2Dot(c, c))) *
           inertiaScale;
}

PhysicsVec PhysicsBody::localCenterOfMass() const {
    if (body_ != nullptr) return fromEngine(body_->GetLocalCenter());
    return densityMass().centre;
}

PhysicsVec PhysicsBody::worldCenterOfMass() const { return localPointToWorld(localCenterOfMass()); }

void PhysicsBody::setMass(std::optional<double> value) {
    // The negated form also catches NaN, which fails the comparison with 0.
    if (value && !(*value > 0.0 && engineHolds(*value))) value.reset();
    massOverride_ = value;
    applyMass();
}

// Must run after each change of fixtures or fixed rotation, because Box2D then recomputes the mass
// from densities and loses the override. Out of a space there is nothing to do: effectiveMass
// reads the override directly.
void PhysicsBody::applyMass() {
    if (body_ == nullptr || locked("a mass change")) return;
    // Starts again from the densities, so an earlier override is not scaled a second time.
    body_->ResetMassData();
    if (!massOverride_ || type_ != BodyType::dynamicBody) return;
    b2MassData data;
    body_->GetMassData(&data);
    const double c2 = b2Dot(data.center, data.center);
    const double centreInertia = data.I - data.mass * c2;
    const double scaled = data.mass > 0.0 ? centreInertia * (*massOverride_ / data.mass) : 0.0;
    data.mass = static_cast<float>(*massOverride_);
    data.I = static_cast<float>(scaled + *massOverride_ * c2);
    body_->SetMassData(&data);
}

void PhysicsBody::alignToCenterOfMass() {
    // Checked before anything moves, so the shapes are not shifted under a body that has to stay
    // where it is.
    if (locked("alignToCenterOfMass")) return;
    const PhysicsVec centre = densityMass().centre;
    if (centre.length() < 1e-9) return;
    // Taken before the shapes move, since it needs the old centre and transform. With the centre
    // at (5, 0) and the body at (100, 50), angle 0, the shapes shift by (-5, 0) and the body goes
    // to (105, 50).
    const PhysicsVec newOrigin = localPointToWorld(centre);
    for (PhysicsShape* shape : shapes_)
        shape->translate(-centre);
    setPosition(newOrigin);
    applyMass();
}

void PhysicsBody::setGravityScale(double value) {
    if (!engineHolds(value)) return;
    gravityScale_ = value;
    if (body_ != nullptr) body_->SetGravityScale(static_cast<float>(value));
}

void PhysicsBody::setFixedRotation(bool value) {
    if (locked("setFixedRotation")) return;
    fixedRotation_ = value;
    if (body_ != nullptr) {
        body_->SetFixedRotation(value);
        // SetFixedRotation resets the engine's mass data, so the override has to be applied again.
        applyMass();
    }
}

void PhysicsBody::setBullet(bool value) {
    bullet_ = value;
    if (body_ != nullptr) body_->SetBullet(value);
}

void PhysicsBody::setSleepingAllowed(bool value) {
    sleepingAllowed_ = value;
    if (body_ != nullptr) body_->SetSleepingAllowed(value);
}

// A body out of a space counts as not awake.
bool PhysicsBody::isAwake() const { return body_ != nullptr && body_->IsAwake(); }

void PhysicsBody::setLinearDamping(double value) {
    // The engine takes no negative damping: it would speed a body up.
    if (!engineHolds(value) || value < 0.0) return;
    linearDamping_ = value;
    if (body_ != nullptr) body_->SetLinearDamping(static_cast<float>(value));
}

void PhysicsBody::setAngularDamping(double value) {
    if (!engineHolds(value) || value < 0.0) return;
    angularDamping_ = value;
    if (body_ != nullptr) body_->SetAngularDamping(static_cast<float>(value));
}

// A shape belongs to one body at a time and must be detached before another can take it. The body
// keeps only a pointer, so the shape has to stay alive while attached.
void PhysicsBody::attach(PhysicsShape& shape) {
    if (shape.body_ == this) return;
    if (shape.body_ != nullptr) {
        log("Physics", "A shape already attached to another body was not attached");
        return;
    }
    if (locked("attach")) return;
    shapes_.push_back(&shape);
    shape.body_ = this;
    if (body_ != nullptr) {
        // Fixtures come before applyMass, as creating one with density makes the engine recompute
        // the mass.
        createFixtures(shape);
        applyMass();
    }
}

// Box2D ends a fixture's contacts when it is destroyed, so the shape stays linked to this body
// until its fixtures are gone and the space has been told.
void PhysicsBody::detach(PhysicsShape& shape) {
    if (shape.body_ != this || locked("detach")) return;
    if (body_ != nullptr) {
        destroyFixtures(shape);
        space_->depart(shape);
    }
    shapes_.erase(std::find(shapes_.begin(), shapes_.end(), &shape));
    shape.body_ = nullptr;
    applyMass();
}

// Gives the shape one fixture for a circle, or one for each convex piece. A piece the engine
// cannot hold is logged and skipped, and the others still collide.
void PhysicsBody::createFixtures(PhysicsShape& shape) {
    const PhysicsMaterial& m = shape.material();
    b2FixtureDef def;
    // A negative density counts as 0, just as in densityMass, so both ways of finding the mass
    // agree.
    def.density = static_cast<float>(std::max(0.0, m.density) * densityScale);
    def.friction = static_cast<float>(std::max(0.0, m.friction));
    def.restitution = static_cast<float>(m.elasticity);
    def.isSensor = shape.isSensor();
    // Leads from an engine fixture back to its shape, so the shape must not move in memory while
    // it has fixtures.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
    if (shape.isCircle()) {
        if (!inertiaHolds(shape, 0)) {
            log("Physics", "A circle the engine cannot hold was left out");
            return;
        }
        const b2CircleShape circle = engineCircle(shape);
        def.shape = &circle;
        // CreateFixture clones the shape it is given, so a local one is enough.
        shape.fixtures_.push_back(body_->CreateFixture(&def));
        return;
    }
    for (std::size_t i = 0; i < shape.pieceCount(); ++i) {
        const std::optional<b2PolygonShape> polygon = enginePolygon(shape.piece(i));
        if (!polygon || !inertiaHolds(shape, i)) {
            log("Physics", "A piece the engine cannot hold was left out");
            continue;
        }
        def.shape = &*polygon;
        shape.fixtures_.push_back(body_->CreateFixture(&def));
    }
}

// Needs the engine body. The list is cleared because the pointers in it dangle once the fixtures
// are destroyed.
void PhysicsBody::destroyFixtures(PhysicsShape& shape) {
    for (b2Fixture* fixture : shape.fixtures_)
        body_->DestroyFixture(fixture);
    shape.fixtures_.clear();
}

// Takes the extremes of circles and polygon corners turned by `angle` about the body's position; a
// polygon's corners are enough, as its edges cannot reach beyond them. A 10 by 10 square centred
// on the origin gives a 10 by 10 box at angle 0 and about 14.14 by 14.14 at 45 degrees.
PhysicsRect PhysicsBody::boundsAt(double angle) const {
    const PhysicsVec origin = position();
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    auto take = [&](PhysicsVec p, double r) {
        minX = std::min(minX, p.x - r);
        minY = std::min(minY, p.y - r);
        maxX = std::max(maxX, p.x + r);
        maxY = std::max(maxY, p.y + r);
    };
    for (const PhysicsShape* shape : shapes_) {
        if (shape->isCircle()) {
            take(origin + rotate(shape->centre(), angle), shape->radius());
            continue;
        }
        for (std::size_t i = 0; i < shape->pieceCount(); ++i) {
            for (const PhysicsVec p : shape->piece(i))
                take(origin + rotate(p, angle), 0.0);
        }
    }
    // The limits start inverted at infinity and stay so when nothing was taken.
    if (minX > maxX) return {origin.x, origin.y, 0.0, 0.0};
    return {minX, minY, maxX - minX, maxY - minY};
}

PhysicsRect PhysicsBody::bounds() const { return boundsAt(angle()); }
PhysicsRect PhysicsBody::unrotatedBounds() const { return boundsAt(0.0); }

// Undoes localPointToWorld in reverse order: the position comes off first, then the turn. Vectors
// are only turned, since they have no place.
PhysicsVec PhysicsBody::worldPointToLocal(PhysicsVec point) const { return rotate(point - position(), -angle()); }
PhysicsVec PhysicsBody::localPointToWorld(PhysicsVec point) const { return position() + rotate(point, angle()); }
PhysicsVec PhysicsBody::worldVectorToLocal(PhysicsVec vector) const { return rotate(vector, -angle()); }
PhysicsVec PhysicsBody::localVectorToWorld(PhysicsVec vector) const { return rotate(vector, angle()); }

// Carries over what was set while the body was out of a space, so it starts with that transform,
// motion and settings.
void PhysicsBody::enterSpace(PhysicsSpace& space) {
    b2BodyDef def;
    def.type = engineType(type_);
    def.position = toEngine(position_);
    def.angle = static_cast<float>(angle_);
    def.linearVelocity = toEngine(velocity_);
    def.angularVelocity = static_cast<float>(angularVelocity_);
    def.linearDamping = static_cast<float>(linearDamping_);
    def.angularDamping = static_cast<float>(angularDamping_);
    def.allowSleep = sleepingAllowed_;
    def.fixedRotation = fixedRotation_;
    def.bullet = bullet_;
    def.gravityScale = static_cast<float>(gravityScale_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    space_ = &space;
    // Fixtures, mass and joints all work on the engine body, so it is created first.
    body_ = space.world().CreateBody(&def);
    for (PhysicsShape* shape : shapes_)
        createFixtures(*shape);
    applyMass();
    // Joints come last, when this body has its engine body and final mass.
    for (PhysicsJoint* joint : joints_)
        joint->refresh();
}

// Needs a body that is in a space. The engine state is read first, because the getters fall back
// to these fields once body_ is null. Damping, gravity scale and the flags need no copy, as their
// setters keep the fields current.
void PhysicsBody::leaveSpace() {
    position_ = fromEngine(body_->GetPosition());
    angle_ = body_->GetAngle();
    velocity_ = fromEngine(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    // Box2D destroys a body's joints along with it, so they are released first and none keeps a
    // pointer to a destroyed engine joint.
    for (PhysicsJoint* joint : joints_)
        joint->release();
    for (PhysicsShape* shape : shapes_)
        shape->fixtures_.clear();
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    space_ = nullptr;
}

} // namespace mrv
