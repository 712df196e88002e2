#pragma once
// One level command that a prop runs on an event. It is read like any map command, and a command that names no
// target of its own gets the prop's id as "id", so that it acts on the prop that owns it.

#include "game/models/map/MapCommandVo.hpp"

#include <string>

namespace mrv {

class InteractiveBodyCommandVo final : public MapCommandVo {
public:
    InteractiveBodyCommandVo(Json command, const std::string& propId);
};

} // namespace mrv
