/*
 * Turns a joint record into an engine joint once two bodies are known. init() copies the place and
 * limits from the record, the container reads the ids and calls connect(), and connect() picks the
 * joint kind by the record's type. limits_ belongs to the model and not the engine joint, so
 * flipped limits carry over to a later connection.
 */
#include "game/models/world/joint/JointModel.hpp"

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsJoint.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>

namespace mrv {

JointModel::JointModel(std::shared_ptr<const JointDataVo> data)
    : data_(std::move(data)) {}

// Defined here because the header only declares PhysicsJoint, and destroying joint_ needs the full
// type.
JointModel::~JointModel() = default;

void JointModel::init() {
    AbstractAppObjectModelImmutable::init();
    id_ = data_->id();
    x_ = data_->x();
    y_ = data_->y();
    // One limit alone is ignored, and so are angles on a distance record.
    if (data_->isPivot() && data_->hasAngleLimits()) limits_ = std::pair(data_->minAngle(), data_->maxAngle());
}

const std::vector<std::string>& JointModel::bodyToConnectIdList() const {
    // A static empty list gives the returned reference something lasting to refer to.
    static const std::vector<std::string> none;
    return data_->bodyToConnectIdList() ? *data_->bodyToConnectIdList() : none;
}

// Shares the record, so flipped limits and the connection of this model are not carried over.
std::shared_ptr<JointModel> JointModel::clone() const {
    return modelFactory->getInstance(typeKey<IJointModel>(), {Value::of(data_)}).get<IJointModel>();
}

JointModel& JointModel::connect(PhysicsBody& body1, PhysicsBody& body2) {
    if (&body1 == &body2) {
        log("JointModel", "Joint '{}' lists one body twice and joins nothing", id_);
        return *this;
    }
    // The old joint goes before the record is checked, so a failed reconnection leaves none; a
    // repeated body returns earlier and keeps it.
    joint_.reset();
    if (data_->isPivot()) {
        if (!std::isfinite(x_) || !std::isfinite(y_)) {
            log("JointModel", "Joint '{}' has no pivot point and joins nothing", id_);
            return *this;
        }
        auto pivot = std::make_unique<RevoluteJoint>(body1, body2, PhysicsVec{x_, y_});
        pivot->setLimits(limits_);
        joint_ = std::move(pivot);
    } else if (data_->isDistance()) {
        const double values[] = {data_->anchorX_1(), data_->anchorY_1(), data_->anchorX_2(),
                                 data_->anchorY_2(), data_->jointMin(),  data_->jointMax()};
        // One absent value, read as NaN, is enough to refuse the slider.
        for (const double v : values) {
            if (!std::isfinite(v)) {
                log("JointModel", "Joint '{}' lacks an anchor or a range and joins nothing", id_);
                return *this;
            }
        }
        // The anchors are points beside the joined bodies' positions, fixed in their frames now.
        const PhysicsVec anchor1 = body1.worldPointToLocal({data_->anchorX_1(), data_->anchorY_1()});
        const PhysicsVec anchor2 = body2.worldPointToLocal({data_->anchorX_2(), data_->anchorY_2()});
        joint_ = std::make_unique<SliderJoint>(body1, body2, anchor1, anchor2, data_->jointMin(), data_->jointMax());
    }
    return *this;
}

JointModel& JointModel::flipAngleLimits() {
    if (!limits_) return *this;
    // Negating swaps the order, so the ends trade places to keep min below max: (-0.5, 1.2)
    // becomes (-1.2, 0.5).
    limits_ = std::pair(-limits_->second, -limits_->first);
    // The cast gives null for a slider or an unconnected joint, and then only the stored limits
    // change.
    if (auto* pivot = dynamic_cast<RevoluteJoint*>(joint_.get())) pivot->setLimits(limits_);
    return *this;
}

void JointModel::disposeWithAllChildren() {
    // The engine joint is released before the base tears the model down.
    joint_.reset();
    AbstractAppObjectModelImmutable::disposeWithAllChildren();
}

} // namespace mrv
