#pragma once
// The sensor of one map item or flag on the ground; a fighter entering it asks for the item at its point.
// Its filter is fixed, whatever its record says, and never gives way to the body's.

#include "game/models/world/shape/ShapeModel.hpp"

namespace mrv {

class MapItemShapeModel : public ShapeModel {
public:
    static constexpr std::int32_t INTERACTION_GROUP = 16;
    static constexpr std::int32_t INTERACTION_MASK = -16383;

    using ShapeModel::ShapeModel;

    std::int32_t respawnPointId() const { return respawnPointId_; }
    MapItemShapeModel& setRespawnPointId(std::int32_t value) {
        respawnPointId_ = value;
        return *this;
    }

protected:
    InteractionFilter getNewFilter() const override {
        return InteractionFilter::uniform(INTERACTION_GROUP, INTERACTION_MASK);
    }
    bool recordFilterIsDefault() const override { return false; }

private:
    std::int32_t respawnPointId_ = 0;
};

using IMapItemShapeModel = MapItemShapeModel;
using IMapItemShapeModelImmutable = const MapItemShapeModel;

} // namespace mrv
