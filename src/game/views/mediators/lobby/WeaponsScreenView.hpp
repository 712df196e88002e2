#pragma once
// The mediator of the weapons screen (lobby state WEAPONS): it turns the screen's touches into the lobby's
// weapon messages (buy, sell, equip, unequip, upgrade, the required-skill links), keeps the screen in step with
// the profile's weapon changes, and decides the tab, category and weapon the screen opens on. The sale and the
// required skills are confirmed in popups of its own; a confirmation acts on the weapon that was selected when
// its popup opened, whatever a refresh under the popup did to the screen's selection.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class DisplayObject;
class GameItemsSpecModel;
class SellUI;
class SkillsRequiredUI;
class WeaponsScreenUI;

struct WeaponsScreenViewMessage {
    static constexpr MessageType RENT_CLICKED{"RENT_CLICKED"};
    static constexpr MessageType SELL_CLICKED{"SELL_CLICKED"};
    static constexpr MessageType EQUIP_CLICKED{"EQUIP_CLICKED"};
    static constexpr MessageType UNEQUIP_CLICKED{"UNEQUIP_CLICKED"};
    static constexpr MessageType INCREASE_SKILL{"INCREASE_SKILL"};
    static constexpr MessageType WEAPON_SKILLS_INFO_SHOWN{"WEAPON_SKILLS_INFO_SHOWN"};
    static constexpr MessageType SELL_ALERT_SHOWN{"SELL_ALERT_SHOWN"};
    static constexpr MessageType TITLE_BUTTON_CLICKED{"TITLE_BUTTON_CLICKED"};
    static constexpr MessageType CATEGORY_BUTTON_CLICKED{"CATEGORY_BUTTON_CLICKED"};
    static constexpr MessageType LIST_ITEM_CLICKED{"LIST_ITEM_CLICKED"};
    static constexpr MessageType REQUIRED_ACCURACY_CLICKED{"REQUIRED_ACCURACY_CLICKED"};
    static constexpr MessageType REQUIRED_STRENGTH_CLICKED{"REQUIRED_STRENGTH_CLICKED"};
    static constexpr MessageType REQUIRED_EXPLOSIONS_CLICKED{"REQUIRED_EXPLOSIONS_CLICKED"};
};

class WeaponsScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    void dispose() override;
    WeaponsScreenUI& screen() const;
    /// The category bar, which the guided tour highlights ("weaponsScreenView.categoryGroup").
    DisplayObject* categoryGroup() const;
    DisplayObject* componentById(std::string_view getterName) const override;

    /// The sale popup's confirmation: the weapon that was selected when the popup opened is sold.
    void sellConfirmed();
    SellUI& sellPopup() const { return *sellUI_; }
    SkillsRequiredUI& skillsRequiredPopup() const { return *skillsRequiredUI_; }

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;

private:
    void operation(const MessageType& message, const char* operationType, bool priced);
    void upgrade(int skillId);
    void showSellPopup();
    void showSkillsRequiredPopup();
    void weaponAdded();
    void weaponRemoved();
    void weaponUnequipped();
    void weaponEquipped();
    void weaponLevelChanged();
    void upgradePointsChanged();
    void artifactsChanged();
    void skillsPopulated();

    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this, orElse()};
    std::shared_ptr<SkillsRequiredUI> skillsRequiredUI_;
    std::shared_ptr<SellUI> sellUI_;
    int pendingSaleId_ = 0;
};

using IWeaponsScreenView = WeaponsScreenView;

} // namespace mrv
