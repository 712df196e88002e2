/*
 * Builds the terrain body and fences it with four static boxes. The base init comes first because
 * the ladder filters need the shapes in place; the walls are then sized from the bounds of the
 * finished body. Map item sensors are added by separate calls and go through the same shape list
 * as the terrain, while the walls are bare physics shapes that no shape model stands for.
 */
#include "game/models/world/body/ground/GroundBodyModel.hpp"

#include "platform/data/Numbers.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsShape.hpp"

#include <algorithm>

namespace mrv {

GroundBodyModel::GroundBodyModel(std::shared_ptr<const BodyDataVo> data,
                                 std::optional<std::vector<std::string>> disabledShapeIds)
    : BodyModel(std::move(data))
    , disabledShapeIds_(std::move(disabledShapeIds)) {}

GroundBodyModel::~GroundBodyModel() = default;

void GroundBodyModel::init() {
    BodyModel::init();
    for (const auto& shape : shapeObjectList()) {
        if (shape->isLadder()) shape->setInteractionFilter(LADDER_INTERACTION_GROUP, LADDER_INTERACTION_MASK);
    }
    addBorderWalls();
}

// A shape must be enabled in its own record and absent from the disabled list; without a list, or
// with an empty one, the record alone decides.
bool GroundBodyModel::shapeObjectEnabled(const ShapeModel& shape) const {
    if (!shape.enabled()) return false;
    if (!disabledShapeIds_) return true;
    return std::find(disabledShapeIds_->begin(), disabledShapeIds_->end(), shape.id()) == disabledShapeIds_->end();
}

void GroundBodyModel::addBorderWalls() {
    const PhysicsRect terrain = body().bounds();
    // Cut to whole units toward zero, as the level files' borders have always been.
    const double w = toInt32(terrain.width + WALL_MARGIN);
    const double h = toInt32(terrain.height + WALL_MARGIN);
    // With those numbers the top wall covers x from -50 to 1000 while the right one starts at
    // 1050, and the left wall ends at y = 600 while the bottom one starts at 650.
    const double m = -WALL_MARGIN, t = WALL_THICKNESS;
    // Closed only at the top left: the top wall stops short of the right one, the sides short of the
    // bottom one; peers share this frame, gaps included.
    wallBoxes_ = {PhysicsRect{m, m, t, h}, PhysicsRect{m, m, w, t}, PhysicsRect{w, m, t, h}, PhysicsRect{m, h, w, t}};
    const PhysicsMaterial material = getNewMaterial().toPhysics();
    for (const PhysicsRect& box : wallBoxes_) {
        auto wall = PhysicsShape::makeBox(box);
        // wallBoxes_ keeps its four entries even when a box yields no shape, so indexes into
        // walls_ need not match it.
        if (!wall) continue; // terrain without size
        wall->setMaterial(material);
        wall->setFilter(getNewFilter());
        wall->setReportsContacts(false);
        body().attach(*wall);
        walls_.push_back(std::move(wall));
    }
}

std::shared_ptr<const MapItemShapeModel> GroundBodyModel::getMapItemShapeByPointId(std::int32_t pointId) const {
    for (const auto& shape : mapItems_) {
        if (shape->respawnPointId() == pointId) return shape;
    }
    return nullptr;
}

GroundBodyModel& GroundBodyModel::addMapItemShapeModel(const std::shared_ptr<MapItemShapeModel>& shape) {
    mapItems_.push_back(shape);
    // Both lists hold the same sensors in the same order; the second lets the getter return a
    // read-only list without building one per call.
    mapItemsImmutable_.push_back(shape);
    addShapeModel(shape);
    return *this;
}

GroundBodyModel& GroundBodyModel::addBlueFlagShape(const std::shared_ptr<MapItemShapeModel>& shape) {
    blueFlag_ = shape;
    return addMapItemShapeModel(shape);
}

GroundBodyModel& GroundBodyModel::addRedFlagShape(const std::shared_ptr<MapItemShapeModel>& shape) {
    redFlag_ = shape;
    return addMapItemShapeModel(shape);
}

void GroundBodyModel::disposeWithAllChildren() {
    disabledShapeIds_.reset();
    mapItems_.clear();
    mapItemsImmutable_.clear();
    blueFlag_.reset();
    redFlag_.reset();
    // The body was only given references to the walls; this list owns them.
    walls_.clear();
    BodyModel::disposeWithAllChildren();
}

} // namespace mrv
