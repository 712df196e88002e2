#include "game/models/world/body/interactive/InteractiveBodyCommandVo.hpp"

namespace mrv {

InteractiveBodyCommandVo::InteractiveBodyCommandVo(Json command, const std::string& propId)
    : MapCommandVo(std::move(command)) {
    // A record that names no target (no "id", or a null one, here or in its guards) acts on its own body.
    setDefaultParam("id", propId);
}

} // namespace mrv
