#pragma once
// A named point: a level's respawn and item points, a polygon's vertices, a compound's points.

#include "game/models/world/common/UnitDataVo.hpp"

namespace mrv {

class VertexDataVo : public UnitDataVo {
public:
    using UnitDataVo::UnitDataVo;
};

} // namespace mrv
