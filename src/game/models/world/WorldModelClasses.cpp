#include "game/models/world/WorldModelClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/models/world/joint/JointModel.hpp"
#include "game/models/world/route/RouteModel.hpp"
#include "game/models/world/shape/mapItem/MapItemShapeModel.hpp"
#include "game/models/world/vertex/VertexModel.hpp"

#include <stdexcept>

namespace mrv {

namespace {

template <typename Record>
std::shared_ptr<const Record> recordArgument(const ConstructorArgs& args, const char* owner) {
    auto record = args.empty() ? nullptr : args.front().get<const Record>();
    if (!record) throw std::invalid_argument(std::string(owner) + " is made with its record");
    return record;
}

template <typename Model, typename Record>
void addWithRecord(ClassRegistry& registry, const char* qualifiedName) {
    registry.add<Model>(qualifiedName).createWithArgs = [qualifiedName](const ConstructorArgs& args) {
        return std::make_shared<Model>(recordArgument<Record>(args, qualifiedName));
    };
}

} // namespace

void registerWorldModelClasses(ClassRegistry& registry) {
    addWithRecord<VertexModel, VertexDataVo>(registry, "com.tarvo.mrv.models.world.vertex.VertexModel");
    addWithRecord<ShapeModel, ShapeDataVo>(registry, "com.tarvo.mrv.models.world.shape.ShapeModel");
    addWithRecord<MapItemShapeModel, ShapeDataVo>(registry,
                                                  "com.tarvo.mrv.models.world.shape.mapItem.MapItemShapeModel");
    addWithRecord<BodyModel, BodyDataVo>(registry, "com.tarvo.mrv.models.world.body.BodyModel");
    addWithRecord<JointModel, JointDataVo>(registry, "com.tarvo.mrv.models.world.joint.JointModel");
    addWithRecord<UserBodyModel, BodyDataVo>(registry, "com.tarvo.mrv.models.world.body.user.UserBodyModel");
    addWithRecord<PlayerBodyModel, BodyDataVo>(registry, "com.tarvo.mrv.models.world.body.player.PlayerBodyModel");
    addWithRecord<ExplosiveBodyModel, BodyDataVo>(registry,
                                                  "com.tarvo.mrv.models.world.body.explosive.ExplosiveBodyModel");
    addWithRecord<InteractiveBodyModel, BodyDataVo>(registry,
                                                    "com.tarvo.mrv.models.world.body.interactive.InteractiveBodyModel");
    addWithRecord<CompoundModel, PhysicsContainerDataVo>(registry, "com.tarvo.mrv.models.world.compound.CompoundModel");
    addWithRecord<RagdollCompound, PhysicsContainerDataVo>(
        registry, "com.tarvo.mrv.models.world.compound.ragdoll.RagdollCompound");
    addWithRecord<WorldPhysicsModel, WorldPhysicsDataVo>(registry, "com.tarvo.mrv.models.world.WorldPhysicsModel");
    registry.add<RouteModel>("com.tarvo.mrv.models.world.route.RouteModel");
    // The ground also takes the map's list of disabled ground shape ids: a JSON list of texts, or nothing.
    registry.add<GroundBodyModel>("com.tarvo.mrv.models.world.body.ground.GroundBodyModel").createWithArgs =
        [](const ConstructorArgs& args) {
            std::optional<std::vector<std::string>> disabled;
            if (args.size() > 1 && args[1].isJson() && args[1].asJson().is_array()) {
                disabled.emplace();
                for (const Json& id : args[1].asJson()) {
                    if (id.is_string()) disabled->push_back(id.get<std::string>());
                }
            }
            return std::make_shared<GroundBodyModel>(recordArgument<BodyDataVo>(args, "GroundBodyModel"),
                                                     std::move(disabled));
        };
    // A prop's explosive behaviour is made with its prop and its settings object.
    registry.add<InteractiveExplosive>("com.tarvo.mrv.models.world.body.interactive.component.InteractiveExplosive")
        .createWithArgs = [](const ConstructorArgs& args) -> std::shared_ptr<Injectable> {
        auto prop = args.empty() ? nullptr : args.front().get<InteractiveBodyModel>();
        if (!prop) throw std::invalid_argument("InteractiveExplosive is made with its prop");
        const Json settings = args.size() > 1 && args[1].isJson() ? args[1].asJson() : Json();
        return std::make_shared<InteractiveExplosive>(*prop, settings);
    };
    registry.alias<InteractiveExplosive>(InteractiveExplosive::ALIAS);
}

} // namespace mrv
