/*
 * Assembles the repair offer from three values that its owner passes in through chained setters.
 * The setters only store their values, except that setPrice() also restyles the button at once;
 * update() later writes the fee, the points and the icon into the controls. init() must come
 * before setPrice() and update(), which use the button it creates. Pressing the button dispatches
 * CONFIRM and repairs nothing here.
 */
#include "game/views/ui/popups/RepairUI.hpp"

#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"

namespace mrv {

std::shared_ptr<LayoutGroup> RepairUI::createContentGroup() { return centredColumn(10); }

void RepairUI::init() {
    AbstractPopupUI::init();
    setTitleIconStyleName(std::string("Clothes/Armor/repair-alert-icon.png"));
    icon_ = std::make_shared<LayoutGroup>();
    icon_->setTouchable(false);
    contentGroup->addChild(icon_);

    auto badge = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 5;
    row->crossAlign = Align::Center;
    badge->setLayout(row);
    auto shield = std::make_shared<LayoutGroup>();
    shield->setStyleName("Clothes/Armor/armor-black-icon.png");
    points_ = std::make_shared<Label>();
    points_->setStyleName(std::string(LabelStyleName::ARMOR_POINTS_UNSELECTED));
    badge->addChild(shield);
    badge->addChild(points_);
    auto centredRow = std::make_shared<LayoutGroup>();
    auto outer = std::make_shared<HorizontalLayout>();
    outer->gap = 10;
    outer->mainAlign = Align::Center;
    centredRow->setLayout(outer);
    centredRow->addChild(badge);
    contentGroup->addChild(centredRow);

    // The fee button reports first, then closes the popup like any bottom button.
    button_ = addButton([this] { dispatchMessage(RepairUIMessage::CONFIRM); }, std::nullopt,
                        ButtonStyleName::WITH_COIN_PRICE);
}

RepairUI& RepairUI::setMaxArmorPoints(int points) {
    maxArmorPoints_ = points;
    return *this;
}

// A balance equal to the price counts as enough: price 50 with balance 50 gives the normal style,
// with 49 the locked one. The balance is not kept, so a changed balance needs another call.
RepairUI& RepairUI::setPrice(int price, int balance) {
    price_ = price;
    button_->setStyleName(
        std::string(balance >= price ? ButtonStyleName::WITH_COIN_PRICE : ButtonStyleName::LOCKED_WITH_COIN_PRICE));
    return *this;
}

RepairUI& RepairUI::setArmorId(int armorId) {
    armorId_ = armorId;
    return *this;
}

void RepairUI::localize() { titleLabel->setText(text("alert_repair_title")); }

AbstractUIComponent& RepairUI::update() {
    AbstractPopupUI::update();
    // Zero means that no armour has been set yet; the labels and the icon then stay as they are.
    if (armorId_ == 0) return *this;
    button_->setLabel(std::to_string(price_));
    points_->setText(std::to_string(maxArmorPoints_));
    // The id completes the texture key, so armour 3 looks up CLOTHES_ARMOR_ARMOR_ICONS_ARMOR_3.
    std::optional<std::string> path =
        texturesNames ? texturesNames->get("CLOTHES_ARMOR_ARMOR_ICONS_ARMOR_" + std::to_string(armorId_))
                      : std::nullopt;
    if (path) icon_->setStyleName(*path);
    // Without a texture the icon is hidden and also taken out of the layout, so the column keeps
    // no gap for it. Setting both flags each time brings it back for a later armour that has one.
    icon_->setVisible(path.has_value());
    icon_->setIncludeInLayout(path.has_value());
    return *this;
}

} // namespace mrv
