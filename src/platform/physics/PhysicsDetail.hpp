#pragma once
// Private to the physics layer's sources: the engine's headers and the conversions between the game's
// units (pixels, mass = density x px^2 / 1000) and the engine's (metres, kilograms).

#include "platform/physics/PhysicsTypes.hpp"

#include <atomic>
#include <box2d/box2d.h>
#include <cstdint>

namespace mrv {
class PhysicsBody;
class PhysicsShape;
} // namespace mrv

namespace mrv::physics_detail {

inline constexpr double pixelsPerMeter = 100.0;
// Engine density per game density, so that engine kilograms equal game mass.
inline constexpr double densityScale = 10.0;

inline b2Vec2 toEngine(PhysicsVec v) {
    return {static_cast<float>(v.x / pixelsPerMeter), static_cast<float>(v.y / pixelsPerMeter)};
}
inline PhysicsVec fromEngine(b2Vec2 v) {
    return {static_cast<double>(v.x) * pixelsPerMeter, static_cast<double>(v.y) * pixelsPerMeter};
}
// Forces and impulses: mass x px / s^2 and mass x px / s.
inline b2Vec2 momentumToEngine(PhysicsVec v) { return toEngine(v); }
inline constexpr double inertiaScale = pixelsPerMeter * pixelsPerMeter;

inline PhysicsVec rotate(PhysicsVec v, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

inline PhysicsShape* shapeOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer);
}
inline PhysicsBody* bodyOf(b2Body* body) { return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer); }

} // namespace mrv::physics_detail
