/*
 * Gives a point record a position vector of its own in init(); before that and after disposal, the
 * coordinates are read straight from the record.
 */
#include "game/models/world/vertex/VertexModel.hpp"

namespace mrv {

VertexModel::VertexModel(std::shared_ptr<const VertexDataVo> data)
    : data_(std::move(data)) {}

void VertexModel::init() {
    AbstractAppObjectModelImmutable::init();
    position_ = std::make_unique<Vector2>(data_->x(), data_->y());
}

std::shared_ptr<VertexModel> VertexModel::clone() const {
    return modelFactory->getInstance(typeKey<IVertexModel>(), {Value::of(data_)}).get<IVertexModel>();
}

void VertexModel::disposeWithAllChildren() {
    position_.reset();
    AbstractAppObjectModelImmutable::disposeWithAllChildren();
}

} // namespace mrv
