#pragma once
// The mediator of the clothes screen (lobby state CLOTHES): it turns the screen's touches into the lobby's
// clothes messages (buy, equip and unequip skins and armour, sell and repair armour, the required-defence
// link), keeps the screen in step with the profile's skin and armour changes, and opens it on the category and
// tab the state data asks for. A sale or a repair confirmed in its popup acts on the armour that was selected
// when the popup opened.

#include "game/views/mediators/lobby/AbstractLobbyStateView.hpp"

namespace mrv {

class ClothesScreenUI;
class ProfileArmorModel;
class RepairUI;
class SellUI;
class SkillsRequiredUI;

struct ClothesScreenViewMessage {
    static constexpr MessageType RENT_CLICKED{"RENT_CLICKED"};
    static constexpr MessageType EQUIP_SKIN_CLICKED{"EQUIP_SKIN_CLICKED"};
    static constexpr MessageType EQUIP_ARMOR_CLICKED{"EQUIP_ARMOR_CLICKED"};
    static constexpr MessageType UNEQUIP_ARMOR_CLICKED{"UNEQUIP_ARMOR_CLICKED"};
    static constexpr MessageType TITLE_BUTTON_CLICKED{"TITLE_BUTTON_CLICKED"};
    static constexpr MessageType CATEGORY_BUTTON_CLICKED{"CATEGORY_BUTTON_CLICKED"};
    static constexpr MessageType LIST_ITEM_CLICKED{"LIST_ITEM_CLICKED"};
    static constexpr MessageType NO_ITEMS_BUTTON_CLICKED{"NO_ITEMS_BUTTON_CLICKED"};
    static constexpr MessageType IS_SHOWN{"IS_SHOWN"};
    static constexpr MessageType REPAIR_CLICKED{"REPAIR_CLICKED"};
    static constexpr MessageType SELL_ARMOR_CLICKED{"SELL_ARMOR_CLICKED"};
    static constexpr MessageType REQUIRED_DEFENCE_CLICKED{"REQUIRED_DEFENCE_CLICKED"};
    static constexpr MessageType ARMOR_SKILLS_INFO_SHOWN{"ARMOR_SKILLS_INFO_SHOWN"};
    static constexpr MessageType SELL_ALERT_SHOWN{"SELL_ALERT_SHOWN"};
};

class ClothesScreenView final : public AbstractLobbyStateView {
public:
    void show() override;
    void dispose() override;
    ClothesScreenUI& screen() const;
    SellUI& sellPopup() const { return *sellUI_; }
    RepairUI& repairPopup() const { return *repairUI_; }
    SkillsRequiredUI& skillsRequiredPopup() const { return *skillsRequiredUI_; }

    /// The sale popup's confirmation.
    void sellConfirmed();
    /// The repair popup's confirmation: the fee is read again now.
    void repairConfirmed();
    /// The required-skills popup's defence entry.
    void defenceClicked();

protected:
    std::shared_ptr<AbstractLobbyUIComponent> createUI() override;
    bool isOwnState(const AbstractState* state) const override;
    void setUp() override;
    void personalDataUpdated() override;

private:
    const ProfileArmorModel* armorById(int id) const;
    void rent();
    void equip(bool unequip);
    void showSellPopup();
    void showRepairPopup();
    void showSkillsRequiredPopup();
    void skinEquipped();
    void armorChanged();

    std::shared_ptr<SkillsRequiredUI> skillsRequiredUI_;
    std::shared_ptr<SellUI> sellUI_;
    std::shared_ptr<RepairUI> repairUI_;
    int pendingArmorId_ = 0;
};

using IClothesScreenView = ClothesScreenView;

} // namespace mrv
