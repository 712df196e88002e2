#pragma once
// The level's terrain: solid ground, one-way platforms and ladders, four border walls around the level
// and the sensors of the map items and flags. Its record places it at (0, 0), so its frame is the world's.

#include "game/models/world/body/BodyModel.hpp"
#include "game/models/world/shape/mapItem/MapItemShapeModel.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class GroundBodyModel : public BodyModel {
public:
    static constexpr std::int32_t INTERACTION_GROUP = 4;
    static constexpr std::int32_t INTERACTION_MASK = -8601;
    static constexpr std::int32_t LADDER_INTERACTION_GROUP = 8;
    static constexpr std::int32_t LADDER_INTERACTION_MASK = -16383;
    /// How far the border walls stand out from the terrain, and how thick they are.
    static constexpr double WALL_MARGIN = 50.0;
    static constexpr double WALL_THICKNESS = 20.0;

    GroundBodyModel(std::shared_ptr<const BodyDataVo> data, std::optional<std::vector<std::string>> disabledShapeIds);
    ~GroundBodyModel() override;

    void init() override;

    const std::vector<std::shared_ptr<const MapItemShapeModel>>& mapItemShapeObjectListImmutable() const {
        return mapItemsImmutable_;
    }
    /// The first sensor added for that point, or null.
    std::shared_ptr<const MapItemShapeModel> getMapItemShapeByPointId(std::int32_t pointId) const;
    std::shared_ptr<const MapItemShapeModel> blueFlagShape() const { return blueFlag_; }
    std::shared_ptr<const MapItemShapeModel> redFlagShape() const { return redFlag_; }

    GroundBodyModel& addMapItemShapeModel(const std::shared_ptr<MapItemShapeModel>& shape);
    GroundBodyModel& addBlueFlagShape(const std::shared_ptr<MapItemShapeModel>& shape);
    GroundBodyModel& addRedFlagShape(const std::shared_ptr<MapItemShapeModel>& shape);

    /// The walls as (left, top, width, height) in the ground's frame: left, top, right, bottom.
    const std::array<PhysicsRect, 4>& borderWalls() const { return wallBoxes_; }

    void disposeWithAllChildren() override;

protected:
    bool shapeObjectEnabled(const ShapeModel& shape) const override;
    MaterialVo getNewMaterial() const override { return MaterialVo::with(0, 100, 200, 1, 100); }
    InteractionFilter getNewFilter() const override {
        return InteractionFilter::uniform(INTERACTION_GROUP, INTERACTION_MASK);
    }

private:
    void addBorderWalls();

    std::optional<std::vector<std::string>> disabledShapeIds_;
    std::vector<std::shared_ptr<MapItemShapeModel>> mapItems_;
    std::vector<std::shared_ptr<const MapItemShapeModel>> mapItemsImmutable_;
    std::shared_ptr<MapItemShapeModel> blueFlag_;
    std::shared_ptr<MapItemShapeModel> redFlag_;
    std::array<PhysicsRect, 4> wallBoxes_{};
    std::vector<std::unique_ptr<PhysicsShape>> walls_;
};

using IGroundBodyModel = GroundBodyModel;
using IGroundBodyModelImmutable = const GroundBodyModel;

} // namespace mrv
