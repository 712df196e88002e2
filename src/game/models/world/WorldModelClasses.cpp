#include "game/models/world/WorldModelClasses.hpp"

#include "core/factory/ClassRegistry.hpp"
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
void addWithRecord(const char* qualifiedName) {
    ClassRegistry::instance().add<Model>(qualifiedName).createWithArgs = [qualifiedName](const ConstructorArgs& args) {
        return std::make_shared<Model>(recordArgument<Record>(args, qualifiedName));
    };
}

} // namespace

void registerWorldModelClasses() {
    addWithRecord<VertexModel, VertexDataVo>("models.world.vertex.VertexModel");
    addWithRecord<ShapeModel, ShapeDataVo>("models.world.shape.ShapeModel");
    addWithRecord<MapItemShapeModel, ShapeDataVo>("models.world.shape.mapItem.MapItemShapeModel");
}

} // namespace mrv
