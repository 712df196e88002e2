#pragma once
// The mediator of the achievements screen: a claim becomes the reward request for that achievement, and every
// arrival of the personal data rebuilds the list, shown or not. The guided tour reads the first claimable row and
// its claim button through it.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class AchievementsScreenUI;
class DisplayObject;

struct AchievementsScreenViewMessage {
    static constexpr MessageType CLAIM_PRIZE{"CLAIM_PRIZE"};
};

class AchievementsScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    AchievementsScreenUI& screen() const;
    std::shared_ptr<DisplayObject> unlockedAchievement() const;
    std::shared_ptr<DisplayObject> unlockedAchievementGetRewardButton() const;
    /// The tour's name-to-getter table; an unknown name gives null.
    DisplayObject* componentById(std::string_view getterName) const override;

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
    void personalDataUpdated() override;
};

using IAchievementsScreenView = AchievementsScreenView;

} // namespace mrv
