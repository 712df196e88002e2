#pragma once
// The achievements screen: one scrolling list of the player's achievements, claimable rewards first, then the
// locked ones from the most advanced, the hidden ones, and last the rewards already taken. A series shows its
// unlocked levels and its lowest locked one. A row shows the icon, name, progress, description and reward, and a
// claim button that is live only once the achievement is unlocked.

#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "platform/controls/LayoutGroup.hpp"

#include <vector>

namespace mrv {

class AppModel;
class List;
class ListCollection;
class TexturesNames;
class UserAchievementModel;

struct AchievementsScreenUIMessage {
    static constexpr MessageType CLAIM_PRIZE{"CLAIM_PRIZE"};
};

/// The list record of one achievement, with the row that shows it now (if any).
struct AchievementsListItemVo {
    std::shared_ptr<const UserAchievementModel> model;
    std::string name, desc;
    std::string getRewardLabel, gotRewardLabel;
    /// The row and its claim button while a row shows this record; rows are recycled, so these may go.
    std::weak_ptr<DisplayObject> displayObject;
    std::weak_ptr<DisplayObject> button;

    void dispose() { model.reset(); }
};

/// Whether `a` is listed above `b`: untaken rewards first, unlocked first, visible before hidden, then by progress.
bool achievementListedBefore(const AchievementsListItemVo& a, const AchievementsListItemVo& b);

class AchievementsScreenUI final : public AbstractLobbyScreenUIComponent {
public:
    AchievementsScreenUI();
    ~AchievementsScreenUI() override;
    void init() override;
    void dispose() override;
    AbstractLobbyScreenUIComponent& update() override;

    /// Rebuilds the records from the user's achievements, and the list from them.
    void updateList();
    int selectedAchievementId() const { return selectedAchievementId_; }
    /// The row of the first claimable achievement in the user's order, and its claim button; null when none or
    /// when no row shows it.
    std::shared_ptr<DisplayObject> unlockedAchievement() const;
    std::shared_ptr<DisplayObject> unlockedAchievementGetRewardButton() const;
    /// The displayed records, in list order.
    std::vector<std::shared_ptr<AchievementsListItemVo>> displayed() const;
    List& list() const { return *list_; }

protected:
    void localize() override;
    std::optional<std::string> getIconStyleName() const override { return std::nullopt; }
    void onStageResize() override;

private:
    void fillTexts(AchievementsListItemVo& record) const;
    const AchievementsListItemVo* firstClaimable() const;

    Autowired<const TexturesNames> texturesNames{this, orElse()};
    Autowired<const AppModel> appModel{this};

    std::shared_ptr<List> list_;
    std::shared_ptr<ListCollection> collection_;
    std::vector<std::shared_ptr<AchievementsListItemVo>> records_;
    int selectedAchievementId_ = 0;
    std::vector<Listener> listeners_;
};

using IAchievementsScreenUI = AchievementsScreenUI;

} // namespace mrv
