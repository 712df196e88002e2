/*
 * Reads a joint record on top of the id and place from the base. Numbers default to NaN, which
 * lets hasAngleLimits() and JointModel::connect() tell a missing value from a real 0.
 */
#include "game/models/world/joint/JointDataVo.hpp"

#include <fmt/format.h>
#include <limits>

namespace mrv {

JointDataVo::JointDataVo(Json json)
    : UnitDataVo(std::move(json)) {
    read();
}

JointDataVo::JointDataVo(std::shared_ptr<const Json> json)
    : UnitDataVo(std::move(json)) {
    read();
}

void JointDataVo::read() {
    const JsonReader r = reader();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    type_ = r.str("type");
    const Json& ids = r.at("bodies");
    if (ids.is_array() && !ids.empty()) {
        // The list exists for any non-empty array, even if no entry proves usable.
        std::vector<std::string>& list = bodies_.emplace();
        for (const Json& id : ids) {
            if (id.is_string())
                list.push_back(id.get<std::string>());
            else if (id.is_number_integer())
                list.push_back(fmt::format("{}", id.get<std::int64_t>())); // ids written as numbers
        }
    }
    minAngle_ = r.num("minAngle", nan);
    maxAngle_ = r.num("maxAngle", nan);
    anchorX1_ = r.num("anchorX_1", nan);
    anchorY1_ = r.num("anchorY_1", nan);
    anchorX2_ = r.num("anchorX_2", nan);
    anchorY2_ = r.num("anchorY_2", nan);
    jointMin_ = r.num("jointMin", nan);
    jointMax_ = r.num("jointMax", nan);
}

} // namespace mrv
