#include "game/models/world/WorldPhysicsDataVo.hpp"

#include <stdexcept>

namespace mrv {

WorldPhysicsDataVo::WorldPhysicsDataVo(Json json)
    : PhysicsContainerDataVo(std::move(json)) {
    const JsonReader gravity = reader().child("gravity");
    const Json& x = gravity.at("x");
    const Json& y = gravity.at("y");
    if (!x.is_number() || !y.is_number()) throw std::invalid_argument("World physics record without gravity");
    gravity_ = {x.get<double>(), y.get<double>()};
}

WorldPhysicsDataVo WorldPhysicsDataVo::withGravity(double x, double y) {
    return WorldPhysicsDataVo(Json{{"gravity", {{"x", x}, {"y", y}}}});
}

} // namespace mrv
