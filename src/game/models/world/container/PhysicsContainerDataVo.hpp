#pragma once
// The record of a group of bodies and the joints between them: a level, a compound such as a ragdoll,
// or the world. A compound's x and y move its bodies when it is placed.

#include "game/models/world/body/BodyDataVo.hpp"
#include "game/models/world/common/UnitDataVo.hpp"
#include "game/models/world/joint/JointDataVo.hpp"
#include "game/models/world/vertex/VertexDataVo.hpp"

#include <memory>
#include <vector>

namespace mrv {

class PhysicsContainerDataVo : public UnitDataVo {
public:
    explicit PhysicsContainerDataVo(Json json = Json::object());
    /// Read from a value of a shared object; the records of its lists share it too.
    explicit PhysicsContainerDataVo(std::shared_ptr<const Json> json);

    const std::vector<std::shared_ptr<const BodyDataVo>>& bodyDataList() const { return bodies_; }
    const std::vector<std::shared_ptr<const JointDataVo>>& jointDataList() const { return joints_; }
    const std::vector<std::shared_ptr<const VertexDataVo>>& pointDataList() const { return points_; }
    const std::vector<std::shared_ptr<const PhysicsContainerDataVo>>& compoundDataList() const { return compounds_; }

private:
    std::vector<std::shared_ptr<const BodyDataVo>> bodies_;
    std::vector<std::shared_ptr<const JointDataVo>> joints_;
    std::vector<std::shared_ptr<const VertexDataVo>> points_;
    std::vector<std::shared_ptr<const PhysicsContainerDataVo>> compounds_;
};

} // namespace mrv
