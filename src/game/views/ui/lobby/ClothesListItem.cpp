/*
 * Draws one skin or armour as a card and supplies the order and picture keys for such cards. A
 * record arrives through setItem, showRecord fills in texts, marks and visibility from it, and
 * applySelectionStyles then picks the styles that depend on selection and armour condition. A
 * change of selection repeats just that last step. Taps are routed by hitTest to one of two
 * buttons, whose events the card raises as its own, while a listener on the owning list tilts the
 * picture as the row scrolls.
 */
#include "game/views/ui/lobby/ClothesListItem.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/WeaponPanels.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/text/Utf8.hpp"

#include <algorithm>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <tuple>

namespace mrv {

namespace {

// The pointer is borrowed from the record's model, so it must not be kept beyond the record. It is
// null when the model has no spec or the record has no model; callers then count prices as 0.
const BusinessDataItemSpecVo* specOf(const ClothesListItemVo& vo) {
    if (vo.skinModel) return vo.skinModel->spec().get();
    if (vo.armorModel) return vo.armorModel->spec().get();
    return nullptr;
}

// Null when neither model is set, which showRecord treats as not owned and not equipped.
const ProfileBusinessDataItemModel* itemOf(const ClothesListItemVo& vo) {
    if (vo.skinModel) return vo.skinModel.get();
    return vo.armorModel.get();
}

} // namespace

// Armour without a spec counts as needing defence 0 and comes first. A skin and an armour compare
// as equal in both directions, so the order is meaningful within a list of one kind.
bool clothesCardBefore(const ClothesListItemVo& a, const ClothesListItemVo& b) {
    if (a.armorModel && b.armorModel) {
        const int da = a.armorModel->spec() ? a.armorModel->spec()->minDefenceSkill() : 0;
        const int db = b.armorModel->spec() ? b.armorModel->spec()->minDefenceSkill() : 0;
        return da < db;
    }
    if (!a.skinModel || !b.skinModel) return false;
    // The first element is the group: 0 for a coin price, 1 for the rest. A skin at 500 coins
    // gives (0, 500, 0), one with just a 4.99 pack (1, 0, 4.99), one with no price (1, 0,
    // infinity) and one at 20 cash without a pack (1, 20, infinity), and they sort in that order.
    // A skin with both coin and cash prices is ranked by coins alone.
    auto key = [](const ClothesListItemVo& v) {
        const BusinessDataItemSpecVo* s = specOf(v);
        const int silver = s ? s->silverPriceForever() : 0;
        const int gold = s ? s->goldPriceForever() : 0;
        if (silver > 0) return std::tuple<int, double, double>(0, silver, 0);
        return std::tuple<int, double, double>(1, gold,
                                               v.premiumPrice.value_or(std::numeric_limits<double>::infinity()));
    };
    return key(a) < key(b);
}

// Just the second name is upper-cased; the skin type's name enters the key as it is. With the
// names "Hat" and "red" the key is CLOTHES_CLOTHES_ICONS_Hat_RED_ICON.
std::optional<std::string> skinPicturePath(const ProfileSkinModel& skin, const TexturesNames* textures) {
    if (!textures || !skin.type() || !skin.skinType()) return std::nullopt;
    return textures->get("CLOTHES_CLOTHES_ICONS_" + std::string(skin.skinType()->name()) + "_" +
                         toUpperUtf8(skin.type()->name()) + "_ICON");
}

std::optional<std::string> armorPicturePath(int armorId, const TexturesNames* textures) {
    if (!textures) return std::nullopt;
    return textures->get("CLOTHES_ARMOR_ARMOR_ICONS_ARMOR_" + std::to_string(armorId));
}

// Children are added from back to front: the locked overlay covers picture and marks, and the two
// buttons come after it. The textures pointer is borrowed and may be null, in which case no
// picture path is found.
ClothesListItem::ClothesListItem(const TexturesNames* textures)
    : textures_(textures) {
    setLayout(std::make_shared<AnchorLayout>());
    setSize(WIDTH, HEIGHT);
    // The two backgrounds are layers of the card: the list styles and selects renderers in its own order.
    background_ = mrv::picture("Clothes/clothes-icon-bg-6-6-2x2.png");
    background_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(background_);
    selectedBackground_ = mrv::picture("Clothes/clothes-icon-bg-selected-48-48-2x2.png");
    selectedBackground_->setLayoutData(anchored(0, 0, 0, 0));
    selectedBackground_->setVisible(false);
    addChild(selectedBackground_);

    picture_ = mrv::picture();
    auto pictureData = std::make_shared<AnchorLayoutData>();
    pictureData->horizontalCenter = 0;
    pictureData->verticalCenter = -12;
    picture_->setLayoutData(pictureData);
    addChild(picture_);

    priceRow_ = row(4);
    auto priceData = anchored({}, {}, 8, {});
    priceData->horizontalCenter = 0;
    priceRow_->setLayoutData(priceData);
    priceIcon_ = mrv::picture("Weapons/coin-icon-x60.png");
    priceIcon_->setScale(0.5);
    priceLabel_ = std::make_shared<Label>();
    priceLabel_->setStyleName(std::string(LabelStyleName::CLOTHES_ITEM_PRICE));
    priceRow_->addChild(priceIcon_);
    priceRow_->addChild(priceLabel_);
    addChild(priceRow_);

    equipped_ = mrv::picture("Clothes/clothes-equipped-green-icon.png");
    addChild(equipped_);
    sale_ = mrv::picture("General/sale-square-48-icon.png");
    sale_->setLayoutData(anchored(4, 4, {}, {}));
    addChild(sale_);

    condition_ = std::make_shared<ProgressBar>();
    condition_->setMinimum(0);
    condition_->setMaximum(100);
    condition_->setStyleName(std::string(ProgressBarStyleName::ARMOR_CONDITION_GOOD));
    condition_->setTouchable(false);
    condition_->setLayoutData(anchored({}, 16, 34, 16));
    addChild(condition_);

    // Uses the same spot as the price row. The two never show together, since the price needs a
    // skin and the points need an armour.
    pointsRow_ = row(4);
    auto pointsData = anchored({}, {}, 8, {});
    pointsData->horizontalCenter = 0;
    pointsRow_->setLayoutData(pointsData);
    pointsIcon_ = mrv::picture("Clothes/Armor/armor-green-icon.png");
    pointsLabel_ = std::make_shared<Label>();
    pointsLabel_->setStyleName(std::string(LabelStyleName::ARMOR_POINTS_UNSELECTED));
    pointsRow_->addChild(pointsIcon_);
    pointsRow_->addChild(pointsLabel_);
    addChild(pointsRow_);

    lockedOverlay_ = mrv::picture(std::string(LayoutGroupStyleName::ITEM_SELECTED_NO_SKILLS));
    lockedOverlay_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(lockedOverlay_);

    button_ = std::make_shared<Button>();
    // A fully transparent skin: the button covers the whole card to take taps without hiding what
    // lies beneath.
    button_->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    button_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(button_);
    lockButton_ = std::make_shared<Button>();
    lockButton_->setStyleName(std::string(ButtonStyleName::LOCKED_ARMOR));
    auto lockData = anchored(36, {}, {}, {});
    lockData->horizontalCenter = 0;
    lockButton_->setLayoutData(lockData);
    addChild(lockButton_);

    buttons_ += button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); });
    buttons_ += lockButton_->on(events::Triggered, [this](Event&) {
        auto self = weak_from_this().lock(); // the list may rebuild on the tap
        // A tap on the lock also selects the card, but a card already selected is left alone, as a
        // second Triggered would toggle it off. Selection goes first, so whoever handles the lock
        // event finds the card selected. Holding self keeps the card alive for the second
        // dispatch.
        if (!itemSelected()) dispatch(events::Triggered);
        Event lock(LOCK_ICON_CLICKED, true);
        dispatch(lock);
    });
}

ClothesListItem::~ClothesListItem() = default;

// Replaces the search through the children, so labels, pictures and bars never take a touch. The
// lock is asked first, in its own coordinates: with the lock at (40, 36), a touch at (50, 50)
// becomes (10, 14). A miss falls through to the button that fills the card.
DisplayObject* ClothesListItem::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    // The lock lies over the card's own button; the card's tap never fires by itself.
    if (lockButton_->visible()) {
        const Point at{local.x - lockButton_->x(), local.y - lockButton_->y()};
        if (DisplayObject* hit = lockButton_->hitTest(at)) return hit;
    }
    return button_->hitTest(local);
}

void ClothesListItem::setItem(List* owner, int index, const std::any* data) {
    LayoutGroupListItemRenderer::setItem(owner, index, data);
    // Done before the data check, so a call with a null owner and no data still ends the old
    // subscription. An unchanged owner is skipped, which keeps the last scroll position when the
    // card is given another record.
    if (owner != owner_) followScrolling(owner);
    if (!data || !data->has_value()) return;
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, and a null record is refused as well.
    const auto* vo = std::any_cast<std::shared_ptr<ClothesListItemVo>>(data);
    if (!vo || !*vo) throw std::invalid_argument("invalid data type");
    record_ = *vo;
    showRecord();
}

void ClothesListItem::draw() {
    LayoutGroupListItemRenderer::draw();
    // The picture swings around a point a quarter down its height; the layout keeps its place whatever the pivot.
    const double px = picture_->actualWidth() / 2, py = picture_->actualHeight() / 4;
    // The size is known only after the first layout pass. An 80 by 100 picture gets the pivot (40,
    // 25), and the second pass puts it back in place around that pivot. With an unchanged size the
    // pass is not repeated.
    if (px != picture_->pivotX() || py != picture_->pivotY()) {
        picture_->setPivot(px, py);
        LayoutGroupListItemRenderer::draw();
    }
}

void ClothesListItem::setItemSelected(bool selected) {
    // The base class goes first, because applySelectionStyles reads itemSelected. Without a record
    // just the background changes; the styles follow when showRecord runs.
    LayoutGroupListItemRenderer::setItemSelected(selected);
    if (selectedBackground_) selectedBackground_->setVisible(selected);
    if (record_) applySelectionStyles();
}

// Needs a record. Visibility is set in both directions throughout, since the card may have shown
// another kind of item before.
void ClothesListItem::showRecord() {
    const ClothesListItemVo& vo = *record_;
    const BusinessDataItemSpecVo* spec = specOf(vo);
    const ProfileBusinessDataItemModel* item = itemOf(vo);
    const bool owned = item && item->isRented();
    const int silver = spec ? spec->silverPriceForever() : 0;
    const int gold = spec ? spec->goldPriceForever() : 0;
    const bool pack = vo.premiumPriceString.has_value();

    const bool price = vo.skinModel && !owned && (silver > 0 || gold > 0 || pack);
    priceRow_->setVisible(price);
    if (price) {
        // A pack's price text wins over coins, and coins win over cash.
        if (pack) {
            priceLabel_->setText(*vo.premiumPriceString);
        } else if (silver > 0) {
            priceLabel_->setText(std::to_string(silver));
            priceIcon_->setStyleName("Weapons/coin-icon-x60.png");
        } else {
            priceLabel_->setText(std::to_string(gold));
            priceIcon_->setStyleName("Weapons/cash-icon-x60.png");
        }
        // The icon stands for coins or cash, so a pack's text goes without it.
        place(*priceIcon_, !pack);
    }
    equipped_->setVisible(item && item->isEquipped());
    sale_->setVisible(!owned && spec && spec->discountPercent() > 0);
    lockedOverlay_->setVisible(vo.isLocked);
    // This visibility also decides in hitTest whether the lock can take a touch.
    lockButton_->setVisible(vo.isLocked);

    if (vo.skinModel) {
        // A key the table lacks leaves the picture bare: a re-used card never keeps the last record's picture.
        picture_->setStyleName(skinPicturePath(*vo.skinModel, textures_).value_or(std::string()));
        picture_->setVisible(true);
        condition_->setVisible(false);
        pointsRow_->setVisible(false);
    } else if (vo.armorModel) {
        auto path = armorPicturePath(vo.armorModel->id(), textures_);
        if (path) picture_->setStyleName(*path);
        picture_->setVisible(path.has_value());
        // Health is a fraction scaled to the bar's range: 0.45 becomes 45, and 1.2 is held at 100.
        // The value is kept in a field because a later change of selection needs it to choose the
        // colours again.
        conditionValue_ = std::clamp(vo.armorModel->currentHealth() * 100, 0.0, 100.0);
        condition_->setValue(conditionValue_);
        condition_->setVisible(owned);
        pointsLabel_->setText(std::to_string(vo.armorModel->currentArmorPoints()));
        pointsRow_->setVisible(true);
    }
    // Has to follow the update of conditionValue_, or the colours would belong to the previous
    // record.
    applySelectionStyles();
}

void ClothesListItem::applySelectionStyles() {
    const bool selected = itemSelected();
    priceLabel_->setStyleName(
        std::string(selected ? LabelStyleName::CLOTHES_ITEM_PRICE_SELECTED : LabelStyleName::CLOTHES_ITEM_PRICE));
    if (record_ && record_->armorModel) {
        std::string_view bar;
        std::string icon;
        // The limits belong to the lower band: 66 is average and 33 is bad. Selection turns the
        // bar and icon white in the good band alone, so the yellow and red warnings stay visible
        // on a selected card.
        if (conditionValue_ > 66) {
            bar = selected ? ProgressBarStyleName::ARMOR_CONDITION_WHITE : ProgressBarStyleName::ARMOR_CONDITION_GOOD;
            icon = selected ? "Clothes/Armor/armor-white-icon.png" : "Clothes/Armor/armor-green-icon.png";
        } else if (conditionValue_ > 33) {
            bar = ProgressBarStyleName::ARMOR_CONDITION_AVERAGE;
            icon = "Clothes/Armor/armor-yellow-icon.png";
        } else {
            bar = ProgressBarStyleName::ARMOR_CONDITION_BAD;
            icon = "Clothes/Armor/armor-red-icon.png";
        }
        condition_->setStyleName(std::string(bar));
        pointsIcon_->setStyleName(icon);
        pointsLabel_->setStyleName(
            std::string(selected ? LabelStyleName::ARMOR_POINTS_SELECTED : LabelStyleName::ARMOR_POINTS_UNSELECTED));
        equipped_->setStyleName(selected ? "Clothes/Armor/armor-equipped-white-icon.png"
                                         : "Clothes/Armor/armor-equipped-green-icon.png");
        equipped_->setLayoutData(anchored(6, 6, {}, {}));
    } else {
        equipped_->setStyleName(selected ? "Clothes/clothes-equipped-white-icon.png"
                                         : "Clothes/clothes-equipped-green-icon.png");
        // Placement is set with each styling because a re-used card can switch between armour's
        // corner and this spot at the bottom. The price row sits here too, but it is hidden once a
        // skin is owned.
        auto bottom = anchored({}, {}, 8, {});
        bottom->horizontalCenter = 0;
        equipped_->setLayoutData(bottom);
    }
}

// The previous subscription is dropped first, and a null owner ends there. Starting from the
// list's present position keeps the first scroll event from tilting the picture by the whole
// distance scrolled so far.
void ClothesListItem::followScrolling(List* owner) {
    owner_ = owner;
    scroll_ = {};
    if (!owner) return;
    lastScroll_ = owner->horizontalScrollPosition();
    scroll_ = owner->on(events::Scroll, [this](Event&) {
        if (!owner_) return;
        const double now = owner_->horizontalScrollPosition();
        // One degree for each unit moved since the last event: from 100 to 112 gives -12 degrees,
        // about -0.21 radians. The angle replaces the former one and does not add up, so faster
        // scrolling tilts the picture further.
        const double degrees = lastScroll_ - now;
        picture_->setRotation(degrees * std::numbers::pi / 180.0);
        lastScroll_ = now;
    });
}

} // namespace mrv
