/*
 * Reads the group/mask pairs from JSON and records whether they belong to the shape itself or
 * merely stand in for an absent filter.
 */
#include "game/models/world/shape/InteractionFilterVo.hpp"

#include "game/models/world/common/LevelNumbers.hpp"

namespace mrv {

InteractionFilterVo::InteractionFilterVo(const Json& json)
    : isDefault_(false) {
    collisionGroup_ = levelBits(json, "collisionGroup", 1);
    collisionMask_ = levelBits(json, "collisionMask", -1);
    sensorGroup_ = levelBits(json, "sensorGroup", 1);
    sensorMask_ = levelBits(json, "sensorMask", -1);
    fluidGroup_ = levelBits(json, "fluidGroup", 1);
    fluidMask_ = levelBits(json, "fluidMask", -1);
}

InteractionFilterVo InteractionFilterVo::collisionOnly(std::int32_t group, std::int32_t mask) {
    // Built from an empty object rather than by the default constructor, because only the JSON
    // constructor clears `isDefault_`.
    InteractionFilterVo vo(Json::object());
    vo.collisionGroup_ = group;
    vo.collisionMask_ = mask;
    return vo;
}

InteractionFilterVo InteractionFilterVo::of(const Json& owner) {
    const JsonReader r(owner);
    return r.has("filter") ? InteractionFilterVo(r.at("filter")) : InteractionFilterVo();
}

} // namespace mrv
