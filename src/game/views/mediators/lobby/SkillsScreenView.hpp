#pragma once
// The skills and artifacts screen's mediator: it shows the screen while the lobby is on it, owns the screen's
// confirmations, turns the player's choices into lobby messages and keeps the screen in step with the skills and
// artifacts. One point is spent per tap (at most 10 base points a skill); lowering a skill by one base point costs
// 500 coins after a confirmation; artifacts add 1 to 3 points on top and are bought and sold here.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class GameItemsSpecModel;
class LocaleModel;
class SkillsScreenUI;

struct SkillsScreenViewMessage {
    static constexpr MessageType INCREASE{"INCREASE"};
    static constexpr MessageType DECREASE{"DECREASE"};
    static constexpr MessageType SHOW_INFO{"SHOW_INFO"};
    static constexpr MessageType WEAPONS_CLICKED{"WEAPONS_CLICKED"};
    static constexpr MessageType ARMORS_CLICKED{"ARMORS_CLICKED"};
    static constexpr MessageType TITLE_BUTTON_CLICKED{"TITLE_BUTTON_CLICKED"};
    static constexpr MessageType SELL_ALERT_SHOWN{"SELL_ALERT_SHOWN"};
    static constexpr MessageType BUY_ALERT_SHOWN{"BUY_ALERT_SHOWN"};
    static constexpr MessageType RENT_ARTIFACT_CLICKED{"RENT_ARTIFACT_CLICKED"};
    static constexpr MessageType SELL_ARTIFACT_CLICKED{"SELL_ARTIFACT_CLICKED"};
};

/// The required-skill links of the weapons and clothes screens, which the skills screen answers by selecting
/// that skill. The screens that send them declare them under these names.
struct RequiredSkillViewMessage {
    static constexpr MessageType REQUIRED_ACCURACY_CLICKED{"REQUIRED_ACCURACY_CLICKED"};
    static constexpr MessageType REQUIRED_STRENGTH_CLICKED{"REQUIRED_STRENGTH_CLICKED"};
    static constexpr MessageType REQUIRED_EXPLOSIONS_CLICKED{"REQUIRED_EXPLOSIONS_CLICKED"};
    static constexpr MessageType REQUIRED_DEFENCE_CLICKED{"REQUIRED_DEFENCE_CLICKED"};
};

class SkillsScreenView final : public AbstractLobbyStateView {
public:
    /// The cap of a skill's base value and the price of lowering it by one point.
    static constexpr int MAX_BASE_VALUE = 10;
    static constexpr int DECREASE_PRICE_SILVER = 500;

    void show() override;
    void dispose() override;
    SkillsScreenUI& screen() const;
    /// True while the artifacts tab is open; the guided tour reads it.
    bool isArtifactsOpened() const;

    /// The confirmations answered: the player agreed to lower the skill, buy or sell the artifact.
    void decreaseConfirmed();
    void rentConfirmed();
    void sellConfirmed();

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
    void personalDataUpdated() override;

private:
    void increase();
    void decrease();
    void showInfo();
    void rentArtifact();
    void sellArtifact();
    void snackbarWeapons();
    void snackbarArmors();
    void weaponUnlocked();
    void armorUnlocked();
    void refresh();
    bool tourStepComplete(std::string_view step) const;
    std::string text(const std::string& key) const;

    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this, orElse()};
    Autowired<const LocaleModel> localeModel{this, orElse()};
    /// The artifact of the open buy or sell confirmation, kept from when it opened: a refresh under the
    /// popup moves the screen's selection.
    int pendingArtifactId_ = 0;
};

using ISkillsScreenView = SkillsScreenView;

} // namespace mrv
