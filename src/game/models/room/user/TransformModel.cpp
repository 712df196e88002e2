/*
 * Reads a body's placement from a record, keeps a working copy that the setters change, and writes
 * it back under the same keys. Numbers that are not finite are filtered while the record is
 * parsed, before init() copies the values into the model.
 */
#include "game/models/room/user/TransformModel.hpp"

#include <cmath>

namespace mrv {

namespace {
/// A present but unusable number (NaN, infinity) is as good as missing.
double real(const JsonReader& r, const char* key, double fallback) {
    const double v = r.num(key, fallback);
    // One NaN coordinate would spread into every sum it enters, so it is stopped here.
    return std::isfinite(v) ? v : fallback;
}
} // namespace

TransformVo::TransformVo(Json json)
    : AbstractVo(std::move(json)) {
    const JsonReader r = reader();
    // For a record holding just "x": 5, x becomes 5 and the direction 0, replacing the class
    // default of 1.
    direction_ = r.int32("direction");
    aimAngle_ = real(r, "armRotation", 0);
    x_ = real(r, "x", 0);
    y_ = real(r, "y", 0);
    vx_ = real(r, "vx", 0);
    vy_ = real(r, "vy", 0);
    isClimbing_ = r.boolean("climbing");
    isCrouching_ = r.boolean("crouching");
}

// A null record becomes a default one, so here the direction stays 1.
TransformModel::TransformModel(std::shared_ptr<const TransformVo> data)
    : data_(data ? std::move(data) : std::make_shared<const TransformVo>()) {}

void TransformModel::init() {
    AppObjectModel::init();
    // The setters change these copies, while the const record keeps its starting values.
    direction_ = data_->direction();
    armRotation_ = data_->aimAngle();
    x_ = data_->x();
    y_ = data_->y();
    vx_ = data_->vx();
    vy_ = data_->vy();
    isClimbing_ = data_->isClimbing();
    isCrouching_ = data_->isCrouching();
}

Json TransformModel::json() const {
    return Json{
        {"direction", direction_}, {"armRotation", armRotation_}, {"x", x_}, {"y", y_}, {"vx", vx_}, {"vy", vy_},
        {"climbing", isClimbing_}, {"crouching", isCrouching_}};
}

// Each setter returns the model, so calls can be chained, as in setX(1).setY(2).
TransformModel& TransformModel::setDirection(int value) {
    direction_ = value;
    return *this;
}
TransformModel& TransformModel::setArmRotation(double value) {
    armRotation_ = value;
    return *this;
}
TransformModel& TransformModel::setX(double value) {
    x_ = value;
    return *this;
}
TransformModel& TransformModel::setY(double value) {
    y_ = value;
    return *this;
}
TransformModel& TransformModel::setVx(double value) {
    vx_ = value;
    return *this;
}
TransformModel& TransformModel::setVy(double value) {
    vy_ = value;
    return *this;
}
TransformModel& TransformModel::setIsClimbing(bool value) {
    isClimbing_ = value;
    return *this;
}
TransformModel& TransformModel::setIsCrouching(bool value) {
    isCrouching_ = value;
    return *this;
}

} // namespace mrv
