#pragma once
// A rigid body that exists whether or not a space simulates it: position, velocity, mass and shapes
// can be set and read at any time, and a space adds and removes it as often as it likes. While in a
// space the engine holds its state; out of it the body keeps the last state itself.

#include "platform/physics/PhysicsTypes.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class b2Body;

namespace mrv {

class PhysicsCompound;
class PhysicsJoint;
class PhysicsShape;
class PhysicsSpace;

class PhysicsBody {
public:
    explicit PhysicsBody(BodyType type = BodyType::dynamicBody);
    /// Leaves its space and compound and lets go of its shapes and joints.
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    BodyType type() const { return type_; }
    bool isInSpace() const { return space_ != nullptr; }
    PhysicsSpace* space() const { return space_; }

    // The setters ignore a value the engine cannot hold: not finite, or beyond its single precision's range
    // (and, for the dampings, below zero).
    PhysicsVec position() const;
    void setPosition(PhysicsVec value);
    double angle() const;
    void setAngle(double value);
    PhysicsVec velocity() const;
    void setVelocity(PhysicsVec value);
    double angularVelocity() const;
    void setAngularVelocity(double value);

    /// A force applied at the centre of mass on every step until it is changed.
    PhysicsVec force() const { return force_; }
    void setForce(PhysicsVec value);
    /// An impulse at the centre of mass; ignored while out of a space and for values the engine
    /// cannot hold.
    void applyImpulse(PhysicsVec impulse);
    void applyImpulseAt(PhysicsVec impulse, PhysicsVec worldPoint);

    double mass() const;
    /// Rotational inertia about the centre of mass.
    double inertia() const;
    PhysicsVec localCenterOfMass() const;
    PhysicsVec worldCenterOfMass() const;
    /// A mass in place of the one the densities give, kept through shape changes; the centre stays and
    /// the inertia scales with it. Nullopt, or a value that is not positive, goes back to the densities.
    void setMass(std::optional<double> value);
    /// Shifts the shapes so that the origin is the centre of mass, and moves the body so that nothing
    /// moves in the world.
    void alignToCenterOfMass();
    double gravityScale() const { return gravityScale_; }
    void setGravityScale(double value);

    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool value);
    /// Continuous collision against other moving bodies, for fast projectiles.
    bool isBullet() const { return bullet_; }
    void setBullet(bool value);
    bool sleepingAllowed() const { return sleepingAllowed_; }
    void setSleepingAllowed(bool value);
    bool isAwake() const;
    double linearDamping() const { return linearDamping_; }
    void setLinearDamping(double value);
    /// Also serves as rolling friction.
    double angularDamping() const { return angularDamping_; }
    void setAngularDamping(double value);

    /// Whether contacts are reported with this body as a receiver (against shapes that report, and
    /// against other reporting bodies).
    bool reportsContacts() const { return reportsContacts_; }
    void setReportsContacts(bool value) { reportsContacts_ = value; }
    /// Whether the space's listener decides, each step, on contacts of this body with reporting shapes
    /// of other bodies, and on contacts with other reporting bodies as wholes.
    bool preSolveWithShapes() const { return preSolveWithShapes_; }
    void setPreSolveWithShapes(bool value) { preSolveWithShapes_ = value; }
    bool preSolveWithBodies() const { return preSolveWithBodies_; }
    void setPreSolveWithBodies(bool value) { preSolveWithBodies_ = value; }

    void* userData() const { return userData_; }
    void setUserData(void* value) { userData_ = value; }
    template <typename T>
    T* userDataAs() const {
        return static_cast<T*>(userData_);
    }

    /// Attaches a shape that no body holds; attaching it again does nothing. Recomputes the mass.
    void attach(PhysicsShape& shape);
    /// Detaches one of this body's shapes; any other shape is left alone. Recomputes the mass.
    void detach(PhysicsShape& shape);
    std::span<PhysicsShape* const> shapes() const { return shapes_; }

    /// World bounds of the attached shapes at the current transform; a shapeless body gives a box of
    /// size 0 at its position.
    PhysicsRect bounds() const;
    /// The same for the body turned back to angle 0 at its current position.
    PhysicsRect unrotatedBounds() const;

    PhysicsVec worldPointToLocal(PhysicsVec point) const;
    PhysicsVec localPointToWorld(PhysicsVec point) const;
    PhysicsVec worldVectorToLocal(PhysicsVec vector) const;
    PhysicsVec localVectorToWorld(PhysicsVec vector) const;

    std::span<PhysicsJoint* const> joints() const { return joints_; }
    PhysicsCompound* compound() const { return compound_; }
    std::uint64_t serial() const { return serial_; }

private:
    friend class PhysicsSpace;
    friend class PhysicsShape;
    friend class PhysicsJoint;
    friend class PhysicsCompound;

    struct MassData {
        double mass = 0.0;
        PhysicsVec centre;
        double inertia = 0.0; // about the centre
    };
    /// Whether the engine can turn this body with that piece: false for a moving body's piece so far out from the
    /// origin against its size that the engine's rounding would leave the body no inertia (left out then).
    bool inertiaHolds(const PhysicsShape& shape, std::size_t piece) const;
    MassData densityMass() const;
    MassData effectiveMass() const;
    void createFixtures(PhysicsShape& shape);
    void destroyFixtures(PhysicsShape& shape);
    void applyMass();
    PhysicsRect boundsAt(double angle) const;
    bool locked(const char* what) const;
    void enterSpace(PhysicsSpace& space);
    void leaveSpace();

    BodyType type_;
    PhysicsVec position_;
    double angle_ = 0.0;
    PhysicsVec velocity_;
    double angularVelocity_ = 0.0;
    PhysicsVec force_;
    double gravityScale_ = 1.0;
    double linearDamping_ = 0.0;
    double angularDamping_ = 0.0;
    bool fixedRotation_ = false;
    bool bullet_ = false;
    bool sleepingAllowed_ = true;
    bool reportsContacts_ = true;
    bool preSolveWithShapes_ = false;
    bool preSolveWithBodies_ = false;
    std::optional<double> massOverride_;
    void* userData_ = nullptr;
    std::vector<PhysicsShape*> shapes_;
    std::vector<PhysicsJoint*> joints_;
    PhysicsCompound* compound_ = nullptr;
    PhysicsSpace* space_ = nullptr;
    // The space that may still report ends of this body's contacts after it left.
    PhysicsSpace* pendingSpace_ = nullptr;
    std::size_t spaceIndex_ = 0;
    b2Body* body_ = nullptr;
    std::uint64_t serial_;
    // Where the body was at its first touch in the latest step that began a contact.
    std::uint64_t touchStep_ = 0;
    PhysicsVec touchPosition_;
};

} // namespace mrv
