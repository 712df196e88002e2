/*
 * Reads a material from JSON and records whether it belongs to the shape itself or merely stands
 * in for an absent one.
 */
#include "game/models/world/shape/MaterialVo.hpp"

#include "game/models/world/common/LevelNumbers.hpp"

namespace mrv {

// The fallbacks repeat the member initialisers in the header; change both together, or an empty
// "material" and an absent one will differ in more than `isDefault_`.
MaterialVo::MaterialVo(const Json& json)
    : elasticity_(levelNumber(json, "elasticity", 0.0))
    , dynamicFriction_(levelNumber(json, "dynamicFriction", 1.0))
    , staticFriction_(levelNumber(json, "staticFriction", 2.0))
    , density_(levelNumber(json, "density", 1.0))
    , rollingFriction_(levelNumber(json, "rollingFriction", 0.001))
    , isDefault_(false) {}

MaterialVo MaterialVo::with(double elasticity, double dynamicFriction, double staticFriction, double density,
                            double rollingFriction) {
    MaterialVo vo(Json::object());
    vo.elasticity_ = elasticity;
    vo.dynamicFriction_ = dynamicFriction;
    vo.staticFriction_ = staticFriction;
    vo.density_ = density;
    vo.rollingFriction_ = rollingFriction;
    return vo;
}

MaterialVo MaterialVo::of(const Json& owner) {
    const JsonReader r(owner);
    return r.has("material") ? MaterialVo(r.at("material")) : MaterialVo();
}

} // namespace mrv
