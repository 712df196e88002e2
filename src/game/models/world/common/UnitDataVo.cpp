/*
 * Reads the id and place that the level records share; both constructors hand the JSON to the base
 * first, because read() takes its reader from there.
 */
#include "game/models/world/common/UnitDataVo.hpp"

#include <fmt/format.h>
#include <limits>

namespace mrv {

UnitDataVo::UnitDataVo(Json json)
    : AbstractVo(std::move(json)) {
    read();
}

UnitDataVo::UnitDataVo(std::shared_ptr<const Json> json)
    : AbstractVo(std::move(json)) {
    read();
}

void UnitDataVo::read() {
    const JsonReader r = reader();
    id_ = r.str("id");
    x_ = r.num("x", std::numeric_limits<double>::quiet_NaN());
    y_ = r.num("y", std::numeric_limits<double>::quiet_NaN());
}

std::string UnitDataVo::toString() const { return fmt::format("id: {} x: {} y: {}", id_, x_, y_); }

} // namespace mrv
