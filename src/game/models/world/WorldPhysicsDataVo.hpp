#pragma once
// The record the game world is built from: a container with the space's gravity, which it requires.

#include "game/models/world/container/PhysicsContainerDataVo.hpp"

namespace mrv {

struct GravityVo {
    double x = 0.0;
    double y = 0.0;
};

class WorldPhysicsDataVo : public PhysicsContainerDataVo {
public:
    /// Throws std::invalid_argument when "gravity" lacks a number "x" or "y".
    explicit WorldPhysicsDataVo(Json json);
    /// The record the game makes in code: no lists, the given gravity.
    static WorldPhysicsDataVo withGravity(double x, double y);

    const GravityVo& gravity() const { return gravity_; }

private:
    GravityVo gravity_;
};

} // namespace mrv
