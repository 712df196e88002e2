#pragma once
// The popup with which the clothes screen offers to repair the selected armour for coins: the armour's icon,
// its full armour points and a button carrying the fee, drawn as locked when the player's coins fall short
// (it stays pressable; the lobby's money check answers it).

#include "game/views/ui/popups/AbstractPopupUI.hpp"

namespace mrv {

class TexturesNames;

struct RepairUIMessage {
    static constexpr MessageType CONFIRM{"CONFIRM"};
};

class RepairUI final : public AbstractPopupUI {
public:
    void init() override;
    AbstractUIComponent& update() override;

    RepairUI& setMaxArmorPoints(int points);
    /// Stores the fee and styles the button at once by whether `balance` covers it.
    RepairUI& setPrice(int price, int balance);
    RepairUI& setArmorId(int armorId);

    Button& repairButton() const { return *button_; }
    LayoutGroup& armorIcon() const { return *icon_; }
    Label& pointsLabel() const { return *points_; }

protected:
    void localize() override;
    std::shared_ptr<LayoutGroup> createContentGroup() override;

private:
    Autowired<const TexturesNames> texturesNames{this, orElse()};
    int maxArmorPoints_ = 0;
    int price_ = 0;
    int armorId_ = 0;
    std::shared_ptr<LayoutGroup> icon_;
    std::shared_ptr<Label> points_;
    std::shared_ptr<Button> button_;
};

using IRepairUI = RepairUI;

} // namespace mrv
