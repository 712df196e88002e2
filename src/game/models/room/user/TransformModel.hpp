#pragma once
// Where a room user's body is and how it stands, as the room record gives it: read once when the body is made and
// put back to its defaults when the user joins or respawns. Movement in play goes to the body, never here.

#include "game/models/AppObjectModel.hpp"

#include <memory>

namespace mrv {

/// The object under a room-user record's "transform". Built without one it faces right (direction 1) with everything
/// else 0 or false; read from one, a missing key reads 0 or false like every record key, so no "direction" faces left.
class TransformVo final : public AbstractVo {
public:
    TransformVo() = default;
    explicit TransformVo(Json json);

    int direction() const { return direction_; }
    double aimAngle() const { return aimAngle_; }
    double x() const { return x_; }
    double y() const { return y_; }
    double vx() const { return vx_; }
    double vy() const { return vy_; }
    bool isClimbing() const { return isClimbing_; }
    bool isCrouching() const { return isCrouching_; }

private:
    int direction_ = 1;
    double aimAngle_ = 0, x_ = 0, y_ = 0, vx_ = 0, vy_ = 0;
    bool isClimbing_ = false, isCrouching_ = false;
};

class TransformModel final : public AppObjectModel {
public:
    explicit TransformModel(std::shared_ptr<const TransformVo> data);

    /// 0 faces left, any other value right.
    int direction() const { return direction_; }
    double armRotation() const { return armRotation_; }
    double x() const { return x_; }
    double y() const { return y_; }
    double vx() const { return vx_; }
    double vy() const { return vy_; }
    bool isClimbing() const { return isClimbing_; }
    bool isCrouching() const { return isCrouching_; }
    Json json() const;

    // The setters store and send nothing.
    TransformModel& setDirection(int value);
    TransformModel& setArmRotation(double value);
    TransformModel& setX(double value);
    TransformModel& setY(double value);
    TransformModel& setVx(double value);
    TransformModel& setVy(double value);
    TransformModel& setIsClimbing(bool value);
    TransformModel& setIsCrouching(bool value);

    void init() override;

private:
    std::shared_ptr<const TransformVo> data_;
    int direction_ = 1;
    double armRotation_ = 0, x_ = 0, y_ = 0, vx_ = 0, vy_ = 0;
    bool isClimbing_ = false, isCrouching_ = false;
};

using ITransformModel = TransformModel;
using ITransformModelImmutable = const TransformModel;

} // namespace mrv
