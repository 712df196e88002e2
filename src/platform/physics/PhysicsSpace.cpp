/*
 * Wraps a Box2D world and turns its raw contacts into begin, ongoing and end events for one
 * listener. Inside step(), the nested Engine answers the engine's callbacks: it filters pairs,
 * mixes materials, smooths seams in static ground and asks the listener before a contact is
 * solved. Once the engine is done, collectContacts() folds its contacts into sorted records and
 * compares them with those of the step before, and deliverContacts() sends the result in order of
 * priority. Bodies and shapes that leave are remembered until their ends have been reported, since
 * the records hold plain pointers. Adding and removing are ignored while the engine is stepping.
 */
#include "platform/physics/PhysicsSpace.hpp"

#include "platform/physics/ConvexDecomposition.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsDetail.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/physics/PhysicsPainter.hpp"
#include "platform/physics/PhysicsShape.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <tuple>

namespace mrv {

using namespace physics_detail;

namespace {

bool sharesBits(std::int32_t a, std::int32_t b) { return (a & b) != 0; }

// Both sides must agree. With group 1 and mask 3 against group 2 and mask 2, the first accepts the
// second (2 & 3) but the second refuses the first (1 & 2 is 0), so the pair does not interact. One
// sensor is enough to switch both sides to the sensor groups and masks.
bool interacts(const PhysicsShape& a, const PhysicsShape& b) {
    const InteractionFilter& fa = a.filter();
    const InteractionFilter& fb = b.filter();
    if (a.isSensor() || b.isSensor()) {
        return sharesBits(fa.sensorGroup, fb.sensorMask) && sharesBits(fb.sensorGroup, fa.sensorMask);
    }
    return sharesBits(fa.collisionGroup, fb.collisionMask) && sharesBits(fb.collisionGroup, fa.collisionMask);
}

// The engine's world normal points from fixture A to fixture B, so callers negate it when they
// speak for B.
PhysicsVec unitNormal(b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return {manifold.normal.x, manifold.normal.y};
}

// One more than the highest value enqueue() in collectContacts() gives: 0 for ends, 1 and 2 for
// begin and ongoing, 3 and 4 for the same two on a floor.
constexpr int priorityCount = 5;

} // namespace

// One side's view of one engine contact: `body` meets `shape` of `other`, with the normal pointing
// from `body` to `other`. A record of two bodies as wholes has a null shape and shapeKey 0.
struct PhysicsSpace::Touch {
    std::uint64_t bodyKey, otherKey, shapeKey;
    ContactKind kind;
    PhysicsBody* body;
    PhysicsBody* other;
    PhysicsShape* shape;
    PhysicsVec normal;

    // Orders by serials, not addresses, so the order does not depend on where objects lie in
    // memory. The kind is part of the key: a body meeting the same shape as a sensor and as a
    // solid makes two records.
    auto key() const { return std::tie(bodyKey, otherKey, shapeKey, kind); }
};

// The touches with one key folded into one, such as a body resting on two pieces of one shape. It
// outlives the step in previous_, so its pointers must be cleared through forgetBody() or
// forgetShape() before an object goes away.
struct PhysicsSpace::Merged {
    std::uint64_t bodyKey, otherKey, shapeKey;
    ContactKind kind;
    PhysicsBody* body;
    PhysicsBody* other;
    PhysicsShape* shape;
    std::array<PhysicsVec, maxContactNormals> normals;
    std::size_t normalCount;

    auto key() const { return std::tie(bodyKey, otherKey, shapeKey, kind); }
};

// An event waiting for delivery. It is cancelled by a flag and not erased, because
// deliverContacts() may be walking the queue by index at that moment.
struct PhysicsSpace::Queued {
    ContactEvent event;
    int priority;
    bool cancelled;
};

/// The engine's world with this layer's filter and callbacks.
class PhysicsSpace::Engine final : public b2ContactFilter, public b2ContactListener {
public:
    Engine(PhysicsSpace& owner, PhysicsVec gravity)
        : owner_(owner)
        , world(toEngine(gravity)) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }

    // Only the shapes' own filters decide here; the engine's category bits and group index are not
    // consulted.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return interacts(*shapeOf(a), *shapeOf(b)); }

    // Sensor contacts leave no touch position. For a bullet the normal is taken now, because a
    // contact that has ended again by the close of the step has no manifold points left to compute
    // it from.
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        noteTouch(contact->GetFixtureA()->GetBody());
        noteTouch(contact->GetFixtureB()->GetBody());
        if (contact->GetFixtureA()->GetBody()->IsBullet() || contact->GetFixtureB()->GetBody()->IsBullet())
            owner_.brief_.emplace_back(contact, unitNormal(*contact));
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        // Runs before the listener is asked, so the listener sees the corrected normal. A contact
        // dropped here stays dropped whatever the listener answers, as nothing below enables it
        // again.
        smoothSeam(*contact);
        PhysicsShape& sa = *shapeOf(contact->GetFixtureA());
        PhysicsShape& sb = *shapeOf(contact->GetFixtureB());
        // Materials are read every step, so a body may change its material while touching.
        contact->SetFriction(static_cast<float>(
            std::sqrt(std::max(0.0, sa.material().friction) * std::max(0.0, sb.material().friction))));
        // Elasticity is the plain average: 0.2 and 0.8 give 0.5. Friction above is the geometric
        // mean, so 0.4 and 0.9 give 0.6, and negative values count as zero to keep the root real.
        contact->SetRestitution(static_cast<float>((sa.material().elasticity + sb.material().elasticity) / 2.0));

        ContactListener* listener = owner_.listener_;
        if (listener == nullptr) return;
        PhysicsBody& ba = *bodyOf(contact->GetFixtureA()->GetBody());
        PhysicsBody& bb = *bodyOf(contact->GetFixtureB()->GetBody());
        // Each body is asked about the other's shape only if it wants that and the shape reports
        // contacts. The question about the two bodies as wholes needs just one of them to want it,
        // but both to report.
        const bool askA = ba.preSolveWithShapes_ && sb.reportsContacts_;
        const bool askB = bb.preSolveWithShapes_ && sa.reportsContacts_;
        const bool askBodies =
            (ba.preSolveWithBodies_ || bb.preSolveWithBodies_) && ba.reportsContacts_ && bb.reportsContacts_;
        if (!askA && !askB && !askBodies) return;
        const PhysicsVec n = unitNormal(*contact);
        bool accept = true;
        // An exception must not unwind through the engine's step, which would leave the world locked.
        try {
            // Every side is asked, even after a refusal: the answers may carry state.
            if (askA) accept = listener->onPreSolve({&ba, &bb, &sb, n}) && accept;
            if (askB) accept = listener->onPreSolve({&bb, &ba, &sa, -n}) && accept;
            if (askBodies) {
                // The body with the lower serial comes first, as in collectContacts(), so the
                // listener sees a pair the same way round whichever fixture the engine calls A.
                const bool aFirst = ba.serial_ < bb.serial_;
                accept = listener->onPreSolve(aFirst ? PreSolveContact{&ba, &bb, nullptr, n}
                                                     : PreSolveContact{&bb, &ba, nullptr, -n}) &&
                         accept;
            }
        } catch (const std::exception& e) {
            log("Physics", "A pre-solve answer failed and the contact was kept: {}", e.what());
        }
        // Holds for this solve only, since the engine enables the contact again at its next
        // update. The fixtures still count as touching, so collectContacts() goes on reporting the
        // pair while they overlap.
        if (!accept) contact->SetEnabled(false);
    }

    PhysicsSpace& owner_;
    b2World world;

private:
    // A round shape sliding over flush pieces of static ground (separate shapes, or the convex pieces of
    // one outline) meets features that are no edge of the ground as a whole: the corner where the next
    // piece begins, or a diagonal between two pieces. Both would push it back and up. A corner beyond
    // which the ground goes on gives the contact its face's normal instead; a face with ground right
    // outside it is inside the ground, and its contact is dropped for this step.
    void smoothSeam(b2Contact& contact) {
        b2Fixture* ground = contact.GetFixtureA();
        b2Fixture* round = contact.GetFixtureB();
        b2Manifold& manifold = *contact.GetManifold();
        // The engine puts the polygon first in a polygon and circle contact, so testing A for the
        // polygon and B for the circle is enough. Static round shapes are left out below, as
        // ground does not slide over ground.
        if (manifold.pointCount == 0 || manifold.type != b2Manifold::e_faceA) return;
        if (ground->GetType() != b2Shape::e_polygon || round->GetType() != b2Shape::e_circle) return;
        if (ground->GetBody()->GetType() != b2_staticBody || round->GetBody()->GetType() == b2_staticBody) return;
        const auto& polygon = *static_cast<const b2PolygonShape*>(ground->GetShape());
        const b2Transform& frame = ground->GetBody()->GetTransform();
        const b2Vec2 n = manifold.localNormal;
        // Half a pixel in engine units. The offsets below are multiples of it: 0.1 is a twentieth
        // of a pixel, 4 is two pixels, 0.02 a hundredth of a pixel.
        const float probe = 0.5f / static_cast<float>(pixelsPerMeter);

        const int32 count = polygon.m_count;
        // Pieces that meet share whole faces, so the middle of an inner face has ground just outside.
        auto inner = [&](int32 face) {
            const b2Vec2 middle = 0.5f * (polygon.m_vertices[face] + polygon.m_vertices[(face + 1) % count]);
            return covered(ground, round, b2Mul(frame, middle + 0.1f * probe * polygon.m_normals[face]));
        };
        for (int32 i = 0; i < count; ++i) {
            // A normal within about 0.8 degrees of a face's normal means the circle rests on that
            // face. No match in the whole loop means it meets a corner, which is handled further
            // down.
            if (b2Dot(polygon.m_normals[i], n) <= 0.9999f) continue;
            // Judged where the round shape meets the face, not at its middle: a block standing on a long
            // floor covers the middle of the floor's top, which is no inner face for the rest of it.
            const b2Vec2 a = polygon.m_vertices[i];
            const b2Vec2 b = polygon.m_vertices[(i + 1) % count];
            // The circle's centre goes to world space by its own body's transform, then back into
            // the ground body's frame, where the polygon's vertices are.
            const b2Vec2 centre = b2MulT(frame, b2Mul(round->GetBody()->GetTransform(),
                                                      static_cast<const b2CircleShape*>(round->GetShape())->m_p));
            const b2Vec2 along = b - a;
            const float length2 = b2Dot(along, along);
            // Kept a pixel inside the face: at its very end the neighbouring piece of a seam begins.
            const float margin = length2 > 0 ? std::min(0.5f, 2.0f * probe / std::sqrt(length2)) : 0.5f;
            // Projects the centre onto the face and clamps it. On a face 10 pixels long the margin
            // is 0.1, so t stays within 0.1 and 0.9; a face of 2 pixels or less is always judged
            // at its middle.
            const float t = length2 > 0 ? b2Clamp(b2Dot(centre - a, along) / length2, margin, 1.0f - margin) : 0.5f;
            const b2Vec2 touch = a + t * along;
            if (covered(ground, round, b2Mul(frame, touch + 0.1f * probe * polygon.m_normals[i])))
                contact.SetEnabled(false);
            // A face contact ends here either way: dropped if ground lies just outside the touched
            // spot, otherwise left with the normal it has.
            return;
        }

        int32 corner = -1;
        // For a corner contact the manifold's local point is the vertex itself, so the squared
        // limit of 1e-6, a thousandth of an engine unit in distance, only has to absorb rounding.
        float nearest = 1e-6f;
        for (int32 i = 0; i < count; ++i) {
            const float d = b2DistanceSquared(polygon.m_vertices[i], manifold.localPoint);
            if (d < nearest) {
                nearest = d;
                corner = i;
            }
        }
        if (corner < 0) return;
        // Face i runs from vertex i to vertex i + 1, so a corner ends face `before` and starts the
        // face with its own index. In a box, corner 0 has before 3 and after 1.
        const int32 before = (corner + count - 1) % count, after = (corner + 1) % count;
        const bool innerBefore = inner(before), innerAfter = inner(corner);
        // With ground outside both faces the corner is buried, and nothing should be pushed by it.
        if (innerBefore && innerAfter) {
            contact.SetEnabled(false);
            return;
        }
        // The outer face at this corner (of two, the one nearer the normal), and the way along it out
        // past the corner: when ground goes on there, the corner is a seam.
        int32 face = innerBefore ? corner : before;
        if (!innerBefore && !innerAfter) {
            face = b2Dot(polygon.m_normals[before], n) >= b2Dot(polygon.m_normals[corner], n) ? before : corner;
        }
        const b2Vec2 v = polygon.m_vertices[corner];
        // Points from the far end of the chosen face through the corner, so it leaves the polygon
        // along that face.
        b2Vec2 beyond = face == before ? v - polygon.m_vertices[before] : v - polygon.m_vertices[after];
        beyond.Normalize();
        const b2Vec2 outward = polygon.m_normals[face];
        // Looks two pixels past the corner and a hundredth of a pixel below the surface, so a
        // flush neighbour holds the point. For two floor boxes side by side, the right end of the
        // left one finds the right one and the contact gets the upright normal. Where the ground
        // ends or drops away the point is free, and the corner keeps its own normal.
        if (covered(ground, round, b2Mul(frame, v + 4.0f * probe * beyond - 0.02f * probe * outward))) {
            manifold.localNormal = outward;
        }
    }

    // Whether another solid piece of static ground that the mover collides with holds the point.
    bool covered(b2Fixture* self, b2Fixture* mover, b2Vec2 point) {
        struct Cover final : b2QueryCallback {
            b2Fixture* self;
            b2Fixture* mover;
            b2Vec2 point;
            bool found = false;
            bool ReportFixture(b2Fixture* f) override {
                // Returning true goes on with the next fixture, false ends the query at the first
                // cover found. Ground that the mover passes through does not count, or it would
                // hide a real edge.
                if (f == self || f->IsSensor() || f->GetBody()->GetType() != b2_staticBody) return true;
                if (!interacts(*shapeOf(f), *shapeOf(mover)) || !f->TestPoint(point)) return true;
                found = true;
                return false;
            }
        } cover;
        cover.self = self;
        cover.mover = mover;
        cover.point = point;
        // The small box only picks candidates, which the engine finds by their enlarged bounds.
        // TestPoint() above makes the exact decision.
        const b2Vec2 margin(0.001f, 0.001f);
        b2AABB box;
        box.lowerBound = point - margin;
        box.upperBound = point + margin;
        world.QueryAABB(&cover, box);
        return cover.found;
    }

    // Keeps the position at the body's first solid touch in this step; later touches in the same
    // step leave it alone. Comparing with steps_ saves clearing a mark on every body.
    void noteTouch(b2Body* engineBody) {
        PhysicsBody& body = *bodyOf(engineBody);
        if (body.touchStep_ == owner_.steps_) return;
        body.touchStep_ = owner_.steps_;
        body.touchPosition_ = fromEngine(engineBody->GetPosition());
    }
};

PhysicsSpace::PhysicsSpace(PhysicsVec gravity)
    : engine_(std::make_unique<Engine>(*this, gravity)) {
    // Room for ordinary scenes, so early steps allocate less; the lists still grow past these
    // sizes.
    touches_.reserve(256);
    previous_.reserve(128);
    current_.reserve(128);
    queue_.reserve(128);
    bodies_.reserve(64);
    departedBodies_.reserve(32);
    departedShapes_.reserve(32);
    reportedBodies_.reserve(32);
    reportedShapes_.reserve(32);
}

PhysicsSpace::~PhysicsSpace() {
    listener_ = nullptr;
    // Each remove() shortens the list, so the loops take the last entry until none is left.
    // Compounds go first and take their members along. Joints go before bodies because the engine
    // destroys a body's joints together with the body.
    while (!compounds_.empty())
        remove(*compounds_.back());
    while (!joints_.empty())
        remove(*joints_.back());
    while (!bodies_.empty())
        remove(*bodies_.back());
    // No later step will report these ends, so the pointers back to this space are cleared before
    // it is gone. An object whose pendingSpace_ already names another space is left alone.
    for (PhysicsBody* body : departedBodies_) {
        if (body->pendingSpace_ == this) body->pendingSpace_ = nullptr;
    }
    for (PhysicsShape* shape : departedShapes_) {
        if (shape->pendingSpace_ == this) shape->pendingSpace_ = nullptr;
    }
    for (PhysicsBody* body : reportedBodies_) {
        if (body->pendingSpace_ == this) body->pendingSpace_ = nullptr;
    }
    for (PhysicsShape* shape : reportedShapes_) {
        if (shape->pendingSpace_ == this) shape->pendingSpace_ = nullptr;
    }
}

b2World& PhysicsSpace::world() const { return engine_->world; }

PhysicsVec PhysicsSpace::gravity() const { return fromEngine(engine_->world.GetGravity()); }

void PhysicsSpace::setGravity(PhysicsVec value) {
    // A value the engine cannot hold is ignored and the old gravity stays.
    if (engineHolds(value)) engine_->world.SetGravity(toEngine(value));
}

bool PhysicsSpace::isLocked() const { return engine_->world.IsLocked(); }

void PhysicsSpace::add(PhysicsBody& body) {
    if (body.space_ == this) return;
    if (isLocked()) {
        log("Physics", "Adding a body ignored: the space is stepping");
        return;
    }
    if (body.space_ != nullptr) body.space_->remove(body);
    // The body knows its place in bodies_, which lets remove() find it without a search.
    body.spaceIndex_ = bodies_.size();
    bodies_.push_back(&body);
    body.enterSpace(*this);
}

void PhysicsSpace::remove(PhysicsBody& body) {
    if (body.space_ != this) return;
    if (isLocked()) {
        log("Physics", "Removing a body ignored: the space is stepping");
        return;
    }
    // The last body takes the freed place, so removal costs the same for any number of bodies but
    // does not keep their order. Removing the last body itself works too: it is written over
    // itself and then popped.
    PhysicsBody* last = bodies_.back();
    bodies_[body.spaceIndex_] = last;
    last->spaceIndex_ = body.spaceIndex_;
    bodies_.pop_back();
    body.leaveSpace();
    // previous_ still names the body and its shapes, so their ends come with the next step.
    // Marking them as departed keeps them tied to this space until then.
    for (PhysicsShape* shape : body.shapes_)
        depart(*shape);
    depart(body);
}

bool PhysicsSpace::contains(const PhysicsBody& body) const { return body.space_ == this; }

void PhysicsSpace::add(PhysicsJoint& joint) {
    if (joint.space_ == this || isLocked()) return;
    if (joint.space_ != nullptr) joint.space_->remove(joint);
    joints_.push_back(&joint);
    joint.space_ = this;
    joint.refresh();
}

void PhysicsSpace::remove(PhysicsJoint& joint) {
    if (joint.space_ != this || isLocked()) return;
    joint.release();
    // The search always succeeds, because space_ names this space only while the joint is in
    // joints_.
    joints_.erase(std::find(joints_.begin(), joints_.end(), &joint));
    joint.space_ = nullptr;
}

void PhysicsSpace::add(PhysicsCompound& compound) {
    if (compound.space_ == this || isLocked()) return;
    if (compound.space_ != nullptr) compound.space_->remove(compound);
    // Set before the members are added, so a compound reached again through its inner ones returns
    // at once. Bodies go in before joints, since an engine joint needs both of its bodies to
    // exist.
    compound.space_ = this;
    compounds_.push_back(&compound);
    for (PhysicsBody* body : compound.bodies_)
        add(*body);
    for (PhysicsJoint* joint : compound.joints_)
        add(*joint);
    for (PhysicsCompound* inner : compound.compounds_)
        add(*inner);
}

void PhysicsSpace::remove(PhysicsCompound& compound) {
    if (compound.space_ != this || isLocked()) return;
    // The reverse of adding: joints leave before the bodies they connect. A member that has since
    // moved to another space is skipped by the check in its own remove().
    for (PhysicsCompound* inner : compound.compounds_)
        remove(*inner);
    for (PhysicsJoint* joint : compound.joints_)
        remove(*joint);
    for (PhysicsBody* body : compound.bodies_)
        remove(*body);
    compounds_.erase(std::find(compounds_.begin(), compounds_.end(), &compound));
    compound.space_ = nullptr;
}

double PhysicsSpace::step(double seconds) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(seconds > 0.0) || isLocked()) return 0.0;
    // A nested step would clear and refill the queue that deliverContacts() is still walking.
    if (delivering_) {
        log("Physics", "A step asked for while contacts are delivered was ignored");
        return 0.0;
    }
    // A longer time is cut, not split: 0.25 seconds steps 0.1 and returns 0.1, and the remainder
    // is not carried over.
    seconds = std::min(seconds, maxStep);
    for (PhysicsBody* body : bodies_) {
        // The engine clears applied forces after each step, so a lasting force is applied anew
        // every time. Zero is skipped because applying a force wakes the body, and resting bodies
        // could then never sleep.
        if (body->force_.x != 0.0 || body->force_.y != 0.0) {
            body->body_->ApplyForceToCenter(momentumToEngine(body->force_), true);
        }
    }
    // Counted before the engine runs, so that noteTouch() and the touchPosition choice in
    // collectContacts() compare against the same number.
    ++steps_;
    engine_->world.Step(static_cast<float>(seconds), velocityIterations, positionIterations);
    collectContacts();
    deliverContacts();
    return seconds;
}

// Works in four passes: gather one record per side of every touching contact, sort and fold them
// by key, compare with previous_ to find what began, went on or ended, and queue the events. No
// listener is called here, so the lists cannot change underneath.
void PhysicsSpace::collectContacts() {
    touches_.clear();
    // One contact makes up to three records: A against B's shape, B against A's shape, and the two
    // bodies as wholes. The last is for solid contacts only and names the lower serial first, so
    // both orders of fixtures fold into one record.
    auto touch = [this](b2Contact* contact, std::optional<PhysicsVec> normal) {
        PhysicsShape* sa = shapeOf(contact->GetFixtureA());
        PhysicsShape* sb = shapeOf(contact->GetFixtureB());
        PhysicsBody* ba = bodyOf(contact->GetFixtureA()->GetBody());
        PhysicsBody* bb = bodyOf(contact->GetFixtureB()->GetBody());
        const bool sensor = sa->isSensor() || sb->isSensor();
        const ContactKind kind = sensor ? ContactKind::sensor : ContactKind::collision;
        const PhysicsVec n = sensor ? PhysicsVec{} : normal.value_or(unitNormal(*contact));
        if (ba->reportsContacts_ && sb->reportsContacts_) {
            touches_.push_back({ba->serial_, bb->serial_, sb->serial_, kind, ba, bb, sb, n});
        }
        if (bb->reportsContacts_ && sa->reportsContacts_) {
            touches_.push_back({bb->serial_, ba->serial_, sa->serial_, kind, bb, ba, sa, -n});
        }
        if (!sensor && ba->reportsContacts_ && bb->reportsContacts_) {
            if (ba->serial_ < bb->serial_) {
                touches_.push_back({ba->serial_, bb->serial_, 0, kind, ba, bb, nullptr, n});
            } else {
                touches_.push_back({bb->serial_, ba->serial_, 0, kind, bb, ba, nullptr, -n});
            }
        }
    };
    for (b2Contact* contact = engine_->world.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
        // The engine's list also holds pairs whose bounds merely overlap.
        if (contact->IsTouching()) touch(contact, std::nullopt);
    }
    // The step destroys no contact after it began one, so these are still the engine's. One that a pre-solve
    // answer refused (a shell leaving through its thrower) stays unreported.
    for (const auto& [contact, normal] : brief_) {
        if (!contact->IsTouching() && contact->IsEnabled()) touch(contact, normal);
    }
    // The pointers are good only until the engine next destroys contacts, so none may be left for
    // a later step.
    brief_.clear();
    // Brings equal keys together for the folding below and puts the result in the same order as
    // previous_, which the comparison further down relies on.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.key() < b.key(); });

    current_.clear();
    for (const Touch& t : touches_) {
        if (current_.empty() || current_.back().key() != t.key()) {
            current_.push_back({t.bodyKey, t.otherKey, t.shapeKey, t.kind, t.body, t.other, t.shape, {}, 0});
        }
        Merged& m = current_.back();
        // Normals beyond maxContactNormals are dropped. Sensor records keep none, so their count
        // stays 0.
        if (t.kind == ContactKind::collision && m.normalCount < maxContactNormals)
            m.normals[m.normalCount++] = t.normal;
    }

    // Every normal must pass. Normals point from the body to what it touches and y grows
    // downwards, so flat ground gives y = 1. Ground together with a wall (y = 0) is no floor, and
    // neither is a sensor, which has no normals.
    auto isFloor = [this](const Merged& m) {
        if (m.normalCount == 0) return false;
        for (std::size_t i = 0; i < m.normalCount; ++i) {
            if (m.normals[i].y < floorNormalY_) return false;
        }
        return true;
    };
    auto enqueue = [this, &isFloor](const Merged& m, ContactPhase phase) {
        Queued& q = queue_.emplace_back();
        q.event.kind = m.kind;
        q.event.phase = phase;
        q.event.body = m.body;
        q.event.otherBody = m.other;
        q.event.otherShape = m.shape;
        q.cancelled = false;
        // Ends go out before anything else, so a listener has let go of old contacts when new ones
        // arrive. They get neither normals nor a touch position.
        if (phase == ContactPhase::end) {
            q.priority = 0;
            return;
        }
        q.event.normalStore = m.normals;
        q.event.normalCount = m.normalCount;
        if (phase == ContactPhase::begin) {
            // Falls back to the present position when no solid touch of this body began during the
            // step, as with a sensor.
            q.event.touchPosition = m.body->touchStep_ == steps_ ? m.body->touchPosition_ : m.body->position();
        }
        const int inPhase = phase == ContactPhase::begin ? 1 : 2;
        q.priority = isFloor(m) ? inPhase + 2 : inPhase;
    };

    queue_.clear();
    // Departures since the last step become the reported ones, whose ends are queued below. The
    // emptied departed lists then collect what leaves during the delivery.
    std::swap(reportedBodies_, departedBodies_);
    std::swap(reportedShapes_, departedShapes_);
    departedBodies_.clear();
    departedShapes_.clear();
    std::size_t i = 0, j = 0;
    // Walks both sorted lists side by side. With keys 1, 2 before and 2, 3 now, 1 ends, 2 is
    // ongoing and 3 begins.
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i].key() < current_[j].key())) {
            enqueue(previous_[i++], ContactPhase::end);
        } else if (i == previous_.size() || current_[j].key() < previous_[i].key()) {
            enqueue(current_[j++], ContactPhase::begin);
        } else {
            enqueue(current_[j++], ContactPhase::ongoing);
            ++i;
        }
    }
    // This step's records become the base for the next comparison; the old ones are cleared there
    // before use.
    std::swap(previous_, current_);
}

void PhysicsSpace::deliverContacts() {
    // However the delivery ends, even by a listener's exception, the space is ready for the next step.
    struct Done {
        PhysicsSpace& space;
        ~Done() {
            space.delivering_ = false;
            space.queue_.clear();
            space.settleDepartures();
        }
    } done{*this};
    delivering_ = true;
    // One pass over the queue for each priority, which keeps the key order within it. The listener
    // is read again before every event, as a callback may replace or remove it; without one, the
    // rest of the queue is discarded.
    for (int priority = 0; priority < priorityCount; ++priority) {
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            if (listener_ == nullptr) return;
            const Queued& q = queue_[i];
            if (q.priority == priority && !q.cancelled) listener_->onContact(q.event);
        }
    }
}

void PhysicsSpace::settleDepartures() {
    // The ends of what left before the step are delivered; what left during the delivery still has its
    // ends to come at the next step.
    auto departedAgain = [](const auto& list, const auto* item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    for (PhysicsBody* body : reportedBodies_) {
        if (body->pendingSpace_ == this && !departedAgain(departedBodies_, body)) body->pendingSpace_ = nullptr;
    }
    for (PhysicsShape* shape : reportedShapes_) {
        if (shape->pendingSpace_ == this && !departedAgain(departedShapes_, shape)) shape->pendingSpace_ = nullptr;
    }
    reportedBodies_.clear();
    reportedShapes_.clear();
}

// A body that leaves, returns and leaves again between two steps is listed twice; forgetBody()
// takes out every entry.
void PhysicsSpace::depart(PhysicsBody& body) {
    body.pendingSpace_ = this;
    departedBodies_.push_back(&body);
}

void PhysicsSpace::depart(PhysicsShape& shape) {
    shape.pendingSpace_ = this;
    departedShapes_.push_back(&shape);
}

// Drops the body without reporting ends and cancels what is still queued for it, even in the
// middle of a delivery. touches_ and current_ may still name it, but collectContacts() clears both
// before reading them.
void PhysicsSpace::forgetBody(const PhysicsBody& body) {
    auto involves = [&body](const Merged& m) { return m.body == &body || m.other == &body; };
    previous_.erase(std::remove_if(previous_.begin(), previous_.end(), involves), previous_.end());
    for (Queued& q : queue_) {
        if (q.event.body == &body || q.event.otherBody == &body) q.cancelled = true;
    }
    departedBodies_.erase(std::remove(departedBodies_.begin(), departedBodies_.end(), &body), departedBodies_.end());
    reportedBodies_.erase(std::remove(reportedBodies_.begin(), reportedBodies_.end(), &body), reportedBodies_.end());
}

// Records of two bodies as wholes have a null shape and stay, so that pair can still go on or end.
void PhysicsSpace::forgetShape(const PhysicsShape& shape) {
    previous_.erase(
        std::remove_if(previous_.begin(), previous_.end(), [&shape](const Merged& m) { return m.shape == &shape; }),
        previous_.end());
    for (Queued& q : queue_) {
        if (q.event.otherShape == &shape) q.cancelled = true;
    }
    departedShapes_.erase(std::remove(departedShapes_.begin(), departedShapes_.end(), &shape), departedShapes_.end());
}

void PhysicsSpace::forgetContacts() {
    previous_.clear();
    for (Queued& q : queue_)
        q.cancelled = true;
}

std::optional<RayHit> PhysicsSpace::rayCast(PhysicsVec origin, PhysicsVec direction, double maxDistance,
                                            RayFilter filter) const {
    const double length = direction.length();
    if (!engineHolds(origin) || !std::isfinite(length) || length <= 0.0 || !std::isfinite(maxDistance) ||
        maxDistance < 1e-3) {
        return std::nullopt;
    }
    // The direction may have any length: (3, 4) becomes (0.6, 0.8), so distances along the ray are
    // in this layer's units.
    const PhysicsVec unit = direction * (1.0 / length);

    struct Nearest final : b2RayCastCallback {
        RayFilter filter;
        PhysicsVec origin;
        std::optional<RayHit> hit;
        float fraction = 1.0f;

        float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2& normal, float at) override {
            PhysicsShape* shape = shapeOf(fixture);
            // Shape and ray must accept each other, as in interacts(), but the collision bits are
            // used for sensors too. Returning -1 makes the engine carry on as if the fixture were
            // not there.
            if (!sharesBits(filter.mask, shape->filter().collisionGroup) ||
                !sharesBits(shape->filter().collisionMask, filter.group)) {
                return -1.0f;
            }
            // A piece may be met from inside its own shape, across a seam between pieces.
            if (shape->containsPoint(origin)) return -1.0f;
            hit = RayHit{{}, {normal.x, normal.y}, 0.0, bodyOf(fixture->GetBody()), shape};
            fraction = at;
            // Cuts the ray at this hit. The engine reports fixtures in no set order, but from here
            // on only nearer ones, so the last hit stored is the nearest.
            return at;
        }
    } nearest;
    nearest.filter = filter;
    nearest.origin = origin;
    const PhysicsVec end = origin + unit * maxDistance;
    // A ray that would end beyond the engine's range is refused, not shortened.
    if (!engineHolds(end)) return std::nullopt;
    const b2Vec2 from = toEngine(origin), to = toEngine(end);
    if ((to - from).LengthSquared() <= 0.0f) return std::nullopt; // the engine refuses a ray without length
    engine_->world.RayCast(&nearest, from, to);
    if (!nearest.hit) return std::nullopt;
    // The fraction is of the full length: 0.25 of 400 gives 100. The point is computed from the
    // distance, so the two agree.
    nearest.hit->distance = static_cast<double>(nearest.fraction) * maxDistance;
    nearest.hit->point = origin + unit * nearest.hit->distance;
    return nearest.hit;
}

void PhysicsSpace::debugDraw(PhysicsPainter& painter) const {
    std::array<PhysicsVec, maxPieceVertices> points;
    for (const PhysicsBody* body : bodies_) {
        // The colour for an awake dynamic body. Sleep is looked at last, so only dynamic bodies
        // turn grey, and sensors get their own colour on any body.
        std::uint32_t colour = 0xE5B2B2;
        if (body->type() == BodyType::staticBody)
            colour = 0x7FE57F;
        else if (body->type() == BodyType::kinematicBody)
            colour = 0x7F7FE5;
        else if (!body->isAwake())
            colour = 0x999999;
        for (const PhysicsShape* shape : body->shapes()) {
            const std::uint32_t rgb = shape->isSensor() ? 0xFFD23F : colour;
            if (shape->isCircle()) {
                painter.circle(body->localPointToWorld(shape->centre()), shape->radius(), body->angle(), rgb);
                continue;
            }
            for (std::size_t i = 0; i < shape->pieceCount(); ++i) {
                const std::span<const PhysicsVec> piece = shape->piece(i);
                // Keeps a piece within the fixed buffer.
                const std::size_t count = std::min(piece.size(), points.size());
                for (std::size_t k = 0; k < count; ++k)
                    points[k] = body->localPointToWorld(piece[k]);
                painter.polygon({points.data(), count}, rgb);
            }
        }
    }
    for (const PhysicsJoint* joint : joints_) {
        if (!joint->isActive()) continue;
        // The line joins the two centres of mass, not the points where the joint is anchored.
        painter.segment(joint->bodyA()->worldCenterOfMass(), joint->bodyB()->worldCenterOfMass(), 0x80CCCC);
    }
}

} // namespace mrv
