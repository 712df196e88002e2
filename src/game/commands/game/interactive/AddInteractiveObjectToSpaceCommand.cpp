/*
 * Puts a room's prop back into the physics space at its respawn point. The point id leads to the
 * room's object, whose spec id finds the world's prop, and also names the level's point; if any of
 * these is missing, nothing is changed.
 */
#include "game/commands/game/interactive/AddInteractiveObjectToSpaceCommand.hpp"

#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/vertex/VertexModel.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

void AddInteractiveObjectToSpaceCommand::execute() {
    const int point = *pointId;
    WorldPhysicsModel& world = *worldPhysicsModel;
    auto object = worldRoomModel->getInterObjectByPointId(point);
    const std::string pointName = "item_" + std::to_string(point);
    auto prop = object && object->interObjectSpec() ? world.interactiveBodyObjectById(object->interObjectSpec()->id())
                                                    : nullptr;
    auto vertex = world.itemRespawnPointById(pointName);
    if (!prop || !vertex) {
        log("AddInteractiveObjectToSpaceCommand", "No room prop, world prop or point '{}'; nothing respawns",
            pointName);
        return;
    }
    const double height = prop->bounds().height;
    // The reset comes first, or it would undo the new position. A prop 40 high at a point with y
    // 300 goes to y 280, before it enters the space.
    prop->resetPositionToInitial();
    prop->setPositionXY(vertex->x(), vertex->y() - height / 2);
    world.addInteractiveBodyObjectToSpace(prop);
}

} // namespace mrv
