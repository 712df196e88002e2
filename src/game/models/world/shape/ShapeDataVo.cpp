/*
 * Parses one shape record into plain fields once, at construction, so that later reads need no
 * JSON lookup.
 */
#include "game/models/world/shape/ShapeDataVo.hpp"

#include <limits>

namespace mrv {

ShapeDataVo::ShapeDataVo(Json json)
    : ShapeDataVo(std::make_shared<const Json>(std::move(json))) {}

ShapeDataVo::ShapeDataVo(std::shared_ptr<const Json> json)
    : UnitDataVo(std::move(json)) {
    const JsonReader r = reader();
    // NaN marks an absent number. isCircle() relies on it: NaN is unequal to itself, so a record
    // without "radius" counts as a polygon.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (const Json& vertices = r.at("vertices"); vertices.is_array())
        for (const Json& vertex : vertices)
            vertices_.push_back(std::make_shared<const VertexDataVo>(part(vertex)));
    radius_ = r.num("radius", nan);
    angle_ = r.num("angle", 0.0);
    sensor_ = r.boolean("isSensor", false);
    isLadder_ = r.boolean("isLadder", false);
    isLeftLadder_ = r.boolean("isLeftLadder", true);
    isOneWay_ = r.boolean("isOneWay", false);
    enabled_ = r.boolean("enabled", true);
    skinId_ = r.str("skinId");
    skinX_ = r.num("skinX", nan);
    skinY_ = r.num("skinY", nan);
    // `this->json()` is needed because the parameter `json` hides the member function and has
    // already been moved from.
    material_ = MaterialVo::of(this->json());
    filter_ = isLadder_ ? InteractionFilterVo::collisionOnly(LADDER_COLLISION_GROUP, LADDER_COLLISION_MASK)
                        : InteractionFilterVo::of(this->json());
}

} // namespace mrv
