#pragma once
// Joints between two bodies. A joint's anchors are fixed in the bodies' own frames when it is made,
// so the bodies may be moved afterwards. A space adds and removes joints like bodies; the engine joint
// exists only while the joint and both its bodies are in the same space.

#include "platform/physics/PhysicsTypes.hpp"

#include <optional>
#include <utility>

class b2Body;
class b2Joint;
class b2World;

namespace mrv {

class PhysicsBody;
class PhysicsCompound;
class PhysicsSpace;

class PhysicsJoint {
public:
    virtual ~PhysicsJoint();
    PhysicsJoint(const PhysicsJoint&) = delete;
    PhysicsJoint& operator=(const PhysicsJoint&) = delete;

    /// Null once that body has been destroyed.
    PhysicsBody* bodyA() const { return bodyA_; }
    PhysicsBody* bodyB() const { return bodyB_; }
    bool isInSpace() const { return space_ != nullptr; }
    /// Whether the engine simulates it now (in a space with both bodies).
    bool isActive() const;
    PhysicsCompound* compound() const { return compound_; }
    void* userData() const { return userData_; }
    void setUserData(void* value) { userData_ = value; }

protected:
    PhysicsJoint(PhysicsBody& a, PhysicsBody& b);
    virtual void create(b2World& world) = 0;
    virtual void destroy(b2World& world) = 0;
    virtual bool created() const = 0;
    b2Body* engineBodyA() const;
    b2Body* engineBodyB() const;
    /// Derived destructors call this while their engine joints can still be released.
    void leaveSpace();

private:
    friend class PhysicsSpace;
    friend class PhysicsBody;
    friend class PhysicsCompound;
    void refresh();
    void release();
    void bodyGone(PhysicsBody& body);

    PhysicsBody* bodyA_;
    PhysicsBody* bodyB_;
    PhysicsSpace* space_ = nullptr;
    PhysicsCompound* compound_ = nullptr;
    void* userData_ = nullptr;
};

/// Pins two bodies together at a point; they ignore each other's contacts. With limits, the rotation of
/// body B less that of body A stays between them.
class RevoluteJoint final : public PhysicsJoint {
public:
    RevoluteJoint(PhysicsBody& a, PhysicsBody& b, PhysicsVec worldPivot);
    ~RevoluteJoint() override;

    PhysicsVec localAnchorA() const { return anchorA_; }
    PhysicsVec localAnchorB() const { return anchorB_; }
    std::optional<std::pair<double, double>> limits() const { return limits_; }
    void setLimits(std::optional<std::pair<double, double>> value);
    /// Rotation of body B less that of body A.
    double relativeAngle() const;

private:
    void create(b2World& world) override;
    void destroy(b2World& world) override;
    bool created() const override { return joint_ != nullptr; }

    PhysicsVec anchorA_;
    PhysicsVec anchorB_;
    std::optional<std::pair<double, double>> limits_;
    b2Joint* joint_ = nullptr;
};

/// A sprung slider: anchor B stays on the line through anchor A along body A's local y axis, between
/// `minTranslation` and `maxTranslation` along it, and a soft link holds the anchors between
/// `maxTranslation` and `maxTranslation` + 10 apart. Body B turns freely; the bodies ignore each
/// other's contacts.
class SliderJoint final : public PhysicsJoint {
public:
    SliderJoint(PhysicsBody& a, PhysicsBody& b, PhysicsVec localAnchorA, PhysicsVec localAnchorB, double minTranslation,
                double maxTranslation);
    ~SliderJoint() override;

    PhysicsVec localAnchorA() const { return anchorA_; }
    PhysicsVec localAnchorB() const { return anchorB_; }
    double minTranslation() const { return min_; }
    double maxTranslation() const { return max_; }

private:
    void create(b2World& world) override;
    void destroy(b2World& world) override;
    bool created() const override { return line_ != nullptr; }

    PhysicsVec anchorA_;
    PhysicsVec anchorB_;
    double min_;
    double max_;
    b2Joint* line_ = nullptr;
    b2Joint* spring_ = nullptr;
};

/// A soft pivot that pulls a point of body B, fixed in its own frame, towards a target in the world, as a hand
/// drags it: springy rather than stiff, and never pulling harder than `maxForce` times the body's mass. Body A
/// only holds the joint (a static body).
class PivotDragJoint final : public PhysicsJoint {
public:
    static constexpr double springHertz = 5;
    static constexpr double springDampingRatio = 0.7;
    static constexpr double maxForce = 1000;

    PivotDragJoint(PhysicsBody& holder, PhysicsBody& body, PhysicsVec worldPoint);
    ~PivotDragJoint() override;

    PhysicsVec localAnchor() const { return anchor_; }
    PhysicsVec target() const { return target_; }
    void setTarget(PhysicsVec world);

private:
    void create(b2World& world) override;
    void destroy(b2World& world) override;
    bool created() const override { return joint_ != nullptr; }

    PhysicsVec anchor_;
    PhysicsVec target_;
    b2Joint* joint_ = nullptr;
};

} // namespace mrv
