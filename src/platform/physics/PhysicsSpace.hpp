#pragma once
// The simulated world: bodies, joints and compounds are added to it and removed from it (both
// idempotent), it steps once per frame, reports contacts to one listener after each step and answers
// nearest-hit ray casts.

#include "platform/physics/PhysicsContacts.hpp"
#include "platform/physics/PhysicsTypes.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class b2Contact;
class b2World;

namespace mrv {

class PhysicsBody;
class PhysicsCompound;
class PhysicsJoint;
class PhysicsPainter;
class PhysicsShape;

/// The nearest shape a ray meets.
struct RayHit {
    PhysicsVec point;
    PhysicsVec normal;
    double distance = 0.0;
    PhysicsBody* body = nullptr;
    PhysicsShape* shape = nullptr;
};

class PhysicsSpace {
public:
    static constexpr double maxStep = 0.1;
    static constexpr int velocityIterations = 10;
    static constexpr int positionIterations = 10;

    explicit PhysicsSpace(PhysicsVec gravity = {0.0, 980.0});
    /// Takes out everything still in it; the bodies keep their last state.
    ~PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    PhysicsSpace& operator=(const PhysicsSpace&) = delete;

    PhysicsVec gravity() const;
    void setGravity(PhysicsVec value);

    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    bool contains(const PhysicsBody& body) const;
    void add(PhysicsJoint& joint);
    void remove(PhysicsJoint& joint);
    void add(PhysicsCompound& compound);
    void remove(PhysicsCompound& compound);
    std::span<PhysicsBody* const> bodies() const { return bodies_; }

    /// Advances by `seconds`, cut to `maxStep`, then delivers the step's contacts. Returns the time
    /// stepped; a time that is not positive steps nothing.
    double step(double seconds);
    /// True inside the engine step, where the space must not be changed.
    bool isLocked() const;
    bool isDelivering() const { return delivering_; }

    void setContactListener(ContactListener* listener) { listener_ = listener; }
    ContactListener* contactListener() const { return listener_; }
    /// Forgets every current contact without reporting ends: the next step begins them anew.
    void forgetContacts();
    /// A contact whose normals all have y at least this is on a floor (delivered last). 0.4 at first.
    void setFloorNormalY(double value) { floorNormalY_ = value; }

    /// The nearest shape along `direction` within `maxDistance` of `origin` that passes `filter`. A shape
    /// holding the origin is not hit. Null for a zero or non-finite ray.
    std::optional<RayHit> rayCast(PhysicsVec origin, PhysicsVec direction, double maxDistance,
                                  RayFilter filter = {}) const;

    void debugDraw(PhysicsPainter& painter) const;

    std::uint64_t stepCount() const { return steps_; }

private:
    friend class PhysicsBody;
    friend class PhysicsShape;
    friend class PhysicsJoint;
    friend class PhysicsCompound;
    class Engine;
    struct Touch;
    struct Merged;
    struct Queued;

    b2World& world() const;
    void collectContacts();
    void deliverContacts();
    void forgetBody(const PhysicsBody& body);
    void forgetShape(const PhysicsShape& shape);
    void depart(PhysicsBody& body);
    void depart(PhysicsShape& shape);
    void settleDepartures();

    std::unique_ptr<Engine> engine_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<PhysicsJoint*> joints_;
    std::vector<PhysicsCompound*> compounds_;
    // What left the space (or its body) and may still have ends to report: first since the last step,
    // then, during a delivery, those whose ends the step has just queued.
    std::vector<PhysicsBody*> departedBodies_;
    std::vector<PhysicsShape*> departedShapes_;
    std::vector<PhysicsBody*> reportedBodies_;
    std::vector<PhysicsShape*> reportedShapes_;
    ContactListener* listener_ = nullptr;
    std::vector<Touch> touches_;
    // Contacts of a bullet that began during the step, with their normal then: one that the continuous
    // solver ended again within the step (a shell bounced off a fighter onto the floor) is still reported.
    std::vector<std::pair<b2Contact*, PhysicsVec>> brief_;
    std::vector<Merged> previous_;
    std::vector<Merged> current_;
    std::vector<Queued> queue_;
    bool delivering_ = false;
    double floorNormalY_ = 0.4;
    std::uint64_t steps_ = 0;
};

} // namespace mrv
