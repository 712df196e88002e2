#include "game/commands/game/interactive/HandleInteractiveObjectEventCommand.hpp"

#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"

namespace mrv {

const MapCommandVoList* HandleInteractiveObjectEventCommand::getCommandList() {
    auto prop = worldPhysicsModel->interactiveBodyObjectById(*targetId);
    if (!prop) return nullptr;
    // A copy keeps the records alive should a command remove the prop.
    list_ = prop->latestInteractiveBodyCommandVoList();
    return &list_;
}

} // namespace mrv
