#pragma once
// The skills and artifacts screen's mediator: it shows the screen while the lobby is on it, owns the screen's
// confirmations, turns the player's choices into lobby messages and keeps the screen in step with the skills and
// artifacts. One point is spent per tap (at most 10 base points a skill); lowering a skill by one base point costs
// 500 coins after a confirmation; artifacts add 1 to 3 points on top and are bought and sold here.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class BuyUI;
class GameItemsSpecModel;
class LocaleModel;
class SellUI;
class SkillDecreaseInfoUI;
class SkillInfoUI;
class SkillsScreenUI;
class WizardModel;
class WizardStep;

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

    // The screen's confirmations, made once and reused.
    SkillInfoUI& skillInfoUI() const { return *skillInfoUI_; }
    SkillDecreaseInfoUI& skillDecreaseInfoUI() const { return *skillDecreaseInfoUI_; }
    SellUI& sellUI() const { return *sellUI_; }
    BuyUI& buyUI() const { return *buyUI_; }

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
    void decreaseConfirmed();
    void rentConfirmed();
    void sellConfirmed();
    bool tourStepComplete(const WizardStep& step) const;
    std::string text(const std::string& key) const;

    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this, orElse()};
    Autowired<const LocaleModel> localeModel{this, orElse()};
    Autowired<const WizardModel> wizardModel{this, orElse()};

    std::shared_ptr<SkillInfoUI> skillInfoUI_;
    std::shared_ptr<SkillDecreaseInfoUI> skillDecreaseInfoUI_;
    std::shared_ptr<SellUI> sellUI_;
    std::shared_ptr<BuyUI> buyUI_;
    /// The artifact of the open buy or sell confirmation, kept from when it opened: a refresh under the
    /// popup moves the screen's selection.
    int pendingArtifactId_ = 0;
};

using ISkillsScreenView = SkillsScreenView;

} // namespace mrv
