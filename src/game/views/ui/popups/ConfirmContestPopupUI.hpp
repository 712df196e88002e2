#pragma once
// The popup that confirms a contest, a room every player enters by paying a stake into its bank. Creating
// one, the player picks the stake from a fixed list with minus and plus and sees the reward it would bring;
// joining one, the popup shows the room's stake and bank. Either way it shows the game type and the map and
// only reports the confirmation: its owners send the request and hide it.

#include "game/views/ui/popups/AbstractPopupUI.hpp"

#include <array>

namespace mrv {

class AppModel;
class LobbyRoomVo;

struct ConfirmContestPopupUIMessage {
    static constexpr MessageType CONFIRM{"CONFIRM"};
};

class ConfirmContestPopupUI final : public AbstractPopupUI {
public:
    static constexpr std::array<int, 10> kSilverStakes{100, 250, 500, 750, 1000, 1250, 1500, 1750, 2000, 3000};
    static constexpr std::array<int, 10> kGoldStakes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    ConfirmContestPopupUI();
    ~ConfirmContestPopupUI() override;

    void init() override;
    void dispose() override;
    /// The base's show, then the texts and the values.
    ConfirmContestPopupUI& show() override;

    /// The room to join; shown at the next `show`.
    ConfirmContestPopupUI& setContestData(std::shared_ptr<const LobbyRoomVo> room);
    /// An owner that only ever joins (the chat's announcements) shows the join form also while a contest is being
    /// created.
    ConfirmContestPopupUI& setJoinOnly(bool joinOnly) {
        joinOnly_ = joinOnly;
        return *this;
    }
    int stakeSilver() const;
    int stakeGold() const;

    Button& minusButton() const { return *minus_; }
    Button& plusButton() const { return *plus_; }
    Button& actionButton() const { return *action_; }
    Label& stakeLabel() const { return *stake_; }
    Label& rewardLabel() const { return *reward_; }
    LayoutGroup& stakeIcon() const { return *stakeIcon_; }
    LayoutGroup& rewardIcon() const { return *rewardIcon_; }
    Label& gameTypeLabel() const { return *gameType_; }
    Label& mapLabel() const { return *map_; }

protected:
    void localize() override;
    std::shared_ptr<LayoutGroup> createContentGroup() override;

private:
    bool goldSelected() const;
    void refreshValues();
    void step(int by);

    Autowired<const AppModel> appModel{this};

    int index_ = 0;
    bool joinOnly_ = false;
    std::shared_ptr<const LobbyRoomVo> room_;
    std::shared_ptr<Label> stakeTitle_, rewardTitle_, modTitle_, mapTitle_;
    std::shared_ptr<Button> minus_, plus_, action_;
    std::shared_ptr<LayoutGroup> stakeBox_, stakeIcon_, rewardIcon_;
    std::shared_ptr<struct AnchorLayoutData> stakeBoxData_;
    std::shared_ptr<Label> stake_, reward_, gameType_, map_;
    std::vector<Listener> listeners_;
};

using IConfirmContestPopupUI = ConfirmContestPopupUI;

} // namespace mrv
