#pragma once
// Private to the physics layer's sources: the engine's headers and the conversions between the game's
// units (pixels, mass = density x px^2 / 1000) and the engine's (metres, kilograms).

#include "platform/physics/PhysicsTypes.hpp"

#include <atomic>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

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
// The engine computes in single precision and stops the program on a value it cannot hold: every number handed to
// it is checked here first. A game value (finite as a double) may lie beyond a float's range.
inline bool engineHolds(double v) { return std::abs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }
inline bool engineHolds(PhysicsVec v) { return engineHolds(v.x / pixelsPerMeter) && engineHolds(v.y / pixelsPerMeter); }
// Whether the engine takes `piece` (a convex outline in body coordinates) as a polygon: it welds points closer than
// half its linear slop, and a piece left with fewer than three points or without area would stop it. Far from the
// origin a float's spacing can merge points that are pixels apart.
bool engineTakes(std::span<const PhysicsVec> piece);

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
