#pragma once
// The round summary: what the round brought the local player (place, experience, coins and, in contests, cash)
// and the level with its experience bar. It turns every 3 s between an experience page and a money page; the
// money page may offer to double the round's coins by watching a video.

#include "game/views/ui/base/AbstractUIComponent.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

class Button;
class DelayedCall;
class Label;
class LayoutGroup;
class ProgressBar;
class TexturesNames;
class UserModel;
class WorldRoomModel;

struct SummaryUIMessage {
    static constexpr MessageType DOUBLE_REWARD{"DOUBLE_REWARD"};
};

class SummaryUI final : public AbstractGameUIComponent {
public:
    static constexpr int ROUND_EXP = 1;
    static constexpr int ROUND_MONEY = 2;
    static constexpr double PAGE_SECONDS = 3;

    SummaryUI();
    ~SummaryUI() override;
    void init() override;
    void dispose() override;
    AbstractUIComponent& update() override;
    AbstractUIComponent& show() override;
    AbstractUIComponent& hide() override;

    int currentRewardType() const { return currentRewardType_; }
    const Label& placeLabel() const { return *placeLabel_; }
    const Label& rewardTypeLabel() const { return *rewardTypeLabel_; }
    const Label& expLabel() const { return *expLabel_; }
    const Label& coinsLabel() const { return *coinsLabel_; }
    const Label& cashLabel() const { return *cashLabel_; }
    const Label& levelValueLabel() const { return *levelValueLabel_; }
    const Label& totalExpLabel() const { return *totalExpLabel_; }
    const LayoutGroup& levelGroup() const { return *levelGroup_; }
    const LayoutGroup& levelIcon() const { return *levelIcon_; }
    const ProgressBar& expBar() const { return *expBar_; }
    const ProgressBar& expDiffBar() const { return *expDiffBar_; }
    Button& doubleRewardButton() const { return *doubleRewardBtn_; }

protected:
    void localize() override;

private:
    void createPlaceGroup();
    void createRewardTypeLabel();
    void createRewardGroup();
    void createLevelGroup();
    /// Fills the page shown; false when the local player is no longer in the room.
    bool updateRewardType();
    void changeRoundRewardType();
    void startChangeRewardTypeDelay();
    std::string text(const std::string& key) const;

    Autowired<const UserModel> userModel{this};
    Autowired<const WorldRoomModel> worldRoomModel{this};
    Autowired<const TexturesNames> texturesNames{this, orElse()};

    int currentRewardType_ = ROUND_EXP;
    std::string roundExpText_, roundCoinsText_;
    std::shared_ptr<LayoutGroup> placeGroup_, rewardGroup_, levelGroup_, levelIcon_;
    std::shared_ptr<LayoutGroup> expIcon_, coinsIcon_, cashIcon_;
    std::shared_ptr<Label> placeLabel_, rewardTypeLabel_, expLabel_, coinsLabel_, cashLabel_;
    std::shared_ptr<Label> levelLabel_, levelValueLabel_, totalExpLabel_;
    std::shared_ptr<ProgressBar> expBar_, expDiffBar_;
    std::shared_ptr<Button> doubleRewardBtn_;
    std::unique_ptr<DelayedCall> roundTypeUpdateDelayedCall_;
    std::vector<Listener> listeners_;
};
using ISummaryUI = SummaryUI;

} // namespace mrv
