#pragma once
// The popup of a picked mission: which mission it is, its task, and what each of its three star tiers pays,
// with the tiers the player has already earned marked as gained. Its one button starts the mission. It
// keeps copies of what it shows, not the records: the profile is rebuilt whenever the player's data arrives.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

#include <array>

namespace mrv {

class MissionRewardVo;
class MissionType;
class ProfileMissionModel;
class ProfileModel;

struct MissionInfoPopupUIMessage {
    static constexpr MessageType START_MISSION{"START_MISSION"};
};

/// One star tier's box: experience, what the tier pays, its stars and the gained mark.
class RewardGroup final : public LayoutGroup {
public:
    RewardGroup();
    /// Fills the box for tier `tier` (1 to 3) from its reward and the player's profile.
    void set(const MissionRewardVo& reward, int tier, bool gained, const ProfileModel& profile);

    LayoutGroup& expGroup() const { return *expGroup_; }
    Label& expValue() const { return *expValue_; }
    LayoutGroup& rewardIcon() const { return *rewardIcon_; }
    Label& rewardValue() const { return *rewardValue_; }
    LayoutGroup& completeIcon() const { return *completeIcon_; }
    int starsShown() const;

private:
    std::shared_ptr<LayoutGroup> expGroup_, rewardIcon_, starsGroup_, completeIcon_;
    std::shared_ptr<Label> expValue_, rewardValue_;
    std::array<std::shared_ptr<LayoutGroup>, 3> stars_;
};

class MissionInfoPopupUI final : public AbstractPopupUI {
public:
    void init() override;
    /// Stores the mission and fills the three boxes; the texts follow at the next `show`.
    MissionInfoPopupUI& setData(const ProfileMissionModel& mission, const ProfileModel& profile);
    MissionInfoPopupUI& show() override;

    Label& descLabel() const { return *desc_; }
    RewardGroup& rewardItem(int tier) const { return *rewards_[static_cast<std::size_t>(tier - 1)]; }
    Button& startButton() const { return *start_; }

protected:
    void localize() override;
    std::shared_ptr<LayoutGroup> createContentGroup() override;

private:
    int mapId_ = 0;
    const MissionType* missionType_ = nullptr;
    std::shared_ptr<Label> desc_;
    std::array<std::shared_ptr<RewardGroup>, 3> rewards_;
    std::shared_ptr<Button> start_;
};

using IMissionInfoPopupUI = MissionInfoPopupUI;

} // namespace mrv
