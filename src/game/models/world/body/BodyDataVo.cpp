/*
 * Turns one JSON body record into typed fields at construction, filling in defaults such as angle
 * 0 and rotation allowed.
 */
#include "game/models/world/body/BodyDataVo.hpp"

#include <limits>

namespace mrv {

BodyDataVo::BodyDataVo(Json json)
    : BodyDataVo(std::make_shared<const Json>(std::move(json))) {}

BodyDataVo::BodyDataVo(std::shared_ptr<const Json> json)
    : UnitDataVo(std::move(json)) {
    const JsonReader r = reader();
    type_ = r.str("type");
    angle_ = r.num("angle", 0.0);
    allowRotation_ = r.boolean("allowRotation", true);
    material_ = MaterialVo::of(this->json());
    filter_ = InteractionFilterVo::of(this->json());
    skinId_ = r.str("skinId");
    alignToCenterOfMass_ = r.boolean("alignToCenterOfMass", true);
    const Json& shapes = r.at("shapes");
    // Any value but an array leaves the body without shapes. Shapes written as A, B, C are stored
    // as C, B, A.
    if (shapes.is_array()) {
        for (auto it = shapes.rbegin(); it != shapes.rend(); ++it)
            shapes_.push_back(std::make_shared<const ShapeDataVo>(part(*it)));
    }
    mass_ = r.num("mass", std::numeric_limits<double>::quiet_NaN());
    enabled_ = r.boolean("enabled", true);
}

} // namespace mrv
