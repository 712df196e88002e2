#pragma once
// One shape of a body in the level physics files: a circle when it has a radius, otherwise a simple
// polygon outline, in the body's frame.

#include "game/models/world/common/UnitDataVo.hpp"
#include "game/models/world/shape/InteractionFilterVo.hpp"
#include "game/models/world/shape/MaterialVo.hpp"
#include "game/models/world/vertex/VertexDataVo.hpp"

#include <memory>
#include <vector>

namespace mrv {

class ShapeDataVo : public UnitDataVo {
public:
    /// The collision pair every ladder has, whatever its "filter" says.
    static constexpr std::int32_t LADDER_COLLISION_GROUP = 4112;
    static constexpr std::int32_t LADDER_COLLISION_MASK = 65792;

    explicit ShapeDataVo(Json json = Json::object());
    /// Read from a value of a shared object; its vertices share it too.
    explicit ShapeDataVo(std::shared_ptr<const Json> json);

    /// The outline, vertex by vertex; empty for a circle record without one.
    const std::vector<std::shared_ptr<const VertexDataVo>>& vertexDataList() const { return vertices_; }
    /// Not-a-number for a polygon.
    double radius() const { return radius_; }
    bool isCircle() const { return radius_ == radius_; }
    double angle() const { return angle_; }
    bool sensor() const { return sensor_; }
    bool isLadder() const { return isLadder_; }
    bool isLeftLadder() const { return isLeftLadder_; }
    bool isOneWay() const { return isOneWay_; }
    bool enabled() const { return enabled_; }
    const std::string& skinId() const { return skinId_; }
    double skinX() const { return skinX_; }
    double skinY() const { return skinY_; }
    const MaterialVo& material() const { return material_; }
    const InteractionFilterVo& interactionFilter() const { return filter_; }

private:
    std::vector<std::shared_ptr<const VertexDataVo>> vertices_;
    double radius_;
    double angle_;
    bool sensor_;
    bool isLadder_;
    bool isLeftLadder_;
    bool isOneWay_;
    bool enabled_;
    std::string skinId_;
    double skinX_;
    double skinY_;
    MaterialVo material_;
    InteractionFilterVo filter_;
};

} // namespace mrv
