/*
 * Builds one weapon tile once, in the constructor, and afterwards only changes texts, pictures and
 * visibility as records are put into it. setItem checks the type of the item and keeps the record,
 * then drawRecord copies its flags onto the parts and writes weak references to the tile, its
 * button and its highlight back into the record. Touches go to a button that covers the whole
 * tile, and the tile sends Triggered on only while it is not selected.
 */
#include "game/controlkit/weapons/WeaponListItemUI.hpp"

#include "game/enums/Weapon.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/Utf8.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// The texture path is passed as the group's style name, so changing a picture means changing the
// style and invalidating the group.
void setPicture(LayoutGroup& group, const std::string& texture) {
    group.setStyleName(texture);
    group.invalidate();
}

} // namespace

// For a weapon named "abc" the path without a table is "Weapons/Weapons_icons/w_abc.png"; with a
// table the key looked up is "WEAPONS_WEAPONS_ICONS_W_ABC". The table's keys are in upper case,
// hence the conversion.
std::optional<std::string> weaponIconPath(int weaponId, const TexturesNames* textures) {
    const Weapon* weapon = Weapon::fromId(weaponId);
    if (!weapon) return std::nullopt;
    const std::string name(weapon->name());
    if (!textures) return "Weapons/Weapons_icons/w_" + name + ".png";
    return textures->get("WEAPONS_WEAPONS_ICONS_W_" + toUpperUtf8(name));
}

std::span<const std::string_view> WeaponListItemUI::styleClasses() const {
    static constexpr std::string_view classes[] = {"WeaponListItemUI"};
    return classes;
}

WeaponListItemUI::WeaponListItemUI(const TexturesNames* textures)
    : textures_(textures) {
    setLayout(std::make_shared<AnchorLayout>());
    setSize(WIDTH, HEIGHT);
    setBackgroundSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    // The selected look is a picture control; it is also what the weapons screen cuts out of its strip.
    selectedSkin_ = std::make_shared<LayoutGroup>();
    static_cast<LayoutGroup&>(*selectedSkin_).setStyleName("General/gui-overlay-white-2-2-2x2.png");
    setSelectedBackgroundSkin(selectedSkin_);

    weaponIcon_ = picture();
    weaponIcon_->setScale(0.55);
    auto iconData = std::make_shared<AnchorLayoutData>();
    iconData->horizontalCenter = 0;
    iconData->verticalCenter = -10;
    weaponIcon_->setLayoutData(iconData);
    addChild(weaponIcon_);

    nameLabel_ = std::make_shared<Label>();
    nameLabel_->setStyleName(std::string(LabelStyleName::WEAPON_LIST_ITEM_NAME));
    // The arguments run top, right, bottom, left, and an empty one leaves that side free. Here the
    // name keeps 4 from both sides and from the bottom, and its height is its own.
    nameLabel_->setLayoutData(anchored({}, 4, 4, 4));
    nameLabel_->setTouchable(false);
    addChild(nameLabel_);

    statusIcon_ = picture();
    statusIcon_->setLayoutData(anchored({}, {}, 4, 4));
    statusIcon_->setVisible(false);
    addChild(statusIcon_);

    // Starts without a texture: drawRecord gives the strip its background together with its text
    // and icon.
    infoLabelGroup_ = picture();
    auto strip = std::make_shared<HorizontalLayout>();
    strip->gap = 3;
    strip->mainAlign = Align::Center;
    strip->crossAlign = Align::Center;
    infoLabelGroup_->setLayout(strip);
    infoLabelGroup_->setLayoutData(anchored(17, 4, {}, 4));
    infoIcon_ = picture();
    infoLabel_ = std::make_shared<Label>();
    infoLabel_->setStyleName(std::string(LabelStyleName::WEAPON_LIST_ITEM_INFO));
    infoLabelGroup_->addChild(infoIcon_);
    infoLabelGroup_->addChild(infoLabel_);
    infoLabelGroup_->setVisible(false);
    addChild(infoLabelGroup_);

    leftDelimiter_ = picture("General/equipment-divisor-0-2x2x2.png");
    leftDelimiter_->setLayoutData(anchored(0, {}, 0, 0));
    rightDelimiter_ = picture("General/equipment-divisor-0-2x2x2.png");
    rightDelimiter_->setLayoutData(anchored(0, 0, 0, {}));
    addChild(leftDelimiter_);
    addChild(rightDelimiter_);

    discountIcon_ = picture("General/sale-square-40-icon.png");
    auto saleData = anchored({}, 5, {}, {});
    saleData->bottom = 5;
    // Measures the bottom distance from the name label instead of the tile's edge, so the mark
    // stays 5 above the name when the name grows taller. The layout data holds a plain pointer, so
    // the label must stay alive as long as the mark uses it.
    saleData->bottomAnchor = nameLabel_.get();
    discountIcon_->setLayoutData(saleData);
    discountIcon_->setVisible(false);
    addChild(discountIcon_);

    button_ = std::make_shared<Button>();
    button_->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    button_->setLayoutData(anchored(0, 0, 0, 0));
    // Added last, so it lies above the other parts.
    addChild(button_);
    // Only a touch on an item that is not selected yet selects it and reports it.
    pressed_ = button_->on(events::Triggered, [this](Event&) {
        if (!itemSelected()) dispatch(events::Triggered);
    });
}

DisplayObject* WeaponListItemUI::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // The full-size button takes every touch, so the renderer's own tap never fires.
    return button_->hitTest(local);
}

void WeaponListItemUI::setItem(List* owner, int index, const std::any* data) {
    // The base class is told about the item first, even when it is empty. For an empty item
    // record_ then keeps the last record drawn.
    LayoutGroupListItemRenderer::setItem(owner, index, data);
    if (!data || !data->has_value()) return;
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly: a shared pointer to a const record is refused too.
    const auto* vo = std::any_cast<std::shared_ptr<WeaponListItemVo>>(data);
    if (!vo || !*vo) throw std::invalid_argument("invalid data type");
    record_ = *vo;
    drawRecord(*record_);
}

// Sets the visibility of each optional mark on every call, on or off, because the tile may have
// shown another weapon before.
void WeaponListItemUI::drawRecord(WeaponListItemVo& vo) {
    vo.backgroundSkin = selectedSkin_;
    nameLabel_->setText(vo.name);
    statusIcon_->setVisible(vo.isEquipped || vo.isLocked);
    // A weapon both equipped and locked gets the equipped mark, though its icon is still drawn at
    // half alpha below.
    if (vo.isEquipped)
        setPicture(*statusIcon_, "Profile/weapon-equipped-small.png");
    else if (vo.isLocked)
        setPicture(*statusIcon_, "Weapons/weapon-thumb-locked-icon.png");
    if (auto path = weaponIconPath(vo.id, textures_))
        setPicture(*weaponIcon_, *path);
    else
        logd("WeaponListItemUI", "Missing icon");
    weaponIcon_->setAlpha(vo.isLocked ? 0.5 : 1);
    leftDelimiter_->setVisible(vo.showLeftBorder);
    rightDelimiter_->setVisible(vo.showRightBorder);
    discountIcon_->setVisible(vo.hasDiscount && !vo.isRented);
    // An upgrade goes before newness: with both flags set the strip shows upgradeText. With
    // neither, the old text and pictures stay in place but the strip is hidden.
    if (vo.isUpgradeAvailable) {
        infoLabel_->setText(vo.upgradeText);
        setPicture(*infoLabelGroup_, "Weapons/weapon-thumb-updrade-bg-9-7-2x32.png");
        setPicture(*infoIcon_, "Weapons/weapon-upgrade-notify-icon.png");
    } else if (vo.isNew) {
        infoLabel_->setText(vo.newText);
        setPicture(*infoLabelGroup_, "Weapons/weapon-thumb-new-bg-9-7-2x32.png");
        setPicture(*infoIcon_, "Weapons/weapon-notify-new-icon.png");
    }
    infoLabelGroup_->setVisible(vo.isUpgradeAvailable || vo.isNew);
    // The references are weak, so a record does not keep its tile alive. If two tiles draw the
    // same record, it points to the one that drew last.
    vo.displayObject = weak_from_this();
    vo.button = button_;
}

} // namespace mrv
