/*
 * Splits one room-user record into five part records, wraps each in a live model and merges the
 * live values back into one record. The JSON constructor or the builder supplies the parts, init()
 * turns them into component models, and json() reads those models rather than the stored record.
 * The component pointers are null until init() has run, so json(), reset() and the reference
 * getters must come after it.
 */
#include "game/models/room/user/RoomUserModel.hpp"

#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/SkinModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/room/user/TransformModel.hpp"

namespace mrv {

RoomUserVo::RoomUserVo(Json json)
    : AbstractVo(std::move(json)) {
    // The parameter has already been moved into the base, so the parts read the stored copy;
    // `this->` is needed because the parameter hides the method of the same name.
    const Json& all = this->json();
    identityData_ = std::make_shared<const IdentityVo>(all);
    skinData_ = std::make_shared<const SkinVo>(all);
    conditionData_ = std::make_shared<const ConditionVo>(all);
    statsData_ = std::make_shared<const StatsVo>(all);
    const Json& transform = reader().at("transform");
    transformData_ =
        transform.is_object() ? std::make_shared<const TransformVo>(transform) : std::make_shared<const TransformVo>();
}

std::shared_ptr<const RoomUserVo> RoomUserVoBuilder::build() const {
    auto vo = std::make_shared<RoomUserVo>();
    vo->identityData_ = identityData;
    vo->skinData_ = skinData;
    vo->conditionData_ = conditionData;
    vo->statsData_ = statsData;
    vo->transformData_ = transformData;
    return vo;
}

RoomUserModel::RoomUserModel(std::shared_ptr<const RoomUserVo> data)
    : data_(data ? std::move(data) : std::make_shared<const RoomUserVo>()) {}

RoomUserModel::~RoomUserModel() = default;

void RoomUserModel::init() {
    AppObjectModel::init();
    identity_ = createModel<IdentityModel>(data_->identityData());
    skin_ = createModel<SkinModel>(data_->skinData());
    condition_ = createModel<ConditionModel>(data_->conditionData());
    stats_ = createModel<StatsModel>(data_->statsData());
    transform_ = createModel<TransformModel>(data_->transformData());
    addModel(identity_).addModel(skin_).addModel(condition_).addModel(stats_).addModel(transform_);
}

Json RoomUserModel::json() const {
    Json out = identity_->json();
    // Keys land beside identity's, so if two parts shared a name, the later one's value would win.
    for (const Json& part : {skin_->json(), condition_->json(), stats_->json()})
        for (const auto& [key, value] : part.items())
            out[key] = value;
    out["transform"] = transform_->json();
    return out;
}

RoomUserModel& RoomUserModel::randomizeSkin() {
    skin_->randomizeSkin();
    return *this;
}

RoomUserModel& RoomUserModel::reset() {
    // Identity, skin, transform and the first-contest-respawn flag keep their values.
    condition_->reset();
    stats_->reset();
    delayedRespawn_ = false;
    return *this;
}

RoomUserModel& RoomUserModel::setDelayedRespawn(bool value) {
    delayedRespawn_ = value;
    return *this;
}

RoomUserModel& RoomUserModel::setIsFirstContestRespawn(bool value) {
    isFirstContestRespawn_ = value;
    return *this;
}

} // namespace mrv
