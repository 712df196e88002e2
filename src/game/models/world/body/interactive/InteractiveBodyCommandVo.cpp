#include "game/models/world/body/interactive/InteractiveBodyCommandVo.hpp"

namespace mrv {

InteractiveBodyCommandVo::InteractiveBodyCommandVo(Json command, const std::string& propId)
    : MapCommandVo(std::move(command)) {
    if (!json().contains("id")) setDefaultParam("id", propId);
}

} // namespace mrv
