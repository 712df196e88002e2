#pragma once
// A joint of a physics container, made from its record: a pivot between two bodies, with angle limits
// when the record gives both, or a sprung slider between two anchors. It is connected once its container
// has found its two bodies; until then it holds no engine joint.

#include "game/models/base/AppModelBases.hpp"
#include "game/models/world/joint/JointDataVo.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class PhysicsBody;
class PhysicsJoint;

class JointModel : public AbstractAppObjectModelImmutable {
public:
    explicit JointModel(std::shared_ptr<const JointDataVo> data);
    ~JointModel() override;

    void init() override;

    const std::string& id() const { return id_; }
    double x() const { return x_; }
    double y() const { return y_; }
    /// The ids of the bodies to join, as the record lists them; empty when it lists none.
    const std::vector<std::string>& bodyToConnectIdList() const;
    /// A new joint model from the model factory with the same record.
    std::shared_ptr<JointModel> clone() const;

    // For the world's own classes.
    /// Builds the engine joint between the two bodies, whose positions fix the anchors in their frames.
    /// A body joined to itself, a record of another type, or one whose points are not numbers builds none.
    JointModel& connect(PhysicsBody& body1, PhysicsBody& body2);
    /// The engine joint (a pivot with or without limits, or a slider), null while unconnected.
    PhysicsJoint* physicsJoint() const { return joint_.get(); }
    bool hasAngleJoint() const { return limits_.has_value() && joint_ != nullptr; }
    /// Mirrors the angle limits: (min, max) becomes (-max, -min).
    JointModel& flipAngleLimits();
    std::optional<std::pair<double, double>> angleLimits() const { return limits_; }

    void disposeWithAllChildren() override;

private:
    std::shared_ptr<const JointDataVo> data_;
    std::string id_;
    double x_ = 0.0;
    double y_ = 0.0;
    std::optional<std::pair<double, double>> limits_;
    std::unique_ptr<PhysicsJoint> joint_;
};

using IJointModel = JointModel;
using IJointModelImmutable = const JointModel;

} // namespace mrv
