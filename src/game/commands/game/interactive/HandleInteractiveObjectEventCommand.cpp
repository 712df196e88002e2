#include "game/commands/game/interactive/HandleInteractiveObjectEventCommand.hpp"

#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"

namespace mrv {

std::shared_ptr<const MapCommandVoList> HandleInteractiveObjectEventCommand::getCommandList() {
    auto prop = worldPhysicsModel->interactiveBodyObjectById(*targetId);
    if (!prop) return nullptr;
    // The lists belong to the prop's level record, which outlives the prop should a command remove it.
    return {prop->data(), &prop->latestInteractiveBodyCommandVoList()};
}

} // namespace mrv
