/*
 * Builds the clothes screen in init() and from then on derives what it shows from the selected
 * title tab, selectedCategory_ and the list's selected index. A change of tab or category goes
 * through updateList(), which refills the row from the current profile, drops the selection and
 * refreshes the notice and the action row. Picking a card goes through selectionChanged(), which
 * records the chosen skin or armour, redresses the preview and calls updateActionRow(). The tab,
 * category and unequip handlers bring this state up to date before they dispatch their message, so
 * a receiver reads the new state. The profile and user models are only read here; buying,
 * equipping, repairing and selling leave the screen as messages.
 */
#include "game/views/ui/lobby/ClothesScreenUI.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/controlkit/discount/DiscountGroup.hpp"
#include "game/enums/Armor.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/charSkin/CharSkinUI.hpp"
#include "game/views/ui/lobby/ClothesListItem.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/lobby/WeaponPanels.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <tuple>

namespace mrv {

namespace {

// Shared by the anchors in init() and the arithmetic in placePreview(): the preview's height is
// the stage height less all three. A height changed in only one of those places would put the
// fighter out of line with its area.
constexpr double kTop = 50, kStripHeight = 60, kDividerHeight = 6;
/// The band of a category's name along the foot of its block, below the icon.
constexpr double kNameBandHeight = 22;

// The label is a text key that localize() looks up; the other two are picture names, one for each
// selection state of the block.
struct CategoryLook {
    const char* label;
    const char* white;
    const char* black;
};
// The position in this table is the category number, so the order must match TORSO, LEGS, HATS and
// ARMOR. init() and localize() index it with the same i that categoryClicked() receives.
constexpr std::array<CategoryLook, 4> kCategories{{
    {"clothes_screen_cat_torso", "Clothes/torso-cat-white-icon.png", "Clothes/torso-cat-black-icon.png"},
    {"clothes_screen_cat_legs", "Clothes/legs-cat-white-icon.png", "Clothes/legs-cat-black-icon.png"},
    {"clothes_screen_cat_hats", "Clothes/hats-cat-white-icon.png", "Clothes/hats-cat-black-icon.png"},
    {"clothes_screen_cat_armors", "Clothes/Armor/armor-cat-white-icon.png", "Clothes/Armor/armor-cat-black-icon.png"},
}};

// A card carries either a skin model or an armour model, and the skin is asked first. The result
// is null when the card has neither or its model has no spec, so callers test it before reading a
// price.
const BusinessDataItemSpecVo* specOf(const ClothesListItemVo& vo) {
    if (vo.skinModel) return vo.skinModel->spec().get();
    if (vo.armorModel) return vo.armorModel->spec().get();
    return nullptr;
}

// Gives the skin that stands for "nothing worn" in a category. Armour has no such skin and yields
// null, and a std::logic_error thrown while fetching a default also becomes null, so callers have
// one case to handle.
const Skin* defaultSkinOf(int category) {
    try {
        switch (category) {
        case ClothesScreenUI::TORSO:
            return &Skin::TORSO_DEFAULT();
        case ClothesScreenUI::LEGS:
            return &Skin::LEGS_DEFAULT();
        case ClothesScreenUI::HATS:
            return &Skin::HAT_DEFAULT();
        default:
            return nullptr;
        }
    } catch (const std::logic_error&) {
        return nullptr;
    }
}

} // namespace

// A category block.

CategoryButton::CategoryButton(std::string whiteIcon, std::string blackIcon)
    : whiteIcon_(std::move(whiteIcon))
    , blackIcon_(std::move(blackIcon)) {
    // The parts overlap, so each is pinned by its own anchors, given as top, right, bottom, left;
    // an empty value leaves that side free.
    setLayout(std::make_shared<AnchorLayout>());
    setExplicitHeight(kStripHeight);
    icon_ = picture(whiteIcon_);
    // Pinned 6 below the top edge only; the horizontal centre set next takes the place of left and
    // right anchors.
    auto iconData = anchored(6, {}, {}, {});
    iconData->horizontalCenter = 0;
    icon_->setLayoutData(iconData);
    // The name is the block's foot: its translucent band runs the block's whole width along the bottom edge,
    // rather than boxing the word alone.
    label_ = label(LabelStyleName::CLOTHES_CATEGORY_NAME);
    label_->setExplicitHeight(kNameBandHeight);
    label_->setLayoutData(anchored({}, 0, 0, 0));
    sale_ = picture("General/sale-square-40-icon.png");
    sale_->setLayoutData(anchored({}, 2, 2, {}));
    sale_->setVisible(false);
    button_ = std::make_shared<Button>();
    // Fully transparent, so the button can cover the whole block while the icon, name and sale
    // mark stay visible beneath it.
    button_->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
    button_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(icon_);
    addChild(label_);
    addChild(sale_);
    // Added last, so that it lies over the other children and receives the touch wherever the
    // block is pressed.
    addChild(button_);
    // Passes the inner button's event on as the block's own, which lets init() listen to the block
    // without reaching for its button.
    pressed_ = button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); });
    // Gives the icon and background their first state through the same path as later changes; it
    // needs icon_ and label_ to exist already.
    setSelected(false);
}

// Swaps icon and background together to keep the contrast: a black icon on the white overlay when
// selected, a white icon on the dark one otherwise. It sends no event; keeping a single block
// selected is the job of ClothesScreenUI::selectCategory().
void CategoryButton::setSelected(bool selected) {
    selected_ = selected;
    icon_->setStyleName(selected ? blackIcon_ : whiteIcon_);
    setStyleName(selected ? "General/gui-overlay-white-2-2-2x2.png" : "General/gui-overlay-dark-2-2-2x2.png");
    label_->setTextAlpha(1);
}

void CategoryButton::setHasDiscount(bool discount) { sale_->setVisible(discount); }

void CategoryButton::setLabel(const std::string& text) { label_->setText(text); }

// The screen.

ClothesScreenUI::ClothesScreenUI() = default;
ClothesScreenUI::~ClothesScreenUI() = default;

// Must have run before init() reaches its end, because init() selects shopBtn_ there and
// isShopTab() compares the selected title button with it.
void ClothesScreenUI::createTitleGroupItems() {
    AbstractTitleLobbyScreenUIComponent::createTitleGroupItems();
    shopBtn_ = createTitleBtn();
    invBtn_ = createTitleBtn();
    // Named for the test driver.
    shopBtn_->setName("clothesScreen.shopTab");
    invBtn_->setName("clothesScreen.inventoryTab");
    titleButtonsGroup->addChild(shopBtn_);
    titleButtonsGroup->addChild(invBtn_);
}

// Builds the control tree once, then attaches the listeners, and only then selects the shop tab
// and the torso category and fills the row. updateList() touches the list, the notice, the action
// row and the discount group, so it can run only after all of them exist.
void ClothesScreenUI::init() {
    AbstractTitleLobbyScreenUIComponent::init();
    LayoutGroup& canvas = layoutGroup();
    canvas.setSizeToStage(true);
    titleIcon->setVisible(false);
    titleLabel->setVisible(false);
    shopSaleIcon_ = picture("Profile/discount.png");

    // The stage behind the preview, over the left part under the top bar.
    stage_ = std::make_shared<LayoutGroup>();
    stage_->setLayout(std::make_shared<AnchorLayout>());
    stage_->setLayoutData(anchored(kTop, 0, kStripHeight + kDividerHeight, 0));
    auto stagePicture = std::make_shared<ImageLoader>();
    stagePicture->setScaleMode(ImageLoader::ScaleMode::Cover);
    // "./" names the application's folder, whatever the working directory.
    std::filesystem::path assets = *baseAssetsPath;
    // A relative path is resolved against the application folder, an absolute one is used as
    // given. With the default "./assets/" and a folder /opt/app, the normalised file becomes
    // /opt/app/assets/ui/bgs/clothes-bg-image.png.
    if (assets.is_relative()) assets = Runtime::appFolder() / assets;
    stagePicture->setFile((assets / "ui/bgs/clothes-bg-image.png").lexically_normal().string());
    stagePicture->setLayoutData(anchored(0, 0, 0, 0));
    stagePicture->setTouchable(false);
    stage_->addChild(stagePicture);
    previewArea_ = std::make_shared<LayoutGroup>();
    previewArea_->setLayout(std::make_shared<AnchorLayout>());
    auto previewData = anchored(0, {}, 0, 0);
    // The same quarter that placePreview() computes as stageWidth() * 0.25; the two values have to
    // change together.
    previewData->percentWidth = 25;
    previewArea_->setLayoutData(previewData);
    previewArea_->setTouchable(false);
    stage_->addChild(previewArea_);
    if (interObjectsSkinsBundle)
        if (auto clip = interObjectsSkinsBundle->getNewClip("profile_char")) {
            charSkin_ = std::make_shared<CharSkinUI>(std::move(clip));
            // The fighter stands on the bottom of its quarter; the screen scales it, not the control.
            charSkin_->resize(false);
            previewArea_->addChild(charSkin_);
            placePreview();
        }
    canvas.addChild(stage_);

    auto divider = picture("Profile/black-2-2-2x2.png");
    divider->setLayoutData(anchored({}, 0, kStripHeight, 0));
    divider->setExplicitHeight(kDividerHeight);
    canvas.addChild(divider);

    auto strip = std::make_shared<LayoutGroup>();
    auto stripLayout = std::make_shared<HorizontalLayout>();
    stripLayout->distribute = true;
    stripLayout->gap = 1;
    strip->setLayout(stripLayout);
    strip->setStyleName("General/gui-overlay-black-2-2-2x2.png");
    strip->setLayoutData(anchored({}, 0, 0, 0));
    strip->setExplicitHeight(kStripHeight);
    // The index is captured by value, so each block reports its own category number even after the
    // loop has ended.
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        categories_[i] = std::make_shared<CategoryButton>(kCategories[i].white, kCategories[i].black);
        strip->addChild(categories_[i]);
        listeners_ += categories_[i]->on(events::Triggered, [this, i](Event&) { categoryClicked(int(i)); });
    }
    canvas.addChild(strip);

    // The item panel: the right 60 % above the strip.
    panel_ = std::make_shared<LayoutGroup>();
    panel_->setStyleName("Clothes/clothes-main-bg-12-12-2x2.png");
    panel_->setLayout(std::make_shared<AnchorLayout>());
    // Leaves 6 units clear below the header and above the divider: top 56, bottom 60 + 6 + 6 = 72.
    // The left side stays free because the width comes from the percentage.
    auto panelData = anchored(kTop + 6, 8, kStripHeight + kDividerHeight + 6, {});
    panelData->percentWidth = 60;
    panel_->setLayoutData(panelData);
    canvas.addChild(panel_);

    // The notice shares the panel with the list, and updateNotice() shows exactly one of the two
    // depending on whether the row has cards.
    noItems_ = std::make_shared<LayoutGroup>();
    auto notice = std::make_shared<VerticalLayout>();
    notice->gap = 6;
    notice->crossAlign = Align::Center;
    noItems_->setLayout(notice);
    auto noticeData = anchored(10, 10, 64, 10);
    noItems_->setLayoutData(noticeData);
    noItemsTitle_ = label(LabelStyleName::CLOTHES_LIST_NO_SHOP_ITEMS_TITLE);
    noItemsIcon_ = picture("Weapons/all-weapons-bought-icon.png");
    noItemsText_ = label(LabelStyleName::CLOTHES_LIST_NO_ITEMS_TEXT);
    noItemsButton_ = styledButton(ButtonStyleName::POPUP_BLUE);
    noItems_->addChild(noItemsTitle_);
    noItems_->addChild(noItemsIcon_);
    noItems_->addChild(noItemsText_);
    noItems_->addChild(noItemsButton_);
    noItems_->setVisible(false);
    panel_->addChild(noItems_);

    listDataProvider_ = std::make_shared<ListCollection>();
    list_ = std::make_shared<List>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 5;
    row->crossAlign = Align::Center;
    row->padding = Padding{0, 8, 0, 8};
    list_->setLayout(row);
    // A row: it scrolls sideways, under a drag as under the wheel.
    list_->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    list_->setVerticalScrollPolicy(ScrollPolicy::Off);
    // Toggle mode means a selected card can be deselected again, so selectionChanged() has to cope
    // with no card being selected.
    list_->setSelectionMode(SelectionMode::Toggle);
    // The factory keeps this raw pointer and uses it whenever the list asks for a new renderer, so
    // the object must outlive the list. It may be null, since the injected value is optional.
    const TexturesNames* textures = texturesNames.get();
    list_->setItemRendererFactory([textures] { return std::make_shared<ClothesListItem>(textures); });
    list_->setDataProvider(listDataProvider_);
    list_->setLayoutData(anchored(4, 0, 52, 0));
    panel_->addChild(list_);

    actionRow_ = std::make_shared<LayoutGroup>();
    auto actions = std::make_shared<HorizontalLayout>();
    actions->gap = 6;
    actions->crossAlign = Align::Center;
    actions->mainAlign = Align::Center;
    actionRow_->setLayout(actions);
    actionRow_->setLayoutData(anchored({}, 130, 6, 10));
    fullPriceLabel_ = label(LabelStyleName::WEAPON_SELECTED_FULL_PRICE);
    fullPriceGroup_ = struckPrice(fullPriceLabel_);
    buyBtn_ = styledButton(ButtonStyleName::WITH_COIN_PRICE);
    equipBtn_ = styledButton(ButtonStyleName::EQUIP_GREEN);
    unEquipBtn_ = styledButton(ButtonStyleName::WEAPON_SELECTED_UNEQUIP);
    repairBtn_ = styledButton(ButtonStyleName::REPAIR_ARMOR);
    sellBtn_ = styledButton(ButtonStyleName::SELL);
    hint_ = label(LabelStyleName::CLOTHES_INFO);
    // The order here is the order in the row. All the controls stay children for good;
    // updateActionRow() decides through place() which of them take part.
    for (const std::shared_ptr<Control>& c :
         {std::static_pointer_cast<Control>(fullPriceGroup_), std::static_pointer_cast<Control>(buyBtn_),
          std::static_pointer_cast<Control>(equipBtn_), std::static_pointer_cast<Control>(unEquipBtn_),
          std::static_pointer_cast<Control>(repairBtn_), std::static_pointer_cast<Control>(sellBtn_),
          std::static_pointer_cast<Control>(hint_)})
        actionRow_->addChild(c);
    panel_->addChild(actionRow_);
    discount_ = std::make_shared<DiscountGroup>();
    discount_->setExplicitHeight(40);
    discount_->setLayoutData(anchored({}, 8, 6, {}));
    discount_->setVisible(false);
    panel_->addChild(discount_);

    // Moves the header to the last child index, after everything init() has added to the canvas.
    if (topGroup) canvas.setChildIndex(topGroup.get(), canvas.numChildren() - 1);

    listeners_ += list_->on(events::Change, [this](Event&) { selectionChanged(); });
    listeners_ += list_->on(events::ItemTriggered,
                            [this](Event&) { dispatchMessage(ClothesScreenUIMessage::LIST_ITEM_CLICKED); });
    // The event ends here, so a press on a card's lock reaches the outside as the skills message
    // and does not travel further up.
    listeners_ += list_->on(ClothesListItem::LOCK_ICON_CLICKED, [this](Event& e) {
        e.stopPropagation();
        dispatchMessage(ClothesScreenUIMessage::SHOW_SKILLS_REQUIRED);
    });
    // Forwards a button press as a message, but only while the button is enabled. Both captures
    // are references: the buttons are held by members of this screen and the messages are static
    // constants, so they remain valid as long as the listeners do. Passing a temporary message
    // would break this.
    auto report = [this](Button& b, const MessageType& message) {
        listeners_ += b.on(events::Triggered, [this, &b, &message](Event&) {
            if (b.enabled()) dispatchMessage(message);
        });
    };
    report(*buyBtn_, ClothesScreenUIMessage::RENT_CLICKED);
    report(*equipBtn_, ClothesScreenUIMessage::EQUIP_CLICKED);
    report(*repairBtn_, ClothesScreenUIMessage::REPAIR_CLICKED);
    report(*sellBtn_, ClothesScreenUIMessage::SELL_CLICKED);
    listeners_ += unEquipBtn_->on(events::Triggered, [this](Event&) { unequipClicked(); });
    listeners_ += noItemsButton_->on(events::Triggered, [this](Event&) { noItemsClicked(); });
    listeners_ += discount_->on(DiscountGroup::TIME_PASSED, [this](Event&) { updateActionRow(); });

    // Tab and category come first because updateList() reads both to choose which cards to build.
    selectTab(*shopBtn_);
    selectCategory(TORSO);
    updateList();
}

// The listeners capture this, so they are dropped before the base class takes the controls apart.
// The null check allows for a screen on which init() never built the discount group.
void ClothesScreenUI::dispose() {
    listeners_.clear();
    if (discount_) discount_->stopTimer();
    AbstractTitleLobbyScreenUIComponent::dispose();
}

const ProfileModel* ClothesScreenUI::profile() const {
    return userModel ? userModel->currentProfileImmutable() : nullptr;
}

// Null stands for the armour category, and updateList() relies on that to switch from skins to
// armour. The other results point to the shared SkinType objects, so they can be compared by
// address.
const SkinType* ClothesScreenUI::selectedSkinType() const {
    switch (selectedCategory_) {
    case TORSO:
        return &SkinType::TORSO;
    case LEGS:
        return &SkinType::LEGS;
    case HATS:
        return &SkinType::HAT;
    default:
        return nullptr;
    }
}

// Sets the fixed texts directly and calls updateNotice() and updateActionRow() for those that
// depend on tab or selection. The title buttons' padding is validated last, once their new labels
// are in place.
void ClothesScreenUI::localize() {
    shopBtn_->setLabel(text("clothes_screen_shop_btn"));
    invBtn_->setLabel(text("clothes_screen_inv_btn"));
    for (std::size_t i = 0; i < categories_.size(); ++i)
        categories_[i]->setLabel(text(kCategories[i].label));
    equipBtn_->setLabel(text("weapons_screen_equip"));
    unEquipBtn_->setLabel(text("weapons_screen_unequip"));
    repairBtn_->setLabel(text("weapons_screen_repair"));
    sellBtn_->setLabel(text("weapons_screen_sell"));
    hint_->setText(text("clothes_screen_info"));
    updateNotice();
    updateActionRow();
    validateTitleButtonPadding(*shopBtn_);
    validateTitleButtonPadding(*invBtn_);
}

// Picks the tab before filling the row: a player without rented skins is taken from the inventory
// to the shop. The sale marks are refreshed only here within this class, so a discount that
// changes while the screen is open shows up at the next show(). Without a profile the row is empty
// and the marks stay as they were.
AbstractUIComponent& ClothesScreenUI::show() {
    AbstractTitleLobbyScreenUIComponent::show();
    if (charSkin_) charSkin_->play();
    const ProfileModel* p = profile();
    if (p) {
        titleIcon->setVisible(false);
        titleLabel->setVisible(false);
        titleButtonsGroup->setVisible(true);
        if (!p->hasRentedSkins() && !isShopTab()) openShopTab();
    }
    updateList();
    if (p) {
        if (p->hasSkinsDiscounts() || p->hasArmorDiscounts())
            shopBtn_->setIcon(shopSaleIcon_);
        else
            shopBtn_->setIcon(nullptr);
        categories_[TORSO]->setHasDiscount(p->hasTorsoSkinsDiscounts());
        categories_[LEGS]->setHasDiscount(p->hasLegsSkinsDiscounts());
        categories_[HATS]->setHasDiscount(p->hasHatSkinsDiscounts());
        categories_[ARMOR]->setHasDiscount(p->hasArmorDiscounts());
        validateTitleButtonPadding(*shopBtn_);
        validateTitleButtonPadding(*invBtn_);
    }
    return *this;
}

AbstractUIComponent& ClothesScreenUI::hide() {
    AbstractTitleLobbyScreenUIComponent::hide();
    if (charSkin_) charSkin_->stop();
    if (discount_) discount_->setVisible(false);
    return *this;
}

// Changes the selected title button and the padding, but not the row; callers follow it with
// updateList().
void ClothesScreenUI::selectTab(ToggleButton& tab) {
    selectTitleButton(tab);
    validateTitleButtonPadding(*shopBtn_);
    validateTitleButtonPadding(*invBtn_);
}

void ClothesScreenUI::titleBtnClicked(ToggleButton& tab) {
    selectTab(tab);
    updateList();
    dispatchMessage(ClothesScreenUIMessage::TITLE_BUTTON_CLICKED);
}

// Unlike titleBtnClicked(), this and openShopTab() send no message, so a receiver can call them
// without getting an event back.
void ClothesScreenUI::openInventoryTab() {
    selectTab(*invBtn_);
    updateList();
}

void ClothesScreenUI::openShopTab() {
    selectTab(*shopBtn_);
    updateList();
}

void ClothesScreenUI::openArmors() {
    selectCategory(ARMOR);
    updateList();
}

// selectCategory() has to come before openShopTab(), whose updateList() builds the row for the
// category selected at that moment.
void ClothesScreenUI::openClothes() {
    if (selectedCategory_ != ARMOR) return;
    selectCategory(HATS);
    updateList();
    openShopTab();
}

// Only records the number and repaints the blocks. The row still shows the old category until
// updateList() runs.
void ClothesScreenUI::selectCategory(int index) {
    selectedCategory_ = index;
    for (std::size_t i = 0; i < categories_.size(); ++i)
        categories_[i]->setSelected(int(i) == index);
}

void ClothesScreenUI::categoryClicked(int index) {
    selectCategory(index);
    updateList();
    dispatchMessage(ClothesScreenUIMessage::CATEGORY_BUTTON_CLICKED);
}

// Goes to the opposite tab, matching the label that updateNotice() gives the button: the
// inventory's name on the shop tab and the shop's name in the inventory.
void ClothesScreenUI::noItemsClicked() {
    if (isShopTab())
        openInventoryTab();
    else
        openShopTab();
    dispatchMessage(ClothesScreenUIMessage::NO_ITEMS_BUTTON_CLICKED);
}

// Puts the category's default skin into selectedSkin_ before the message, so a receiver that reads
// selectedSkin() gets the skin to wear instead of the one being taken off. For armour there is no
// default, and selectedArmor_ still names the piece to remove.
void ClothesScreenUI::unequipClicked() {
    if (const Skin* fallback = defaultSkinOf(selectedCategory_)) selectedSkin_ = fallback;
    dispatchMessage(ClothesScreenUIMessage::UNEQUIP_CLICKED);
}

// Gives null both when the collection has no item at the index and when the item has another type,
// since the pointer form of any_cast returns null instead of throwing. The type must match
// exactly, so items have to be stored as std::shared_ptr<ClothesListItemVo>, as updateList() does.
std::shared_ptr<ClothesListItemVo> ClothesScreenUI::itemAt(int index) const {
    const std::any* item = listDataProvider_->itemAt(index);
    if (!item) return nullptr;
    const auto* vo = std::any_cast<std::shared_ptr<ClothesListItemVo>>(item);
    return vo ? *vo : nullptr;
}

int ClothesScreenUI::itemCount() const { return listDataProvider_->length(); }

void ClothesScreenUI::updateList() {
    // Emptying the row first and calling selectionChanged() at once clears the chosen skin and
    // armour and returns the preview to the equipped skins, so nothing from the old row is left
    // selected while the new one is built.
    listDataProvider_->removeAll();
    selectionChanged();
    const ProfileModel* p = profile();
    const bool shop = isShopTab();
    std::vector<std::shared_ptr<ClothesListItemVo>> cards;
    if (p) {
        if (const SkinType* type = selectedSkinType()) {
            for (const auto& [id, skin] : p->getSkinMapImmutable(*type)) {
                // Rented means owned here. The shop drops items for which isRented() is true and
                // the inventory drops those for which it is false, so an item appears on one tab
                // only.
                if (skin->isRented() == shop) continue;
                // Default skins are what a bare slot falls back to, so they are not offered as
                // cards on either tab.
                if (skin->type() && skin->type()->isDefault()) continue;
                // Only the shop requires an enabled spec; an item the player already owns stays in
                // the inventory even if it has been disabled.
                if (shop && !(skin->spec() && skin->spec()->enabled())) continue;
                auto vo = std::make_shared<ClothesListItemVo>();
                vo->skinModel = skin;
                if (paymentsConfigModel)
                    if (const PaymentProductModel* pack = paymentsConfigModel->productsContainSkinId(id)) {
                        // The price of a pack containing this skin. updateActionRow() shows the
                        // string only when the item has neither a silver nor a gold price.
                        vo->premiumPriceString = pack->priceString();
                        vo->premiumPrice = pack->price();
                    }
                cards.push_back(std::move(vo));
            }
        } else {
            for (const auto& [id, armor] : p->armorMapImmutable()) {
                if (armor->isRented() == shop) continue;
                if (shop && !(armor->spec() && armor->spec()->enabled())) continue;
                auto vo = std::make_shared<ClothesListItemVo>();
                vo->armorModel = armor;
                // Only armour can be locked by skills. The lock hides the equip button for an
                // owned piece and replaces the price with a locked buy button in the shop.
                vo->isLocked = armor->spec() && !p->skillsAllowToUseArmor(*armor->spec());
                if (paymentsConfigModel)
                    if (const PaymentProductModel* pack = paymentsConfigModel->productsContainArmorId(id)) {
                        vo->premiumPriceString = pack->priceString();
                        vo->premiumPrice = pack->price();
                    }
                cards.push_back(std::move(vo));
            }
        }
    }
    // The stable sort keeps cards that compare equal in the order of the profile's map, so the row
    // does not shuffle between rebuilds.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return clothesCardBefore(*a, *b); });
    std::vector<std::any> items;
    items.reserve(cards.size());
    for (auto& card : cards)
        items.emplace_back(std::move(card));
    listDataProvider_->setItems(std::move(items));
    list_->setSelectedIndex(-1);
    // Needed again although selectionChanged() already ran above: the row was empty then and the
    // hint hidden, while now there may be cards to choose from.
    updateActionRow();
    updateNotice();
}

void ClothesScreenUI::updateNotice() {
    // Nothing to update until init() has built the notice.
    if (!noItems_) return;
    const bool empty = listDataProvider_->length() == 0;
    const bool shop = isShopTab();
    noItems_->setVisible(empty);
    list_->setVisible(!empty);
    noItemsTitle_->setStyleName(std::string(shop ? LabelStyleName::CLOTHES_LIST_NO_SHOP_ITEMS_TITLE
                                                 : LabelStyleName::CLOTHES_LIST_NO_INV_ITEMS_TITLE));
    noItemsTitle_->setText(text(shop ? "clothes_screen_no_shop_items_title" : "clothes_screen_no_inv_items_title"));
    noItemsText_->setText(text(shop ? "clothes_screen_no_shop_items_text" : "clothes_screen_no_inv_items_text"));
    noItemsButton_->setLabel(text(shop ? "clothes_screen_inv_btn" : "clothes_screen_shop_btn"));
    // The icon belongs to the shop's notice alone; the inventory's notice goes without it.
    place(*noItemsIcon_, shop);
}

// Dresses the preview in the equipped skins again, over any card being tried on. The selection in
// the list and selectedSkin_ stay untouched, so the preview can differ from the selected card
// until the next selection change.
void ClothesScreenUI::updateSkinFromProfile() {
    const ProfileModel* p = profile();
    if (!p) return;
    std::size_t slot = 0;
    for (const SkinType* type : SkinType::all()) {
        const ProfileSkinModel* equipped = p->getEquippedSkinImmutable(*type);
        // A slot with nothing equipped wears the slot's default frame.
        preview_[slot++] = equipped ? equipped->type() : nullptr;
    }
    showPreview();
}

void ClothesScreenUI::onStageResize() {
    AbstractTitleLobbyScreenUIComponent::onStageResize();
    placePreview();
}

// Fits the fighter into its quarter by the tighter of two limits, 85 % of the height and 90 % of
// the width. On a 1000 x 600 stage the area is 250 x 484; a clip of 100 x 200 gets min(411.4 /
// 200, 225 / 100) = 2.057, so height decides.
void ClothesScreenUI::placePreview() {
    if (!charSkin_) return;
    DisplayObject& fighter = *charSkin_->clip().canvasPtr();
    // Scale and position are reset before measuring, so that repeated calls start from the clip's
    // natural size and do not build on the previous result.
    fighter.setScale(1);
    fighter.setPosition(0, 0);
    const Rect own = fighter.bounds(&fighter);
    // An empty clip has no height to divide by and keeps the neutral scale; the width is guarded
    // by the lower bound of 1 below.
    if (own.height <= 0) return;
    // The quarter of the stage left of the panel, between the top bar and the divider.
    const double width = stage().stageWidth() * 0.25;
    const double height = stage().stageHeight() - kTop - kStripHeight - kDividerHeight;
    const double scale = std::min(height * 0.85 / own.height, width * 0.9 / std::max(1.0, own.width));
    fighter.setScale(scale);
    // The bounds need not start at the clip's origin, so their offset is scaled and subtracted.
    // This centres the clip horizontally and sets its lower edge at 95 % of the height, 459.8 in
    // an area 484 high.
    fighter.setPosition(width / 2 - (own.x + own.width / 2) * scale, height * 0.95 - (own.y + own.height) * scale);
}

void ClothesScreenUI::showPreview() {
    if (!charSkin_) return;
    // Part by part; a slot with nothing equipped wears its default frame.
    auto wear = [this](std::size_t slot, const Skin& (*fallback)(), CharSkinUI& (CharSkinUI::*set)(const Skin&)) {
        const Skin* skin = preview_[slot];
        if (!skin) {
            try {
                skin = &fallback();
            } catch (const std::logic_error&) {
                return;
            }
        }
        (charSkin_.get()->*set)(*skin);
    };
    // The numbers are positions in preview_, which is filled in the order of SkinType::all(): hat,
    // head, torso, legs, boots. A different order there would put skins on the wrong parts.
    wear(0, &Skin::HAT_DEFAULT, &CharSkinUI::setHatSkin);
    wear(1, &Skin::HEAD_DEFAULT, &CharSkinUI::setHeadSkin);
    wear(2, &Skin::TORSO_DEFAULT, &CharSkinUI::setTorsoSkin);
    wear(3, &Skin::LEGS_DEFAULT, &CharSkinUI::setLegsSkin);
    wear(4, &Skin::BOOTS_DEFAULT, &CharSkinUI::setBootsSkin);
}

// Starts from nothing chosen and the equipped skins, then lays the selected card's skin over its
// own slot, so deselecting a card undoes the try-on without extra work. An armour card sets
// selectedArmor_ and leaves the preview alone. At most one of the two selected pointers is set
// here.
void ClothesScreenUI::selectionChanged() {
    selectedSkin_ = nullptr;
    selectedArmor_ = nullptr;
    if (const ProfileModel* p = profile()) {
        std::size_t slot = 0;
        for (const SkinType* type : SkinType::all()) {
            const ProfileSkinModel* equipped = p->getEquippedSkinImmutable(*type);
            preview_[slot++] = equipped ? equipped->type() : nullptr;
        }
        if (const auto vo = itemAt(list_->selectedIndex())) {
            if (vo->skinModel && vo->skinModel->type()) {
                selectedSkin_ = vo->skinModel->type();
                const auto all = SkinType::all();
                for (std::size_t i = 0; i < all.size(); ++i)
                    if (all[i] == vo->skinModel->skinType()) preview_[i] = selectedSkin_;
            } else if (vo->armorModel) {
                selectedArmor_ = vo->armorModel->type();
            }
        }
        showPreview();
    }
    updateActionRow();
}

// Works out the whole row anew from the selected card, so no button depends on what the previous
// card showed. It also runs when the discount's time has passed and when the language texts are
// set, not only on a selection.
void ClothesScreenUI::updateActionRow() {
    if (!actionRow_) return;
    place(*fullPriceGroup_, false);
    discount_->setVisible(false);
    const auto vo = itemAt(list_->selectedIndex());
    const bool any = listDataProvider_->length() > 0;
    if (!vo) {
        // The hint asks for a choice, so it appears only if there are cards; with an empty row the
        // notice takes its place.
        place(*hint_, any);
        for (Button* b : {buyBtn_.get(), equipBtn_.get(), unEquipBtn_.get(), repairBtn_.get(), sellBtn_.get()})
            place(*b, false);
        actionRow_->invalidate();
        return;
    }
    place(*hint_, false);
    const BusinessDataItemSpecVo* spec = specOf(*vo);
    // Both models are viewed through their common base, so that the rented, equipped and discount
    // checks below serve skins and armour alike.
    const ProfileBusinessDataItemModel* item =
        vo->skinModel ? static_cast<const ProfileBusinessDataItemModel*>(vo->skinModel.get()) : vo->armorModel.get();
    const int silver = spec ? spec->silverPriceForever() : 0;
    const int gold = spec ? spec->goldPriceForever() : 0;

    // The order decides what the button shows: a lock hides any price, silver wins over gold, and
    // the pack price comes last. For example, silver 0 and gold 30 with 20 gold in hand gives the
    // label 30 in the locked cash style.
    if (vo->isLocked) {
        buyBtn_->setLabel(text("weapons_screen_buy"));
        styleButton(*buyBtn_, ButtonStyleName::LOCKED);
    } else if (silver > 0) {
        buyBtn_->setLabel(std::to_string(silver));
        // userModel is used without a check because a card exists only if updateList() found a
        // profile, and profile() needs the user model for that.
        styleButton(*buyBtn_, userModel->silver() >= silver ? ButtonStyleName::WITH_COIN_PRICE
                                                            : ButtonStyleName::LOCKED_WITH_COIN_PRICE);
    } else if (gold > 0) {
        buyBtn_->setLabel(std::to_string(gold));
        styleButton(*buyBtn_, userModel->gold() >= gold ? ButtonStyleName::WITH_CASH_PRICE
                                                        : ButtonStyleName::LOCKED_WITH_CASH_PRICE);
    } else {
        // A pack-only or unpriced item never keeps the previous card's style (a lock among them).
        buyBtn_->setLabel(vo->premiumPriceString.value_or(std::string()));
        styleButton(*buyBtn_, ButtonStyleName::WITH_COIN_PRICE);
    }

    const bool owned = item && item->isRented();
    // An owned item has no buy button. Armour in store offers sell, and equip unless locked;
    // equipped armour at health 0.6 offers unequip and repair, and at full health only unequip.
    // Skins can be neither sold nor repaired here.
    if (owned) {
        place(*buyBtn_, false);
        place(*sellBtn_, vo->armorModel && !item->isEquipped());
        place(*equipBtn_, !item->isEquipped() && !vo->isLocked);
        place(*unEquipBtn_, item->isEquipped());
        place(*repairBtn_, vo->armorModel && item->isEquipped() && vo->armorModel->currentHealth() < 1);
    } else {
        place(*buyBtn_, true);
        for (Button* b : {equipBtn_.get(), unEquipBtn_.get(), repairBtn_.get(), sellBtn_.get()})
            place(*b, false);
        // The struck price appears only for an unlocked item not yet owned and with a discount
        // above zero. It is taken in the currency the buy button shows, silver before gold.
        if (spec && spec->discountPercent() > 0 && !vo->isLocked) {
            place(*fullPriceGroup_, true);
            fullPriceLabel_->setText(
                std::to_string(silver > 0 ? spec->fullSilverPriceForever() : spec->fullGoldPriceForever()));
            if (item && item->currentDiscountUnits() > 0)
                discount_->setCountText(replacePlaceholder(text("discount_units_left"), "count",
                                                           std::to_string(item->currentDiscountUnits())));
            // The timer is started only with time left to count; when it reports TIME_PASSED, the
            // listener from init() brings control back to this method.
            if (item && item->currentDiscountTimeLeft() > 0) {
                discount_->setTimeLeftMilliSec(toInt64(item->currentDiscountTimeLeft()));
                discount_->startTimer();
            }
            discount_->updateStyles();
        }
    }
    // Asks for a new layout, since the set of controls taking part may have changed; the early
    // return for no selection does the same.
    actionRow_->invalidate();
}

} // namespace mrv
