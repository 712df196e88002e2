#include "game/views/mediators/lobby/AchievementsScreenView.hpp"

#include "game/views/ui/lobby/AchievementsScreenUI.hpp"
#include "platform/display/DisplayObject.hpp"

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
    // The rows are built for this visit before the screen reports itself shown: the tour reads its claim button
    // then, and a row of the previous build may by now display another achievement, elsewhere in the list.
    screen().updateList();
    AbstractLobbyStateView::show();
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

DisplayObject* AchievementsScreenView::componentById(std::string_view getterName) const {
    if (getterName == "unlockedAchievement") return unlockedAchievement().get();
    if (getterName == "unlockedAchievementGetRewardButton") return unlockedAchievementGetRewardButton().get();
    return nullptr;
}

} // namespace mrv
