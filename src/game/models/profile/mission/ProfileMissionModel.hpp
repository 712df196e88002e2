#pragma once
// One single-player mission of a profile: the best reward tier reached, and what the latest improvement brought
// (money and experience of every newly reached tier, the item of the highest one).

#include "game/models/AppObjectModel.hpp"

#include <memory>

namespace mrv {

class MapSpecVo;
class MissionRewardType;
class MissionRewardVo;
class MissionSpecVo;
class ProfileMissionVo;

struct ProfileMissionModelMessage {
    static constexpr MessageType REWARD_RECEIVED_CHANGED{"REWARD_RECEIVED_CHANGED"};
};

class ProfileMissionModel final : public AppObjectModel {
public:
    explicit ProfileMissionModel(std::shared_ptr<const ProfileMissionVo> record);

    const std::shared_ptr<MissionSpecVo>& spec() const { return spec_; }
    const std::shared_ptr<MapSpecVo>& mapSpec() const { return mapSpec_; }
    const MissionRewardType& rewardReceived() const { return *rewardReceived_; }
    /// The reward of the stored tier; null at NONE.
    const MissionRewardVo* receivedRewardSpec() const;
    int latestSilverTotalReward() const { return latest_.silver; }
    int latestGoldTotalReward() const { return latest_.gold; }
    int latestExpTotalReward() const { return latest_.exp; }
    int latestWeaponIdReceived() const { return latest_.weaponId; }
    int latestSkinIdReceived() const { return latest_.skinId; }
    int latestArmorIdReceived() const { return latest_.armorId; }
    int latestArtifactIdReceived() const { return latest_.artifactId; }
    Json json() const;

    ProfileMissionModel& setSpec(std::shared_ptr<MissionSpecVo> spec);
    ProfileMissionModel& setMapSpec(std::shared_ptr<MapSpecVo> spec);
    /// Adds the rewards of the tiers above the stored one up to the new one, then stores the new tier.
    ProfileMissionModel& setRewardReceived(const MissionRewardType& tier);
    ProfileMissionModel& clearLatestRewards();

    void init() override;

private:
    struct Latest {
        int silver = 0, gold = 0, exp = 0, weaponId = 0, skinId = 0, armorId = 0, artifactId = 0;
    };
    const MissionRewardVo* rewardOf(const MissionRewardType& tier) const;

    std::shared_ptr<const ProfileMissionVo> record_;
    std::shared_ptr<MissionSpecVo> spec_;
    std::shared_ptr<MapSpecVo> mapSpec_;
    const MissionRewardType* rewardReceived_ = nullptr;
    Latest latest_;
};

using IProfileMissionModel = ProfileMissionModel;
using IProfileMissionModelImmutable = const ProfileMissionModel;

} // namespace mrv
