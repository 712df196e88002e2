#pragma once
// One joint of the level physics files: a pivot at (x, y), with optional angle limits, or a sprung
// slider between two anchors; the bodies it joins are named by id.

#include "game/models/world/common/UnitDataVo.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace mrv {

class JointDataVo : public UnitDataVo {
public:
    static constexpr std::string_view PIVOT = "pivot";
    static constexpr std::string_view PIVOT_ANGLE = "pivot_angle";
    static constexpr std::string_view DISTANCE = "distance";

    explicit JointDataVo(Json json = Json::object());
    /// Read from a value of a shared object, which it shares.
    explicit JointDataVo(std::shared_ptr<const Json> json);

    const std::string& type() const { return type_; }
    bool isPivot() const { return type_ == PIVOT || type_ == PIVOT_ANGLE; }
    bool isDistance() const { return type_ == DISTANCE; }
    /// The ids of the bodies to join; none when the list is absent or empty.
    const std::optional<std::vector<std::string>>& bodyToConnectIdList() const { return bodies_; }
    double minAngle() const { return minAngle_; }
    double maxAngle() const { return maxAngle_; }
    /// Both limits are numbers.
    bool hasAngleLimits() const { return minAngle_ == minAngle_ && maxAngle_ == maxAngle_; }
    double anchorX_1() const { return anchorX1_; }
    double anchorY_1() const { return anchorY1_; }
    double anchorX_2() const { return anchorX2_; }
    double anchorY_2() const { return anchorY2_; }
    double jointMin() const { return jointMin_; }
    double jointMax() const { return jointMax_; }

private:
    void read();

    std::string type_;
    std::optional<std::vector<std::string>> bodies_;
    double minAngle_, maxAngle_;
    double anchorX1_, anchorY1_, anchorX2_, anchorY2_;
    double jointMin_, jointMax_;
};

} // namespace mrv
