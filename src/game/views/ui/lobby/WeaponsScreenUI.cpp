/*
 * Builds the weapons screen and keeps its weapon row, two panels, category bar and tab icons in
 * step with the player's current profile. A tab or category change picks a category, refills the
 * row from the profile and selects an item; the list's Change event then stores that weapon's id
 * and redraws both panels. The selected tab, selectedCategory_ and selectedWeaponId_ are the
 * shared state the other methods work from. Weapons are looked up by id when needed, so no weapon
 * pointer is kept between calls. Touches on the panels leave as screen messages, and the profile
 * is read here but not changed.
 */
#include "game/views/ui/lobby/WeaponsScreenUI.hpp"

#include "core/common/EnumError.hpp"
#include "game/controlkit/weapons/WeaponListItemUI.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/WeaponPanels.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/ToggleButton.hpp"

namespace mrv {

namespace {

// The header covers 50 to 100 from the top. The panels start at 50 + 50 + 6 = 106 and end 78 + 6 =
// 84 above the bottom, clear of the row. On a stage 320 high they would run from 106 to 236.
constexpr double kHeaderTop = 50, kHeaderHeight = 50, kListHeight = 78, kPanelGap = 6;

} // namespace

WeaponsScreenUI::WeaponsScreenUI() = default;
WeaponsScreenUI::~WeaponsScreenUI() = default;

// Both tab buttons must exist before init selects the shop tab and before localize sets their
// labels, as those use the pointers unchecked.
void WeaponsScreenUI::createTitleGroupItems() {
    AbstractTitleLobbyScreenUIComponent::createTitleGroupItems();
    shopBtn_ = createTitleBtn();
    myWeaponsBtn_ = createTitleBtn();
    // Named for the test driver.
    shopBtn_->setName("weaponsScreen.shopTab");
    myWeaponsBtn_->setName("weaponsScreen.myWeaponsTab");
    titleButtonsGroup->addChild(shopBtn_);
    titleButtonsGroup->addChild(myWeaponsBtn_);
}

// The models must be set before this runs, because the panels and the item renderers take raw
// pointers to them here. It builds the controls and wires them, but puts no weapons in the row;
// that happens in updateWeaponList.
void WeaponsScreenUI::init() {
    AbstractTitleLobbyScreenUIComponent::init();
    LayoutGroup& canvas = layoutGroup();
    canvas.setSizeToStage(true);
    titleIcon->setVisible(false);
    titleLabel->setVisible(false);
    // Each tab has its own icon object, since both tabs can show a notification at the same time.
    // The shop's picture is swapped by updateNotifications, while the other one stays as it is.
    shopNotificationIcon_ = picture("Profile/discount.png");
    invNotificationIcon_ = picture("Profile/notification-up-40.png");

    // The header under the top bar: the category bar on the shop tab, the inventory line on the other.
    inventoryInfoGroup_ = std::make_shared<LayoutGroup>();
    inventoryInfoGroup_->setStyleName(std::string(LayoutGroupStyleName::GUI_SCREEN_SUB_HEADER));
    auto info = std::make_shared<HorizontalLayout>();
    info->gap = 8;
    info->mainAlign = Align::Center;
    info->crossAlign = Align::Center;
    inventoryInfoGroup_->setLayout(info);
    // The arguments of anchored go top, right, bottom, left, and an empty one leaves that side
    // free. This group and the category bar take the same strip; updateWeaponList shows one of
    // them according to the tab.
    inventoryInfoGroup_->setLayoutData(anchored(kHeaderTop, 0, {}, 0));
    inventoryInfoGroup_->setExplicitHeight(kHeaderHeight);
    inventoryInfoGroup_->addChild(picture("Weapons/info-circle-icon.png"));
    earnLabel_ = label(LabelStyleName::WEAPON_INVENTORY_INFO);
    inventoryInfoGroup_->addChild(earnLabel_);
    inventoryInfoGroup_->setVisible(false);

    categoryGroup_ = std::make_shared<LayoutGroup>();
    categoryGroup_->setStyleName(std::string(LayoutGroupStyleName::GUI_SCREEN_SUB_HEADER));
    auto bar = std::make_shared<HorizontalLayout>();
    bar->distribute = true;
    bar->crossAlign = Align::Center;
    categoryGroup_->setLayout(bar);
    categoryGroup_->setLayoutData(anchored(kHeaderTop, 0, {}, 0));
    categoryGroup_->setExplicitHeight(kHeaderHeight);
    // The position in categories_ is also the position in CATEGORY_NAMES, and it stands for the
    // category everywhere in this class. The two arrays must therefore keep the same order and
    // length.
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        Category& c = categories_[i];
        c.cell = std::make_shared<LayoutGroup>();
        c.cell->setLayout(std::make_shared<AnchorLayout>());
        c.cell->setExplicitHeight(kHeaderHeight);
        c.button = std::make_shared<ToggleButton>();
        c.button->setStyleName(std::string(CATEGORY_NAMES[i]));
        // The press does not toggle the button. Selection is set by selectCategory, so touching
        // the category already open cannot leave the bar with nothing selected.
        c.button->setToggle(false);
        auto centre = std::make_shared<AnchorLayoutData>();
        centre->horizontalCenter = 0;
        centre->verticalCenter = 0;
        c.button->setLayoutData(centre);
        c.underline = picture("Weapons/weapon-cat-selected-8-0-2x10.png");
        c.underline->setLayoutData(anchored({}, 0, 0, 0));
        c.underline->setVisible(i == 0);
        c.badge = picture("Profile/notification-up-40.png");
        auto badgeData = anchored(2, {}, {}, {});
        badgeData->horizontalCenter = 26;
        c.badge->setLayoutData(badgeData);
        c.badge->setVisible(false);
        c.cell->addChild(c.button);
        c.cell->addChild(c.underline);
        c.cell->addChild(c.badge);
        categoryGroup_->addChild(c.cell);
        // The index is captured by value because the loop variable is gone by the time the button
        // is touched.
        listeners_ += c.button->on(events::Triggered, [this, i](Event&) { categoryClicked(int(i)); });
    }

    weaponListBackground_ = picture("General/gui-overlay-dark-2-2-2x2.png");
    weaponListBackground_->setLayoutData(anchored({}, 0, 0, 0));
    weaponListBackground_->setExplicitHeight(kListHeight);
    weaponInfoGroupBackground_ = picture("General/gui-overlay-white-2-2-2x2.png");
    weaponInfoGroupBackground_->setLayoutData(anchored(kHeaderTop + kHeaderHeight, 0, kListHeight, 0));

    // The pointers are handed over once. If userModel, texturesNames or localeModel were replaced
    // later, the panels would go on using the old objects, so these must outlive the panels.
    selectedInfo_ = std::make_shared<WeaponSelectedInfoGroup>(userModel.get(), texturesNames.get());
    auto rightData = anchored(kHeaderTop + kHeaderHeight + kPanelGap, 0, kListHeight + kPanelGap, {});
    // Each panel takes 45 percent of the width, one held to the right edge and one to the left,
    // which leaves 10 percent free between them.
    rightData->percentWidth = 45;
    selectedInfo_->setLayoutData(rightData);
    spec_ = std::make_shared<WeaponSpecGroup>(userModel.get(), texturesNames.get());
    auto leftData = anchored(kHeaderTop + kHeaderHeight + kPanelGap, {}, kListHeight + kPanelGap, 0);
    leftData->percentWidth = 45;
    spec_->setLayoutData(leftData);
    selectedInfo_->setLocaleModel(localeModel.get());
    spec_->setLocaleModel(localeModel.get());

    // One collection serves the list for the screen's whole life. updateWeaponList empties and
    // refills it rather than replacing it, so the list needs its provider set just once.
    listDataProvider_ = std::make_shared<ListCollection>();
    list_ = std::make_shared<List>();
    auto row = std::make_shared<HorizontalLayout>();
    row->mainAlign = Align::Center;
    row->crossAlign = Align::Center;
    list_->setLayout(row);
    // A row: it scrolls sideways, under a drag as under the wheel.
    list_->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    list_->setVerticalScrollPolicy(ScrollPolicy::Off);
    list_->setCenterShortContent(true);
    // A row of a few dozen weapons at most, centred: every item has its renderer.
    list_->setVirtualLayout(false);
    const TexturesNames* textures = texturesNames.get();
    // The factory captures the texture table and not the screen, so a renderer does not depend on
    // this object.
    list_->setItemRendererFactory([textures] { return std::make_shared<WeaponListItemUI>(textures); });
    list_->setDataProvider(listDataProvider_);
    list_->setLayoutData(anchored({}, 0, 0, 0));
    list_->setExplicitHeight(kListHeight);

    noShopWeaponsGroup_ = std::make_shared<LayoutGroup>();
    auto notice = std::make_shared<VerticalLayout>();
    notice->gap = 8;
    notice->crossAlign = Align::Center;
    noShopWeaponsGroup_->setLayout(notice);
    auto noticeData = std::make_shared<AnchorLayoutData>();
    noticeData->horizontalCenter = 0;
    noticeData->verticalCenter = 0;
    noShopWeaponsGroup_->setLayoutData(noticeData);
    noShopTitle_ = label(LabelStyleName::WEAPON_LIST_NO_SHOP_ITEMS_TITLE);
    noShopText_ = label(LabelStyleName::WEAPON_LIST_NO_SHOP_ITEMS_TEXT);
    noShopWeaponsGroup_->addChild(noShopTitle_);
    noShopWeaponsGroup_->addChild(picture("Weapons/all-weapons-bought-icon.png"));
    noShopWeaponsGroup_->addChild(noShopText_);
    noShopWeaponsGroup_->setVisible(false);
    noShopWeaponsFooterLabel_ = label(LabelStyleName::WEAPON_LIST_NO_SHOP_ITEMS_FOOTER);
    auto footerData = anchored({}, {}, 12, {});
    footerData->horizontalCenter = 0;
    noShopWeaponsFooterLabel_->setLayoutData(footerData);
    noShopWeaponsFooterLabel_->setVisible(false);

    // Back to front: the backdrops, the panels, the row, the notice, then the header over them.
    for (const std::shared_ptr<Control>& child :
         {std::static_pointer_cast<Control>(weaponListBackground_),
          std::static_pointer_cast<Control>(weaponInfoGroupBackground_),
          std::static_pointer_cast<Control>(selectedInfo_), std::static_pointer_cast<Control>(spec_),
          std::static_pointer_cast<Control>(list_), std::static_pointer_cast<Control>(noShopWeaponsGroup_),
          std::static_pointer_cast<Control>(noShopWeaponsFooterLabel_),
          std::static_pointer_cast<Control>(inventoryInfoGroup_), std::static_pointer_cast<Control>(categoryGroup_)})
        canvas.addChild(child);
    // The top bar stays in front of the content.
    if (topGroup) canvas.setChildIndex(topGroup.get(), canvas.numChildren() - 1);

    // This is how a selection reaches the panels, whether the player or setSelectedIndex made it.
    // ItemTriggered is a separate event that only reports the touch as a message.
    listeners_ += list_->on(events::Change, [this](Event&) { selectionChanged(); });
    listeners_ += list_->on(events::ItemTriggered,
                            [this](Event&) { dispatchMessage(WeaponsScreenUIMessage::LIST_ITEM_CLICKED); });
    // The inner function holds the message by reference, so each message passed here must outlive
    // its listener. The named WeaponsScreenUIMessage constants are passed directly, with no
    // temporary made for the call.
    auto relay = [this](DisplayObject& from, std::string_view event, const MessageType& message) {
        listeners_ += from.on(event, [this, &message](Event&) { dispatchMessage(message); });
    };
    relay(*selectedInfo_, WeaponSelectedInfoGroup::BUY, WeaponsScreenUIMessage::RENT_CLICKED);
    relay(*selectedInfo_, WeaponSelectedInfoGroup::SELL, WeaponsScreenUIMessage::SELL_CLICKED);
    relay(*selectedInfo_, WeaponSelectedInfoGroup::EQUIP, WeaponsScreenUIMessage::EQUIP_CLICKED);
    relay(*selectedInfo_, WeaponSelectedInfoGroup::UNEQUIP, WeaponsScreenUIMessage::UNEQUIP_CLICKED);
    relay(*selectedInfo_, WeaponSelectedInfoGroup::SHOW_REQUIRED_SKILLS, WeaponsScreenUIMessage::SHOW_SKILLS_REQUIRED);
    relay(*spec_, WeaponSpecGroup::INCREASE_DAMAGE, WeaponsScreenUIMessage::INCREASE_DAMAGE);
    relay(*spec_, WeaponSpecGroup::INCREASE_SPREAD, WeaponsScreenUIMessage::INCREASE_SPREAD);
    relay(*spec_, WeaponSpecGroup::INCREASE_SHOT_INTERVAL, WeaponsScreenUIMessage::INCREASE_SHOT_INTERVAL);
    relay(*spec_, WeaponSpecGroup::INCREASE_CAPACITY, WeaponsScreenUIMessage::INCREASE_CAPACITY);

    // The order matters: selectTab resets the category to -1, so the first category has to be
    // selected after it. The row is still empty at this point.
    selectTab(*shopBtn_);
    selectCategory(0);
    list_->setSelectedIndex(0);
}

// The listeners go first because their functions use this screen, and no event should reach it
// while the base class tears down. The panel is checked for null so that disposing also works when
// init has not run.
void WeaponsScreenUI::dispose() {
    listeners_.clear();
    if (selectedInfo_) selectedInfo_->stopAllTimers();
    AbstractTitleLobbyScreenUIComponent::dispose();
}

// Gives null without a user model, and callers treat a null profile as nothing to show.
const ProfileModel* WeaponsScreenUI::profile() const {
    return userModel ? userModel->currentProfileImmutable() : nullptr;
}

// An unknown category name makes fromName throw, which is turned into null here so that one bad
// name does not stop the whole bar from updating. The index itself is not checked and must be a
// valid position in CATEGORY_NAMES.
const WeaponCategory* WeaponsScreenUI::categoryAt(int index) const {
    try {
        return &WeaponCategory::fromName(CATEGORY_NAMES[std::size_t(index)]);
    } catch (const EnumError&) {
        return nullptr;
    }
}

// A missing profile or a weapon without a spec counts as not allowed, so such a weapon is shown as
// locked.
bool WeaponsScreenUI::skillsAllow(const ProfileWeaponModel& weapon) const {
    const ProfileModel* p = profile();
    return p && weapon.spec() && p->skillsAllowToUseWeapon(*weapon.spec());
}

WeaponsScreenUI& WeaponsScreenUI::update() {
    AbstractTitleLobbyScreenUIComponent::update();
    // The position is taken before updateWeaponList empties the row, because that method uses it
    // to return to the same place on the my-weapons tab.
    selectedWeaponsIndex_ = list_->selectedIndex();
    if (profile()) {
        updateWeaponList();
        // The panels are redrawn explicitly, since a weapon's points or price may have changed
        // while the selected position stayed the same. Category badges are left alone here;
        // updateCategories refreshes them.
        updateSelectedWeapon();
    }
    updateNotifications();
    return *this;
}

AbstractUIComponent& WeaponsScreenUI::hide() {
    AbstractTitleLobbyScreenUIComponent::hide();
    // A running discount timer has no use on a hidden screen, so it is stopped here as it is in
    // dispose.
    if (selectedInfo_) selectedInfo_->stopAllTimers();
    return *this;
}

void WeaponsScreenUI::localize() {
    shopBtn_->setLabel(localeModel ? localeModel->get("weapons_screen_shop_btn") : std::string());
    myWeaponsBtn_->setLabel(localeModel ? localeModel->get("weapons_screen_my_weapons_btn") : std::string());
    earnLabel_->setText(text("weapon_screen_earn_kills_label"));
    noShopTitle_->setText(text("weapons_screen_no_shop_items_title"));
    noShopText_->setText(text("weapons_screen_no_shop_items_text"));
    noShopWeaponsFooterLabel_->setText(text("weapons_screen_no_shop_items_footer"));
    // The padding is checked again after the labels are set. The same call follows a tab change
    // and an icon change, so any new code that alters a title button should end with it too.
    validateTitleButtonPadding(*shopBtn_);
    validateTitleButtonPadding(*myWeaponsBtn_);
}

// Id 0 means that nothing is selected. The result can also be null for a real id, when the current
// profile no longer has that weapon.
const ProfileWeaponModel* WeaponsScreenUI::selectedWeapon() const {
    const ProfileModel* p = profile();
    return p && selectedWeaponId_ != 0 ? p->getWeaponByIdImmutable(selectedWeaponId_) : nullptr;
}

// Searches only the row as it is now filled. A weapon that belongs to another tab or category is
// not found and the selection stays, so the right tab and category have to be opened first.
void WeaponsScreenUI::setSelectedWeapon(const ProfileWeaponModel* weapon) {
    if (!weapon) return;
    const int id = weapon->id();
    const int index = listDataProvider_->find([id](const std::any& item) {
        // The pointer form of any_cast gives null for an item of another type instead of throwing,
        // so such an item is just skipped.
        const auto* vo = std::any_cast<std::shared_ptr<WeaponListItemVo>>(&item);
        return vo && *vo && (*vo)->id == id;
    });
    if (index >= 0) list_->setSelectedIndex(index);
}

// Null covers a position the collection does not have as well as an item of another type, so
// callers can pass the list's selected index without checking it.
std::shared_ptr<WeaponListItemVo> WeaponsScreenUI::itemAt(int index) const {
    const std::any* item = listDataProvider_->itemAt(index);
    if (!item) return nullptr;
    const auto* vo = std::any_cast<std::shared_ptr<WeaponListItemVo>>(item);
    return vo ? *vo : nullptr;
}

int WeaponsScreenUI::itemCount() const { return listDataProvider_->length(); }

// Changes just the buttons and the stored category. The row still holds the old tab's weapons
// until the caller runs updateCategories.
void WeaponsScreenUI::selectTab(ToggleButton& tab) {
    selectTitleButton(tab);
    // A new tab starts without a category; `updateCategories` picks the first enabled one.
    for (auto& c : categories_) {
        c.button->setSelected(false);
        c.underline->setVisible(false);
    }
    selectedCategory_ = -1;
    validateTitleButtonPadding(*shopBtn_);
    validateTitleButtonPadding(*myWeaponsBtn_);
}

void WeaponsScreenUI::titleBtnClicked(ToggleButton& tab) {
    selectTab(tab);
    updateCategories();
    // The message goes out last, so whoever receives it finds the new tab, category and row
    // already in place. Opening a tab through openMyWeaponsTab or openShopTab does the same work
    // without reporting a click.
    dispatchMessage(WeaponsScreenUIMessage::TITLE_BUTTON_CLICKED);
}

void WeaponsScreenUI::openMyWeaponsTab() {
    selectTab(*myWeaponsBtn_);
    updateCategories();
}

void WeaponsScreenUI::openShopTab() {
    selectTab(*shopBtn_);
    updateCategories();
}

// Updates the bar but not the row, so callers that need the new weapons follow it with
// updateWeaponList. The all-bought badge has one picture for a selected category and one for the
// rest, so it has to change with the selection; the other badges look the same either way.
void WeaponsScreenUI::selectCategory(int index) {
    selectedCategory_ = index;
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        Category& c = categories_[i];
        const bool selected = int(i) == index;
        c.button->setSelected(selected);
        c.underline->setVisible(selected);
        if (c.allBought)
            c.badge->setStyleName(selected ? "Weapons/weapons-cat-bought-selected-icon.png"
                                           : "Weapons/weapons-cat-bought-icon.png");
    }
}

void WeaponsScreenUI::categoryClicked(int index) {
    if (!categories_[std::size_t(index)].button->enabled()) return;
    selectCategory(index);
    updateWeaponList();
    dispatchMessage(WeaponsScreenUIMessage::CATEGORY_BUTTON_CLICKED);
}

// Starts at the named category and takes the first enabled one from there to the right. If the
// name stands at position 2 and positions 2 and 3 are disabled, position 4 opens. With none
// enabled from there on, or an unknown name, nothing changes.
void WeaponsScreenUI::openCategory(const WeaponCategory& category) {
    bool found = false;
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        if (!found && CATEGORY_NAMES[i] != category.name()) continue;
        found = true;
        if (categories_[i].button->enabled()) {
            selectCategory(int(i));
            updateWeaponList();
            return;
        }
    }
}

void WeaponsScreenUI::resetCategories() {
    const ProfileModel* p = profile();
    if (!p) return;
    const bool shop = isShopTab();
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        Category& c = categories_[i];
        const WeaponCategory* category = categoryAt(int(i));
        // On the shop tab every category can be opened, even one with nothing left to buy. On the
        // other tab a category needs at least one rented weapon.
        const bool enabled = shop || (category && !p->getRentedCategoryWeaponListImmutable(*category).empty());
        c.button->setEnabled(enabled);
        // The old badge and flag are cleared before any early exit, so a category that is now
        // disabled or has nothing to report does not keep the mark of the previous tab.
        c.badge->setVisible(false);
        c.allBought = false;
        if (!enabled || !category) continue;
        std::string badge;
        // One badge fits, so the order of the tests is the priority: discount, upgrade points, all
        // bought, new weapons. A category with both a discount and new weapons shows the discount.
        if (shop && p->hasDiscountsForShopCategory(*category))
            badge = "Profile/discount.png";
        else if ((shop && p->hasUpgradePointsForShopCategory(*category)) ||
                 (!shop && p->hasUpgradePointsForEquippedCategory(*category)))
            badge = "Profile/notification-up-40.png";
        else if (shop && !p->hasWeaponsForShopCategory(*category)) {
            // The flag lets selectCategory swap the picture later without asking the profile
            // again.
            c.allBought = true;
            badge = c.button->isSelected() ? "Weapons/weapons-cat-bought-selected-icon.png"
                                           : "Weapons/weapons-cat-bought-icon.png";
        } else if (shop && p->hasNewWeaponsForShopCategory(*category))
            badge = "Profile/notification-new-40.png";
        if (badge.empty()) continue;
        c.badge->setStyleName(badge);
        c.badge->setVisible(true);
    }
}

// Badges and enabled states are worked out first because the choice of category depends on them.
// If the selected category is no longer enabled, the first enabled one replaces it and the row is
// refilled whatever rebuild says. Otherwise rebuild decides whether the row is refilled.
void WeaponsScreenUI::updateCategories(bool rebuild) {
    resetCategories();
    const bool shop = isShopTab();
    // The order is buy, sell, equip, unequip. It is set before the row is refilled because the
    // resulting selection redraws the panel, which should already have the buttons of the new tab.
    selectedInfo_->setActiveButtons(shop, !shop, !shop, !shop);
    const bool current = selectedCategory_ >= 0 && categories_[std::size_t(selectedCategory_)].button->enabled();
    if (!current) {
        for (std::size_t i = 0; i < categories_.size(); ++i) {
            if (!categories_[i].button->enabled()) continue;
            selectCategory(int(i));
            updateWeaponList();
            return;
        }
    }
    if (rebuild) updateWeaponList();
}

void WeaponsScreenUI::updateWeaponList() {
    // Emptied before the profile is checked, so without a profile the row ends up empty and the
    // notice is shown instead of old weapons.
    listDataProvider_->removeAll();
    const ProfileModel* p = profile();
    const bool shop = isShopTab();
    if (p) {
        const std::string_view selectedName =
            selectedCategory_ >= 0 ? CATEGORY_NAMES[std::size_t(selectedCategory_)] : std::string_view();
        std::vector<std::any> items;
        for (const auto& weapon : p->weaponListImmutable()) {
            const WeaponSpecVo* spec = weapon->spec().get();
            bool pass;
            // There are three filters. With no category, which happens when the tab has none
            // enabled, equipped weapons are listed. The my-weapons tab lists every rented weapon,
            // whatever its category. The shop lists weapons of the selected category whose spec is
            // enabled and which are not rented yet.
            if (selectedCategory_ < 0)
                pass = weapon->isEquipped();
            else if (!shop)
                pass = weapon->isRented();
            else
                pass = spec && spec->enabled() && weapon->type() && weapon->type()->category().name() == selectedName &&
                       !weapon->isRented();
            if (!pass) continue;
            const bool allowed = skillsAllow(*weapon);
            auto vo = std::make_shared<WeaponListItemVo>();
            vo->id = weapon->id();
            vo->categoryId = spec ? spec->categoryId() : 0;
            // A weapon the player's skills do not allow shows neither its discount nor, below, its
            // new mark; it appears as locked instead.
            vo->hasDiscount = spec && spec->discountPercent() > 0 && allowed;
            vo->isRented = weapon->isRented();
            vo->isEquipped = weapon->isEquipped();
            vo->isLocked = !allowed;
            vo->name = localeModel && weapon->type() ? localeModel->get("weapon_" + std::string(weapon->type()->name()))
                                                     : std::string();
            // Only the first item draws a left border and each one draws a right border, so
            // neighbours share a line: three weapons give four borders and not six.
            vo->showLeftBorder = items.empty();
            vo->showRightBorder = true;
            vo->newText = localeModel ? localeModel->get("weapons_new") : std::string();
            vo->upgradeText = localeModel ? localeModel->get("weapons_upgrade") : std::string();
            vo->isUpgradeAvailable = hasPointsToSpend(*weapon);
            vo->isNew = weapon->isNew() && allowed;
            items.emplace_back(std::move(vo));
        }
        listDataProvider_->setItems(std::move(items));
    }
    const bool any = listDataProvider_->length() > 0;
    if (any) {
        // The my-weapons tab comes back to its remembered item; a position the row no longer has starts it over.
        int index = shop ? 0 : selectedWeaponsIndex_;
        if (index < 0 || index >= listDataProvider_->length()) index = 0;
        list_->setSelectedIndex(index);
    }
    // The panels and the notice exclude each other: an empty row has no weapon to describe. The
    // header line depends on the tab alone, so the category bar stays usable in a shop category
    // with no weapons.
    place(*spec_, any);
    place(*selectedInfo_, any);
    noShopWeaponsGroup_->setVisible(!any);
    noShopWeaponsFooterLabel_->setVisible(!any);
    categoryGroup_->setVisible(shop);
    inventoryInfoGroup_->setVisible(!shop);
}

void WeaponsScreenUI::selectionChanged() {
    const auto vo = itemAt(list_->selectedIndex());
    if (!vo) {
        weaponListBackground_->setMask(nullptr);
        // Clearing the id makes selectedWeapon give null, so later updates cannot act on a weapon
        // that has left the row. The panels are not redrawn here and keep their last content.
        selectedWeaponId_ = 0;
        return;
    }
    // The item holds its highlight weakly. If that object is already gone, the mask is left as it
    // was.
    if (auto highlight = vo->backgroundSkin.lock()) weaponListBackground_->setMask(highlight, true);
    selectedWeaponId_ = vo->id;
    const ProfileWeaponModel* weapon = selectedWeapon();
    if (!weapon) return;
    // The setters only store their values, so all of them come before update, which draws from
    // them. userModel needs no check here, since a weapon was found through it.
    selectedInfo_->setHasEnoughSkillPoints(skillsAllow(*weapon));
    selectedInfo_->setWeaponId(weapon->id());
    selectedInfo_->setPlayerSilver(userModel->silver());
    selectedInfo_->setPlayerGold(userModel->gold());
    selectedInfo_->update();
    spec_->setWeaponId(weapon->id());
    spec_->update();
}

// Must be called with a profile present, as update does, because userModel is used without a
// check.
void WeaponsScreenUI::updateSelectedWeapon() {
    selectedInfo_->setPlayerSilver(userModel->silver());
    selectedInfo_->setPlayerGold(userModel->gold());
    if (const ProfileWeaponModel* weapon = selectedWeapon())
        selectedInfo_->setHasEnoughSkillPoints(skillsAllow(*weapon));
    selectedInfo_->update();
    spec_->update();
    const int index = list_->selectedIndex();
    const auto vo = itemAt(index);
    const ProfileWeaponModel* weapon = selectedWeapon();
    if (!vo || !weapon) return;
    // The item is shared with the collection, so changing it here changes the row's own data.
    // updateItemAt then tells the list about that one position, without a refill that would reset
    // the selection.
    vo->isUpgradeAvailable = hasPointsToSpend(*weapon);
    vo->isNew = weapon->isNew();
    listDataProvider_->updateItemAt(index);
}

void WeaponsScreenUI::updateNotifications() {
    const ProfileModel* p = profile();
    if (!p) return;
    // Icons are removed first, so a tab with nothing to report ends up without one. Without a
    // profile the method returns earlier and both icons stay as they were.
    shopBtn_->setIcon(nullptr);
    myWeaponsBtn_->setIcon(nullptr);
    std::string shopIcon;
    // New weapons rank above upgrades here, while the category badges in resetCategories put
    // upgrades first. One tab icon can therefore differ from the badge of a category below it.
    if (p->hasWeaponDiscounts())
        shopIcon = "Profile/discount.png";
    else if (p->hasNewWeapons())
        shopIcon = "Profile/notification-new-40.png";
    else if (p->hasShopWeaponsToUpgrade())
        shopIcon = "Profile/notification-up-40.png";
    if (!shopIcon.empty()) {
        shopNotificationIcon_->setStyleName(shopIcon);
        shopBtn_->setIcon(shopNotificationIcon_);
    }
    if (p->hasRentedWeaponsToUpgrade() || p->hasEquippedWeaponsToUpgrade())
        myWeaponsBtn_->setIcon(invNotificationIcon_);
    validateTitleButtonPadding(*shopBtn_);
    validateTitleButtonPadding(*myWeaponsBtn_);
}

void WeaponsScreenUI::weaponRemoved() {
    // The remembered position would now point at a different weapon or past the end, so the
    // my-weapons row starts again at its first item.
    selectedWeaponsIndex_ = 0;
    updateWeaponList();
}

} // namespace mrv
