#pragma once
// A way point of a bot route; at a `noJump` point the bot goes on to the next one without jumping.

#include "game/models/world/vertex/VertexDataVo.hpp"

namespace mrv {

class RoutePointDataVo : public VertexDataVo {
public:
    explicit RoutePointDataVo(Json json = Json::object())
        : VertexDataVo(std::move(json))
        , noJump_(reader().at("noJump") == Json(true)) {}
    /// Read from a value of a shared object, which it shares.
    explicit RoutePointDataVo(std::shared_ptr<const Json> json)
        : VertexDataVo(std::move(json))
        , noJump_(reader().at("noJump") == Json(true)) {}

    bool noJump() const { return noJump_; }

private:
    bool noJump_;
};

} // namespace mrv
