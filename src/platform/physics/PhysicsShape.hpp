#pragma once
// One shape of a body: a circle, or a polygon outline held as convex pieces. Its pieces share one
// material, one filter, one sensor flag and one user data, and contacts and rays report the shape,
// never a piece. A shape exists on its own and may be attached to one body at a time.

#include "platform/physics/PhysicsTypes.hpp"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

class b2Fixture;

namespace mrv {

class PhysicsBody;
class PhysicsSpace;

class PhysicsShape {
public:
    /// A circle around `centre` in the body's frame; null for a radius that is not positive or a value the
    /// engine cannot hold.
    static std::unique_ptr<PhysicsShape> makeCircle(PhysicsVec centre, double radius);
    /// A polygon from a simple outline in the body's frame, cut into convex pieces; null when the
    /// outline cannot be built (too few points, no area, non-finite, self-crossing). Pieces the engine cannot
    /// hold (beyond its range, or collapsed by its precision far from the origin) are left out.
    static std::unique_ptr<PhysicsShape> makePolygon(std::span<const PhysicsVec> outline);
    /// An axis-aligned box in the body's frame.
    static std::unique_ptr<PhysicsShape> makeBox(PhysicsRect box);

    ~PhysicsShape();
    PhysicsShape(const PhysicsShape&) = delete;
    PhysicsShape& operator=(const PhysicsShape&) = delete;

    bool isCircle() const { return circle_; }
    double radius() const { return radius_; }
    /// The circle's centre in the body's frame.
    PhysicsVec centre() const { return centre_; }
    std::size_t pieceCount() const { return circle_ ? 1 : pieces_.size(); }
    /// The vertices of convex piece `index` in the body's frame; empty for a circle.
    std::span<const PhysicsVec> piece(std::size_t index) const;
    /// World bounds of one piece (the circle for a circle), at the body's transform; in the body's
    /// frame while detached.
    PhysicsRect pieceBounds(std::size_t index) const;

    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& value);
    const InteractionFilter& filter() const { return filter_; }
    /// Takes effect at once: touching pairs the new filter refuses end at the next step.
    void setFilter(const InteractionFilter& value);
    bool isSensor() const { return sensor_; }
    void setSensor(bool value);
    /// Whether contacts of bodies against this shape are reported (off for border walls and for the
    /// shapes of bodies that report as a whole).
    bool reportsContacts() const { return reportsContacts_; }
    void setReportsContacts(bool value) { reportsContacts_ = value; }

    void* userData() const { return userData_; }
    void setUserData(void* value) { userData_ = value; }
    template <typename T>
    T* userDataAs() const {
        return static_cast<T*>(userData_);
    }

    PhysicsBody* body() const { return body_; }
    /// Moves the geometry within the body's frame.
    void translate(PhysicsVec offset);
    /// Whether the world point lies inside the shape.
    bool containsPoint(PhysicsVec worldPoint) const;
    std::uint64_t serial() const { return serial_; }

private:
    friend class PhysicsBody;
    friend class PhysicsSpace;
    PhysicsShape();

    bool circle_ = false;
    double radius_ = 0.0;
    PhysicsVec centre_;
    std::vector<std::vector<PhysicsVec>> pieces_;
    PhysicsMaterial material_;
    InteractionFilter filter_;
    bool sensor_ = false;
    bool reportsContacts_ = true;
    void* userData_ = nullptr;
    PhysicsBody* body_ = nullptr;
    // The space that may still report ends of this shape's contacts after it was detached.
    PhysicsSpace* pendingSpace_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::uint64_t serial_;
};

} // namespace mrv
