#include "game/views/mediators/lobby/AchievementsScreenView.hpp"

#include "game/views/ui/lobby/AchievementsScreenUI.hpp"

namespace mrv {

std::shared_ptr<AbstractLobbyUIComponent> AchievementsScreenView::createUI() {
    return uiFactory->get<AchievementsScreenUI>();
}

AchievementsScreenUI& AchievementsScreenView::screen() const { return static_cast<AchievementsScreenUI&>(ui()); }

bool AchievementsScreenView::isOwnState(const AbstractState* state) const { return state == &LobbyState::ACHIEVEMENTS; }

void AchievementsScreenView::setUp() {
    screen().addMessageListener(AchievementsScreenUIMessage::CLAIM_PRIZE, [this](IMessage&) {
        clearMappingData()["id"] = screen().selectedAchievementId();
        notify(AchievementsScreenViewMessage::CLAIM_PRIZE, mappingData());
    });
}

void AchievementsScreenView::show() {
    AbstractLobbyStateView::show();
    screen().updateList();
}

void AchievementsScreenView::personalDataUpdated() {
    AbstractLobbyStateView::personalDataUpdated();
    screen().updateList();
}

std::shared_ptr<DisplayObject> AchievementsScreenView::unlockedAchievement() const {
    return screen().unlockedAchievement();
}

std::shared_ptr<DisplayObject> AchievementsScreenView::unlockedAchievementGetRewardButton() const {
    return screen().unlockedAchievementGetRewardButton();
}

} // namespace mrv
