/*
 * Builds an engine shape from a record and keeps the material, filter and flags that go with it.
 * The constructor only stores the record; init() reads it and makes either a circle or a polygon,
 * so it has to run before the engine shape is used. When the geometry cannot be built, the model
 * lives on without an engine shape, and the other methods allow for that.
 */
#include "game/models/world/shape/ShapeModel.hpp"

#include "platform/physics/PhysicsShape.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>
#include <limits>

namespace mrv {

ShapeModel::ShapeModel(std::shared_ptr<const ShapeDataVo> data)
    : data_(std::move(data)) {}

// Defined here because the header only forward-declares PhysicsShape, and destroying the
// unique_ptr needs the complete type.
ShapeModel::~ShapeModel() = default;

void ShapeModel::init() {
    AbstractAppObjectModelImmutable::init();
    enabled_ = data_->enabled();
    skinId_ = data_->skinId();
    skinX_ = data_->skinX();
    skinY_ = data_->skinY();
    material_ = data_->material().toPhysics();
    // Virtual, as is the next call: made in init() because a call from the constructor would not
    // reach a subclass's override.
    filter_ = getNewFilter();
    isDefaultFilter_ = recordFilterIsDefault();
    isDefaultMaterial_ = data_->material().isDefault();

    if (data_->isCircle()) {
        buildCircle();
        return;
    }
    std::vector<PhysicsVec> outline;
    // With an angle of 90 degrees and the shape at (10, 5), the vertex (2, 0) turns to (0, 2) and
    // ends up at (10, 7). The vertex models themselves keep the unturned coordinates.
    const double c = std::cos(data_->angle()), s = std::sin(data_->angle());
    for (const std::shared_ptr<const VertexDataVo>& record : data_->vertexDataList()) {
        auto vertex = modelFactory->getInstance(typeKey<IVertexModel>(), {Value::of(record)}).get<IVertexModel>();
        addModel(vertex);
        vertexList_.push_back(vertex);
        vertexListImmutable_.push_back(vertex);
        // Turned about the shape's origin, then moved into the body's frame.
        outline.push_back(
            {vertex->x() * c - vertex->y() * s + data_->x(), vertex->x() * s + vertex->y() * c + data_->y()});
    }
    buildPolygon(outline);
}

void ShapeModel::buildCircle() {
    const double r = data_->radius();
    // The record's position is the corner of the circle's bounding box with the smallest x and y,
    // not its centre: (10, 20) with radius 5 puts the centre at (15, 25).
    shape_ = PhysicsShape::makeCircle({data_->x() + r, data_->y() + r}, r);
    if (!shape_) {
        log("ShapeModel", "Shape '{}' is left out: circle at ({}, {}) of radius {} cannot be built", id(), data_->x(),
            data_->y(), r);
        return;
    }
    shape_->setSensor(data_->sensor() || data_->isLadder());
    shape_->setMaterial(material_);
    shape_->setFilter(filter_);
    shape_->setUserData(this);
}

void ShapeModel::buildPolygon(const std::vector<PhysicsVec>& outline) {
    shape_ = PhysicsShape::makePolygon(outline);
    if (!shape_) {
        log("ShapeModel",
            "Shape '{}' is left out: its outline of {} points is not a simple polygon with area the "
            "engine can hold",
            id(), outline.size());
        return;
    }
    // A ladder becomes a sensor even when its record does not say so.
    shape_->setSensor(data_->sensor() || data_->isLadder());
    shape_->setMaterial(material_);
    shape_->setFilter(filter_);
    shape_->setUserData(this);
}

InteractionFilter ShapeModel::getNewFilter() const { return data_->interactionFilter().toPhysics(); }

double ShapeModel::minX() const { return shape_ ? shape_->pieceBounds(0).x : std::numeric_limits<double>::quiet_NaN(); }
double ShapeModel::minY() const { return shape_ ? shape_->pieceBounds(0).y : std::numeric_limits<double>::quiet_NaN(); }
double ShapeModel::maxX() const {
    if (!shape_) return std::numeric_limits<double>::quiet_NaN();
    const PhysicsRect b = shape_->pieceBounds(0);
    return b.x + b.width;
}
double ShapeModel::maxY() const {
    if (!shape_) return std::numeric_limits<double>::quiet_NaN();
    const PhysicsRect b = shape_->pieceBounds(0);
    return b.y + b.height;
}

ShapeModel& ShapeModel::setEnabled(bool value) {
    enabled_ = value;
    return *this;
}

ShapeModel& ShapeModel::setInteractionFilter(std::int32_t group, std::int32_t mask) {
    // Stored even without an engine shape, so ownFilter() still reports it.
    filter_ = InteractionFilter::uniform(group, mask);
    if (shape_) shape_->setFilter(filter_);
    isDefaultFilter_ = false;
    return *this;
}

std::shared_ptr<ShapeModel> ShapeModel::clone() const {
    // Only the record is passed on, so a filter or enabled flag set on this model later does not
    // carry over.
    return modelFactory->getInstance(typeKey<IShapeModel>(), {Value::of(data_)}).get<IShapeModel>();
}

void ShapeModel::disposeWithAllChildren() {
    vertexList_.clear();
    vertexListImmutable_.clear();
    shape_.reset(); // leaves its body
    AbstractAppObjectModelImmutable::disposeWithAllChildren();
}

} // namespace mrv
