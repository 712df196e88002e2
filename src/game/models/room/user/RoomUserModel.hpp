#pragma once
// One participant of the current room (the local player, another human or a bot), composed of five component
// models: identity, skin, condition, stats and transform. Their change messages bubble through the user to the
// room, so a listener finds the user as the parent of the message's target.

#include "game/models/AppObjectModel.hpp"

#include <memory>

namespace mrv {

class IdentityModel;
class IdentityVo;
class SkinModel;
class SkinVo;
class ConditionModel;
class ConditionVo;
class StatsModel;
class StatsVo;
class TransformModel;
class TransformVo;

/// A room-user record: identity, skin, condition and stats keys side by side, the transform under "transform".
/// Built without JSON, every part is absent until a builder sets it (an absent part builds with its defaults).
class RoomUserVo final : public AbstractVo {
public:
    RoomUserVo() = default;
    explicit RoomUserVo(Json json);

    const std::shared_ptr<const IdentityVo>& identityData() const { return identityData_; }
    const std::shared_ptr<const SkinVo>& skinData() const { return skinData_; }
    const std::shared_ptr<const ConditionVo>& conditionData() const { return conditionData_; }
    const std::shared_ptr<const StatsVo>& statsData() const { return statsData_; }
    const std::shared_ptr<const TransformVo>& transformData() const { return transformData_; }

private:
    friend struct RoomUserVoBuilder;
    std::shared_ptr<const IdentityVo> identityData_;
    std::shared_ptr<const SkinVo> skinData_;
    std::shared_ptr<const ConditionVo> conditionData_;
    std::shared_ptr<const StatsVo> statsData_;
    std::shared_ptr<const TransformVo> transformData_;
};

struct RoomUserVoBuilder {
    std::shared_ptr<const IdentityVo> identityData;
    std::shared_ptr<const SkinVo> skinData;
    std::shared_ptr<const ConditionVo> conditionData;
    std::shared_ptr<const StatsVo> statsData;
    std::shared_ptr<const TransformVo> transformData;

    std::shared_ptr<const RoomUserVo> build() const;
};

class RoomUserModel final : public AppObjectModel {
public:
    explicit RoomUserModel(std::shared_ptr<const RoomUserVo> data);
    ~RoomUserModel() override;

    // Read-only side.
    const IdentityModel& identityModelImmutable() const { return *identity_; }
    const SkinModel& skinModelImmutable() const { return *skin_; }
    const ConditionModel& conditionModelImmutable() const { return *condition_; }
    /// The records themselves, for views that may outlive this record's place in the room.
    std::shared_ptr<const ConditionModel> conditionModelShared() const { return condition_; }
    std::shared_ptr<const IdentityModel> identityModelShared() const { return identity_; }
    const StatsModel& statsModelImmutable() const { return *stats_; }
    const TransformModel& transformModelImmutable() const { return *transform_; }
    bool delayedRespawn() const { return delayedRespawn_; }
    bool isFirstContestRespawn() const { return isFirstContestRespawn_; }
    /// A fresh record on every call; callers may add keys to it.
    Json json() const;

    // Writable side.
    IdentityModel& identityModel() { return *identity_; }
    ConditionModel& conditionModel() { return *condition_; }
    StatsModel& statsModel() { return *stats_; }
    TransformModel& transformModel() { return *transform_; }
    RoomUserModel& randomizeSkin();
    /// Condition and stats back to the round's start, no delayed respawn.
    RoomUserModel& reset();
    RoomUserModel& setDelayedRespawn(bool value);
    RoomUserModel& setIsFirstContestRespawn(bool value);

    void init() override;
    /// The components are the user's own: nothing from above reaches them.
    void dispatchMessageToChildren(Message&) override {}

private:
    std::shared_ptr<const RoomUserVo> data_;
    std::shared_ptr<IdentityModel> identity_;
    std::shared_ptr<SkinModel> skin_;
    std::shared_ptr<ConditionModel> condition_;
    std::shared_ptr<StatsModel> stats_;
    std::shared_ptr<TransformModel> transform_;
    bool delayedRespawn_ = false;
    bool isFirstContestRespawn_ = false;
};

using IRoomUserModel = RoomUserModel;
using IRoomUserModelImmutable = const RoomUserModel;

} // namespace mrv
