#pragma once
// The panel of a mission round. The pause view, asked for during the round, names the mission, its goal and
// the progress so far with a replay button; the result view, once the round has finished, shows the stars or a
// cross, the rewards of the tier newly reached (or that the reward was gained before) or the progress of a
// failure, with buttons to the career, to replay and to the next mission. A prize the player already owned can
// be paid out at its sell prices.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <array>
#include <memory>
#include <vector>

namespace mrv {

class Button;
class Label;
class LayoutGroup;
class MissionCompleteVo;
class ProfileBusinessDataItemModel;
class ProfileMissionModel;
class ProfileModel;
class UserModel;
class WorldRoomModel;

struct MissionInfoUIMessage {
    static constexpr MessageType UPGRADE_CLICKED{"UPGRADE_CLICKED"};
    static constexpr MessageType REPLAY_CLICKED{"REPLAY_CLICKED"};
    static constexpr MessageType NEXT_CLICKED{"NEXT_CLICKED"};
    static constexpr MessageType EXIT_CLICKED{"EXIT_CLICKED"};
};

/// The profile's record of the item that the mission's latest tier raise granted: the first id set, in the
/// order weapon, armour, artifact, skin. None when no id is set or the profile lacks that item.
const ProfileBusinessDataItemModel* grantedProfileItem(const ProfileModel& profile, const ProfileMissionModel& mission);

class MissionInfoUI final : public AbstractGameUIComponent {
public:
    MissionInfoUI();
    ~MissionInfoUI() override;
    void init() override;
    void dispose() override;

    void showPause();
    void showComplete(bool convertItemToMoney = false);
    /// Records the network state; while the result view is wanted it is built again, with the conversion it had.
    void appOnline(bool online);
    AbstractUIComponent& hide() override;

    bool isShowingComplete() const { return isShowingComplete_; }
    const LayoutGroup& starsGroup() const { return *starsGroup_; }
    const LayoutGroup& star(int index) const { return *stars_.at(index); }
    const LayoutGroup& crossIcon() const { return *crossIcon_; }
    const Label& missionNameLabel() const { return *nameLabel_; }
    const Label& missionDescriptionLabel() const { return *descriptionLabel_; }
    const Label& missionCompleteOrFailedLabel() const { return *completeOrFailedLabel_; }
    const Label& rewardOrProgressLabel() const { return *rewardOrProgressLabel_; }
    const LayoutGroup& rewardAlreadyGainedGroup() const { return *rewardAlreadyGainedGroup_; }
    const LayoutGroup& rewardGroup() const { return *rewardGroup_; }
    const LayoutGroup& expGroup() const { return *expGroup_; }
    const LayoutGroup& coinsGroup() const { return *coinsGroup_; }
    const LayoutGroup& cashGroup() const { return *cashGroup_; }
    const Label& expLabel() const { return *expLabel_; }
    const Label& coinsLabel() const { return *coinsLabel_; }
    const Label& cashLabel() const { return *cashLabel_; }
    const Label& progressValueLabel() const { return *progressValueLabel_; }
    Button& upgradeButton() const { return *upgradeBtn_; }
    Button& replayButton() const { return *replayBtn_; }
    Button& nextButton() const { return *nextBtn_; }
    Button& exitButton() const { return *exitBtn_; }

protected:
    void localize() override;

private:
    std::string text(const std::string& key) const;
    std::string progressText() const;

    Autowired<const UserModel> userModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this};

    std::shared_ptr<const MissionCompleteVo> missionCompleteData_;
    bool online_ = false;
    bool isShowingComplete_ = false;
    bool convertItemToMoney_ = false;

    std::shared_ptr<LayoutGroup> starsGroup_, crossIcon_, rewardAlreadyGainedGroup_, rewardGroup_;
    std::array<std::shared_ptr<LayoutGroup>, 3> stars_;
    std::shared_ptr<LayoutGroup> expGroup_, coinsGroup_, cashGroup_, actionButtonsGroup_;
    std::shared_ptr<Label> nameLabel_, descriptionLabel_, completeOrFailedLabel_, rewardOrProgressLabel_;
    std::shared_ptr<Label> rewardAlreadyGainedLabel_, expLabel_, coinsLabel_, cashLabel_, progressValueLabel_;
    std::shared_ptr<Button> upgradeBtn_, replayBtn_, nextBtn_, exitBtn_;
    std::vector<Listener> listeners_;
};
using IMissionInfoUI = MissionInfoUI;

} // namespace mrv
