/*
 * Builds each deal popup once in `init` and refills it from stored values: `update` picks the
 * item's icon, the currency's look and the price, while `localize` writes the words. `SellUI`
 * holds the whole flow and leaves the title key and the button's style to virtual methods. `BuyUI`
 * keeps that tree, hides the price beside the sentence because its button carries it, and adds the
 * full price before the button. `init` must run before `update` and before `BuyUI`'s own setters,
 * which write straight to controls.
 */
#include "game/views/ui/popups/BuySellUI.hpp"

#include "game/enums/Armor.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/enums/Weapon.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Utf8.hpp"

#include <algorithm>

namespace mrv {

namespace {

constexpr const char* kCoinIcon = "Weapons/coin-icon-x48.png";
constexpr const char* kCashIcon = "Weapons/cash-icon-x48.png";
// The popup base's content area: 30 in from either side, 60 from the top and 70 from the bottom.
constexpr double kContentSides = 60;
constexpr double kIconTop = 10, kSentenceGap = 20;

} // namespace

SellUI::SellUI() = default;
SellUI::~SellUI() = default;

void SellUI::init() {
    AbstractPopupUI::init();
    // Silver holds until `setCurrency` is called. `update` and `styleAction` compare this pointer
    // by address, so it has to point at the `Currency` constants, not at a copy.
    currency_ = &Currency::SILVER;

    itemIcon_ = std::make_shared<LayoutGroup>();
    itemIcon_->setLayout(std::make_shared<AnchorLayout>());
    itemIcon_->setTouchable(false);
    auto iconData = std::make_shared<AnchorLayoutData>();
    iconData->top = kIconTop;
    iconData->horizontalCenter = 0;
    itemIcon_->setLayoutData(iconData);
    contentGroup->addChild(itemIcon_);

    sentenceRow_ = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 5;
    row->crossAlign = Align::Center;
    sentenceRow_->setLayout(row);
    auto rowData = std::make_shared<AnchorLayoutData>();
    rowData->top = kSentenceGap;
    // With this anchor `top` counts from the icon's lower edge instead of the content's top, so
    // the sentence moves down when a taller icon or card is shown.
    rowData->topAnchor = itemIcon_.get();
    rowData->horizontalCenter = 0;
    sentenceRow_->setLayoutData(rowData);
    sentence_ = std::make_shared<Label>();
    sentence_->setStyleName(std::string(LabelStyleName::SELL_POPUP_TEXT));
    currencyIcon_ = std::make_shared<LayoutGroup>();
    price_ = std::make_shared<Label>();
    sentenceRow_->addChild(sentence_);
    sentenceRow_->addChild(currencyIcon_);
    sentenceRow_->addChild(price_);
    contentGroup->addChild(sentenceRow_);

    action_ = std::make_shared<Button>();
    action_->setStyleName(std::string(ButtonStyleName::SELL));
    bottomButtonsGroup->addChild(action_);
    // Hiding comes before the message, so an owner that shows the popup again in reply is not
    // undone by a later `hide`.
    actionListener_ = action_->on(events::Triggered, [this](Event&) {
        hide();
        dispatchMessage(BuySellUIMessage::CONFIRM);
    });
}

// The listener goes first because its lambda holds `this`. Resetting `card_` gives up only this
// member's share of the card.
void SellUI::dispose() {
    actionListener_.reset();
    card_.reset();
    AbstractPopupUI::dispose();
}

SellUI& SellUI::setPrice(int price) {
    price_value = price;
    return *this;
}

// Only the address is kept, so the weapon must outlive its use here; the same holds for the
// armour, the artifact and the currency. The item setters do not clear each other.
SellUI& SellUI::setWeapon(const Weapon& weapon) {
    weapon_ = &weapon;
    return *this;
}

SellUI& SellUI::setArmor(const Armor& armor) {
    armor_ = &armor;
    return *this;
}

SellUI& SellUI::setArtifact(const Artifact& artifact, std::shared_ptr<DisplayObject> card) {
    artifact_ = &artifact;
    card_ = std::move(card);
    return *this;
}

// Replaces the whole sentence, without placeholder filling. An empty string counts as set too,
// since `localize` tests for presence, not for content.
SellUI& SellUI::setCustomText(std::string text) {
    customText_ = std::move(text);
    return *this;
}

SellUI& SellUI::setCurrency(const Currency& currency) {
    currency_ = &currency;
    return *this;
}

// Every armour shares one text, while weapons and artifacts have a text of their own. With no item
// set the name is empty and the placeholder is filled with nothing.
std::string SellUI::itemName() const {
    if (weapon_) return text("weapon_" + std::string(weapon_->name()));
    if (armor_) return text("armor");
    if (artifact_) return text(std::string(artifact_->name()));
    return {};
}

AbstractUIComponent& SellUI::update() {
    AbstractPopupUI::update();
    updateIcon();
    const bool cash = currency_ == &Currency::GOLD;
    currencyIcon_->setStyleName(cash ? kCashIcon : kCoinIcon);
    price_->setStyleName(
        std::string(cash ? LabelStyleName::SELL_POPUP_PRICE_GOLD : LabelStyleName::SELL_POPUP_PRICE_SILVER));
    price_->setText(std::to_string(price_value));
    // The button's style can depend on the currency, so it is chosen again at each update rather
    // than once in `init`.
    styleAction();
    fitSentence();
    return *this;
}

void SellUI::onStageResize() {
    AbstractPopupUI::onStageResize();
    fitSentence();
}

void SellUI::fitSentence() {
    // The sentence wraps within the content area, beside the price; the panel's width follows the stage.
    const double contentWidth =
        stage().stageWidth() - paddingLeft().value_or(0) - paddingRight().value_or(0) - kContentSides;
    sentence_->validate();
    sentence_->setWordWrap(true);
    // The 100 taken off leaves room for the currency icon and the price. With no paddings, a stage
    // 480 wide gives 420 of content and a limit of 320; one 240 wide gives 180, then 80, which is
    // raised to 100.
    sentence_->setMaxWidth(std::max(100.0, contentWidth - 100));
}

void SellUI::styleAction() { action_->setStyleName(std::string(ButtonStyleName::SELL)); }

void SellUI::localize() {
    const std::string name = itemName();
    titleLabel->setText(replacePlaceholder(text(titleKey()), "item", name));
    sentence_->setText(customText_ ? *customText_
                                   : replacePlaceholder(text("weapons_screen_sell_alert_text"), "item", name));
    action_->setLabel(text("weapons_screen_sell"));
}

void SellUI::updateIcon() {
    if (artifact_ && card_) {
        // The style is cleared so that no earlier item picture stays behind the card.
        itemIcon_->setStyleName({});
        // A repeated update with the same card leaves it in place; a different card replaces the
        // old one.
        if (card_->parent() != itemIcon_.get()) {
            itemIcon_->removeChildren();
            itemIcon_->addChild(card_);
        }
        resizeObject(*card_, 300, 60);
        return;
    }
    // The key is built from the weapon's upper-case name or the armour's id: armour 3 asks for
    // CLOTHES_ARMOR_ARMOR_ICONS_ARMOR_3.
    std::optional<std::string> key;
    if (weapon_) key = "WEAPONS_WEAPONS_ICONS_W_" + toUpperUtf8(std::string(weapon_->name()));
    if (armor_) key = "CLOTHES_ARMOR_ARMOR_ICONS_ARMOR_" + std::to_string(armor_->id());
    // Without an entry the icon keeps what it showed.
    if (key && texturesNames)
        if (auto path = texturesNames->get(*key)) itemIcon_->setStyleName(*path);
}

void BuyUI::init() {
    SellUI::init();
    // Both controls are hidden but still exist, because `SellUI::update` goes on writing to them.
    place(*currencyIcon_, false);
    place(*price_, false);
    fullPrice_ = std::make_shared<LayoutGroup>();
    fullPrice_->setLayout(std::make_shared<AnchorLayout>());
    fullPriceLabel_ = std::make_shared<Label>();
    fullPriceLabel_->setStyleName(std::string(LabelStyleName::WEAPON_SELECTED_FULL_PRICE));
    auto centred = [] {
        auto data = std::make_shared<AnchorLayoutData>();
        data->horizontalCenter = 0;
        data->verticalCenter = 0;
        return data;
    };
    fullPriceLabel_->setLayoutData(centred());
    auto stroke = std::make_shared<LayoutGroup>();
    stroke->setStyleName("Artifacts/artifact-old-price-overlay.png");
    stroke->setLayoutData(centred());
    stroke->setTouchable(false);
    // The stroke is added after the label so that it is drawn across the number.
    fullPrice_->addChild(fullPriceLabel_);
    fullPrice_->addChild(stroke);
    // Index 0 puts the full price ahead of the action button, which `SellUI::init` has already
    // added.
    bottomButtonsGroup->addChildAt(fullPrice_, 0);
    place(*fullPrice_, false);
}

BuyUI& BuyUI::setHasDiscount(bool shown) {
    place(*fullPrice_, shown);
    return *this;
}

BuyUI& BuyUI::setFullPrice(int fullPrice) {
    fullPriceLabel_->setText(std::to_string(fullPrice));
    return *this;
}

void BuyUI::localize() {
    // The base call writes the sell label on the button, so the price must be set after it.
    SellUI::localize();
    action_->setLabel(std::to_string(price_value));
}

void BuyUI::styleAction() {
    action_->setStyleName(std::string(currency_ == &Currency::GOLD ? ButtonStyleName::WITH_CASH_PRICE
                                                                   : ButtonStyleName::WITH_COIN_PRICE));
}

} // namespace mrv
