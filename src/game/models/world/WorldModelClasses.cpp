#include "game/models/world/WorldModelClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/models/world/body/ground/GroundBodyModel.hpp"
#include "game/models/world/joint/JointModel.hpp"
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
}

} // namespace mrv
