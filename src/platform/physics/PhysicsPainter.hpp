#pragma once
// The narrow drawing interface through which a space shows its bodies for debugging.

#include "platform/physics/PhysicsTypes.hpp"

#include <cstdint>
#include <span>

namespace mrv {

class PhysicsPainter {
public:
    virtual ~PhysicsPainter() = default;
    /// A convex outline in world coordinates; `rgb` is 0xRRGGBB.
    virtual void polygon(std::span<const PhysicsVec> points, std::uint32_t rgb) = 0;
    /// A circle with a mark from its centre at `angle`.
    virtual void circle(PhysicsVec centre, double radius, double angle, std::uint32_t rgb) = 0;
    virtual void segment(PhysicsVec from, PhysicsVec to, std::uint32_t rgb) = 0;
};

} // namespace mrv
