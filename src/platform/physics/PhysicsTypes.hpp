#pragma once
// Plain values of the physics layer. The layer works in the game's units: pixels, seconds, y growing
// downwards, angles in radians, mass = density x area in square pixels / 1000.

#include <cmath>
#include <cstdint>

namespace mrv {

/// A point or vector in world units.
struct PhysicsVec {
    double x = 0.0;
    double y = 0.0;

    friend PhysicsVec operator+(PhysicsVec a, PhysicsVec b) { return {a.x + b.x, a.y + b.y}; }
    friend PhysicsVec operator-(PhysicsVec a, PhysicsVec b) { return {a.x - b.x, a.y - b.y}; }
    friend PhysicsVec operator*(PhysicsVec a, double s) { return {a.x * s, a.y * s}; }
    friend PhysicsVec operator-(PhysicsVec a) { return {-a.x, -a.y}; }
    friend bool operator==(PhysicsVec a, PhysicsVec b) = default;
    double length() const { return std::hypot(x, y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

/// An axis-aligned box: top-left corner and size.
struct PhysicsRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

enum class BodyType { staticBody, kinematicBody, dynamicBody };

/// What a shape is made of. Contacts mix two materials: the mean of the elasticities and the geometric
/// mean of the frictions, so a frictionless shape slides on anything.
struct PhysicsMaterial {
    double elasticity = 0.0;
    double friction = 1.0;
    double density = 1.0;
    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

/// Three group/mask pairs of 32 bits. Two shapes collide when each one's collision group shares a bit
/// with the other's collision mask; when either is a sensor, the sensor pairs decide instead. The fluid
/// pair is carried for the level data and takes part in nothing.
struct InteractionFilter {
    std::int32_t collisionGroup = 1;
    std::int32_t collisionMask = -1;
    std::int32_t sensorGroup = 1;
    std::int32_t sensorMask = -1;
    std::int32_t fluidGroup = 1;
    std::int32_t fluidMask = -1;

    /// The same group and mask in all three pairs.
    static constexpr InteractionFilter uniform(std::int32_t group, std::int32_t mask) {
        return {group, mask, group, mask, group, mask};
    }
    friend bool operator==(const InteractionFilter&, const InteractionFilter&) = default;
};

/// The two-way filter of a ray: a shape is considered when the ray's mask shares a bit with the shape's
/// collision group and the shape's collision mask shares a bit with the ray's group.
struct RayFilter {
    std::int32_t group = 1;
    std::int32_t mask = -1;
};

} // namespace mrv
