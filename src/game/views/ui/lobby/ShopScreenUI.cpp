/*
 * Builds the shop screen of the lobby: a row of cards for the chosen tab, coins or cash, and a box
 * below it that offers to remove the ads. update() turns the payment catalogue into card records,
 * puts them into one shared collection, and the list draws each record with a ShopListItem. A
 * touch travels from the card's button through the list's item event to cardTouched(), which notes
 * the product id and sends a message; the buying itself happens elsewhere. While no reward video
 * is available, a global timer keeps refreshing the free-video card, and hide(), dispose() and the
 * destructor all stop it.
 */
#include "game/views/ui/lobby/ShopScreenUI.hpp"

#include "devkit/ads/AdsModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/List.hpp"
#include "platform/controls/ListCollection.hpp"
#include "platform/controls/ToggleButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/InputEvents.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// A card is 100 wide and 150 + 36 = 186 high, the picture part standing directly on the strip.
constexpr double kCardWidth = 100, kCardTop = 150, kCardStrip = 36;
constexpr double kRemoveAdsHeight = 52;
// Amount shown on the free-video card while there is no current profile whose level could set the
// reward.
constexpr int kNoProfileVideoReward = 50;

/// A card of the list: the amount, an info or best-value line and the pack's picture over the price or the
/// watch strip.
class ShopListItem final : public LayoutGroupListItemRenderer {
public:
    // Builds the whole tree once, with parts for both kinds of card; itemChanged() later fills it
    // and shows or hides the parts the record needs.
    ShopListItem() {
        setLayout(std::make_shared<AnchorLayout>());
        setSize(kCardWidth, kCardTop + kCardStrip);
        auto top = picture("Coins/shop-item-bg.png");
        top->setLayout(std::make_shared<AnchorLayout>());
        top->setSize(kCardWidth, kCardTop);
        top->setLayoutData(anchored(0, 0, {}, 0));
        auto money = row(3);
        currency_ = picture();
        currency_->setSize(20, 20);
        money->addChild(currency_);
        amount_ = label(LabelStyleName::SHOP_LIST_ITEM_MONEY_VALUE);
        money->addChild(amount_);
        money->setLayoutData(centredX(8));
        top->addChild(money);
        // The info or best-value line stands under the amount's whole line, however tall its face draws it.
        info_ = label(LabelStyleName::SHOP_LIST_ITEM_INFO);
        auto infoData = centredX(0);
        infoData->topAnchor = money.get();
        info_->setLayoutData(infoData);
        top->addChild(info_);
        // Shares its place with the info line. The two do not collide because update() gives info
        // text to the video card and best-value text to catalogue products.
        best_ = label(LabelStyleName::SHOP_LIST_ITEM_BEST);
        auto bestData = centredX(0);
        bestData->topAnchor = money.get();
        best_->setLayoutData(bestData);
        top->addChild(best_);
        pack_ = picture();
        pack_->setLayoutData(centredX({}, 4));
        top->addChild(pack_);
        addChild(top);

        strip_ = picture();
        strip_->setLayout(std::make_shared<AnchorLayout>());
        strip_->setSize(kCardWidth, kCardStrip);
        strip_->setLayoutData(anchored({}, 0, 0, 0));
        lower_ = row(4);
        auto lowerData = std::make_shared<AnchorLayoutData>();
        lowerData->horizontalCenter = 0;
        lowerData->verticalCenter = 0;
        lower_->setLayoutData(lowerData);
        price_ = label(LabelStyleName::SHOP_LIST_ITEM_PRICE);
        lower_->addChild(price_);
        watchIcon_ = picture();
        lower_->addChild(watchIcon_);
        watch_ = label(LabelStyleName::SHOP_LIST_ITEM_WATCH);
        lower_->addChild(watch_);
        strip_->addChild(lower_);
        addChild(strip_);

        // Added last and anchored to all four sides, so it lies over the picture and the strip and
        // the whole card reacts. The press effect shrinks just the row with the price or the watch
        // label.
        button_ = std::make_shared<Button>();
        button_->setSkin(ImageFromTexture::solid(0xFFFFFF, 0));
        button_->setLayoutData(anchored(0, 0, 0, 0));
        addChild(button_);
        listeners_.push_back(pressScaling(*button_, *lower_, 0.9));
        // The button takes the card's touches: its trigger is the card's, which passes the record to the list.
        listeners_.push_back(button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); }));
    }

protected:
    // Fills the card from its record. Missing data or a null record leaves the card as it was. The
    // parts that depend on the record are set in both directions, shown or hidden, text or empty
    // string, so nothing of an earlier record stays visible when the card gets another one.
    void itemChanged() override {
        const std::any* item = data();
        if (!item || !item->has_value()) return;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact: a shared_ptr to a const record would be refused too.
        const auto* held = std::any_cast<std::shared_ptr<ShopListItemVo>>(item);
        if (!held) throw std::invalid_argument("invalid data type");
        if (!*held) return;
        const ShopListItemVo& r = **held;
        // Currencies are compared by address, so a record must point at the shared Currency
        // objects themselves, not at copies.
        const bool gold = !r.isVideoItem && r.currency == &Currency::GOLD;
        currency_->setStyleName(gold ? "Weapons/cash-icon-x48.png" : "Weapons/coin-icon-x48.png");
        amount_->setText(std::to_string(r.moneyValue));
        place(*info_, r.moneyInfoText.has_value());
        info_->setText(r.moneyInfoText.value_or(std::string()));
        place(*best_, !r.isVideoItem && r.bestValueText.has_value());
        best_->setText(r.bestValueText.value_or(std::string()));
        pack_->setStyleName(r.moneyIconStyleName);
        strip_->setStyleName(r.isVideoItem ? "Coins/shop-blue-bottom-8-2-2x2.png"
                                           : "Coins/shop-green-bottom-8-2-2x2.png");
        place(*price_, !r.isVideoItem);
        price_->setText(r.priceValueText.value_or(std::string()));
        place(*watchIcon_, r.showVideoIcon);
        watchIcon_->setStyleName(r.isEnabled ? "Coins/shop-free-watch-icon.png" : "Coins/shop-free-lock-icon.png");
        place(*watch_, r.isVideoItem);
        watch_->setText(r.videoLabelText);
        setTouchable(r.isEnabled);
        // Long words are drawn smaller rather than cut at the card's edges.
        for (Label* text : {watch_.get(), price_.get()}) {
            // The scale goes back to 1 first; otherwise a label shrunk for a long text would stay
            // small when a short one follows.
            text->setScale(1);
            text->validate();
            // The room is 100 - 12 = 88, or 62 when the watch icon shares the row. A price 110
            // wide is thus drawn at 88 / 110 = 0.8.
            const double room = kCardWidth - 12 - (text == watch_.get() && r.showVideoIcon ? 26 : 0);
            if (text->width() > room) text->setScale(room / text->width());
        }
        validate();
    }

private:
    std::shared_ptr<LayoutGroup> currency_, pack_, strip_, lower_, watchIcon_;
    std::shared_ptr<Label> amount_, info_, best_, price_, watch_;
    std::shared_ptr<Button> button_;
    std::vector<Listener> listeners_;
};

} // namespace

// Formats a countdown as at least two digits each: 125 gives "02:05", a negative value "00:00".
// Minutes are not turned into hours, so 6000 gives "100:00".
std::string minutesAndSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    const int minutes = seconds / 60, rest = seconds % 60;
    std::string m = std::to_string(minutes), s = std::to_string(rest);
    if (m.size() < 2) m = "0" + m;
    if (s.size() < 2) s = "0" + s;
    return m + ":" + s;
}

ShopScreenUI::ShopScreenUI() = default;

// The timer's callback holds a bare pointer to this screen, so it must be gone before the object
// is.
ShopScreenUI::~ShopScreenUI() { stopTicking(); }

// Builds the list and the remove-ads box, then picks the coins tab. That choice comes last because
// it runs update(), which uses the collection, the list's layout data and the box, and it needs
// both tab buttons to exist by then.
void ShopScreenUI::init() {
    AbstractTitleLobbyScreenUIComponent::init();
    // The two tabs stand in the title row.
    titleIcon->setVisible(false);
    titleLabel->setVisible(false);
    // The add buttons lead here: on this screen the amounts stand alone.
    hideAddMoneyButtons();

    list_ = std::make_shared<List>();
    list_->setSelectionMode(SelectionMode::None);
    list_->setVerticalScrollPolicy(ScrollPolicy::Off);
    list_->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    list_->setClipContent(false);
    list_->setCenterShortContent(true);
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = 5;
    layout->crossAlign = Align::Center;
    layout->mainAlign = Align::Center;
    list_->setLayout(layout);
    list_->setItemRendererFactory([] { return std::make_shared<ShopListItem>(); });
    // One row of cards, in the middle of the room the remove-ads box leaves.
    listData_ = anchored({}, 10, {}, 10);
    listData_->verticalCenter = 0;
    list_->setLayoutData(listData_);
    list_->setExplicitHeight(kCardTop + kCardStrip + 4);
    content().addChild(list_);
    // This one collection stays with the list; update() swaps its contents, not the object.
    collection_ = std::make_shared<ListCollection>();
    list_->setDataProvider(collection_);
    listeners_.push_back(list_->on(events::ItemTriggered, [this](Event& e) {
        auto* item = dynamic_cast<ItemEvent*>(&e);
        if (!item) return;
        if (const std::any* data = collection_->itemAt(item->index()))
            if (const auto* held = std::any_cast<std::shared_ptr<ShopListItemVo>>(data))
                if (*held) cardTouched(**held);
    }));

    removeAds_ = picture("Coins/black-70-bg-2-2-2x2.png");
    removeAds_->setTouchable(true);
    removeAds_->setLayout(std::make_shared<AnchorLayout>());
    removeAds_->setLayoutData(anchored({}, 0, 0, 0));
    removeAds_->setExplicitHeight(kRemoveAdsHeight);
    auto icon = picture("Coins/remove-ads-icon.png");
    auto iconData = anchored({}, {}, {}, 12);
    iconData->verticalCenter = 0;
    icon->setLayoutData(iconData);
    removeAds_->addChild(icon);
    removeAdsTitle_ = label(LabelStyleName::SHOP_REMOVE_ADS_TITLE);
    removeAdsTitle_->setLayoutData(anchored(6, {}, {}, 64));
    removeAds_->addChild(removeAdsTitle_);
    removeAdsText_ = label(LabelStyleName::SHOP_REMOVE_ADS_TEXT);
    removeAdsText_->setLayoutData(anchored(26, 140, {}, 64));
    removeAds_->addChild(removeAdsText_);
    removeAdsButton_ = std::make_shared<Button>();
    removeAdsButton_->setStyleName(std::string(ButtonStyleName::POPUP_GREEN));
    auto buttonData = anchored({}, 12, {}, {});
    buttonData->verticalCenter = 0;
    removeAdsButton_->setLayoutData(buttonData);
    removeAds_->addChild(removeAdsButton_);
    listeners_.push_back(removeAdsButton_->on(events::Triggered, [this](Event&) {
        // The product is looked up at the moment of the touch, so a catalogue changed since init()
        // is respected, and without such a product the touch does nothing.
        const PaymentProductModel* noAds = paymentsConfigModel ? paymentsConfigModel->noAdsProduct() : nullptr;
        if (!noAds) return;
        selectedShopProductId_ = noAds->id();
        dispatchMessage(ShopScreenUIMessage::BUY);
    }));
    content().addChild(removeAds_);
    place(*removeAds_, false);
    selectTab(true);
}

// Stopping twice does no harm, so the destructor may run after this.
void ShopScreenUI::dispose() {
    stopTicking();
    listeners_.clear();
    AbstractTitleLobbyScreenUIComponent::dispose();
}

// The tabs are made here, not in init(). selectTab() and localize() dereference them unchecked, so
// this has to run before either.
void ShopScreenUI::createTitleGroupItems() {
    AbstractTitleLobbyScreenUIComponent::createTitleGroupItems();
    coins_ = createTitleBtn();
    cash_ = createTitleBtn();
    // Named for the test driver.
    coins_->setName("shopScreen.coinsTab");
    cash_->setName("shopScreen.cashTab");
    titleButtonsGroup->addChild(coins_);
    titleButtonsGroup->addChild(cash_);
}

// Any tab other than the coins one counts as cash. The list is already rebuilt when the message
// goes out, so its receiver finds the new tab's cards.
void ShopScreenUI::titleBtnClicked(ToggleButton& tab) {
    selectTab(&tab == coins_.get());
    dispatchMessage(ShopScreenUIMessage::TITLE_BUTTON_CLICKED);
}

// The flag is set first because update() reads it to choose the products. The list is rebuilt even
// if the tab was already chosen.
void ShopScreenUI::selectTab(bool coins) {
    coinsTab_ = coins;
    selectTitleButton(coins ? *coins_ : *cash_);
    validateTitleButtonPadding(*coins_);
    validateTitleButtonPadding(*cash_);
    update();
}

// Silver is the currency of the coins tab, gold that of the cash tab.
void ShopScreenUI::openSilver() { selectTab(true); }

void ShopScreenUI::openGold() { selectTab(false); }

// Rebuilds the cards of the current tab from the models and decides whether the remove-ads box is
// shown. Without a payments model the coins tab still gets its video card, and the cash tab is
// empty.
AbstractTitleLobbyScreenUIComponent& ShopScreenUI::update() {
    AbstractTitleLobbyScreenUIComponent::update();

    std::vector<std::any> items;
    if (coinsTab_) {
        // The video record is made once and reused, since refreshVideoCard() finds it in the
        // collection by pointer.
        if (!videoCard_) {
            videoCard_ = std::make_shared<ShopListItemVo>();
            videoCard_->isVideoItem = true;
            videoCard_->showVideoIcon = true;
            videoCard_->currency = &Currency::SILVER;
            videoCard_->moneyIconStyleName = "Coins/shop-pack-free-icon.png";
        }
        const ProfileModel* profile = userModel ? userModel->currentProfileImmutable() : nullptr;
        videoCard_->moneyValue = profile ? VideoLimitModel::getReward(profile->level()) : kNoProfileVideoReward;
        videoCard_->moneyInfoText = text("shop_screen_item_free");
        // Sets the enabled flag and the label before the record enters the new list, so the card
        // is right from its first drawing.
        refreshVideoCard();
        items.emplace_back(videoCard_);
    }
    const PaymentProductModel* noAds = nullptr;
    if (paymentsConfigModel) {
        for (const auto& product : paymentsConfigModel->productListImmutable()) {
            if (!product || !product->enabled() || !product->isMoneyOnlyPack()) continue;
            // The coins tab takes products with more than 0 coins, the cash tab those with more
            // than 0 cash.
            if (coinsTab_ ? product->coins() <= 0 : product->cash() <= 0) continue;
            auto record = std::make_shared<ShopListItemVo>();
            // A product with 0 coins and 30 cash becomes a gold card showing 30.
            record->currency = product->coins() == 0 ? &Currency::GOLD : &Currency::SILVER;
            record->itemId = product->id();
            if (product->isBestValue()) record->bestValueText = text("shop_screen_item_best_value");
            record->priceValueText = product->priceString();
            record->moneyIconStyleName = product->iconStyleName();
            record->moneyValue = record->currency == &Currency::GOLD ? product->cash() : product->coins();
            items.emplace_back(std::move(record));
        }
        noAds = paymentsConfigModel->noAdsProduct();
    }
    collection_->setItems(std::move(items));

    // A catalogue without the no-ads product has nothing to offer in the box.
    if (noAds) removeAdsButton_->setLabel(noAds->priceString());
    const bool adsShown = adsModel && (adsModel->bannerIsEnabled() || adsModel->interIsEnabled());
    const bool paid = userModel && userModel->hasPayments();
    // The box needs all of these: a no-ads product, a user without payments, ads enabled in the
    // config, and banners or interstitials switched on. A missing ads model or ads config hides
    // it; a missing user model counts as no payments.
    const bool box = noAds && !paid && adsConfigModel && adsConfigModel->enabled() && adsShown;
    place(*removeAds_, box);
    // With the box shown the list moves up by 52 / 2 = 26, to the middle of the space left above
    // it.
    listData_->verticalCenter = box ? -kRemoveAdsHeight / 2 : 0;
    list_->setLayoutData(listData_);
    return *this;
}

// hide() ends the ticking, so the limit is checked afresh at each showing and the countdown
// resumes if it is still needed.
AbstractUIComponent& ShopScreenUI::show() {
    AbstractTitleLobbyScreenUIComponent::show();
    checkRewardedVideoLimit();
    return *this;
}

AbstractUIComponent& ShopScreenUI::hide() {
    stopTicking();
    return AbstractTitleLobbyScreenUIComponent::hide();
}

// The flag mirrors the entry in the global timer, which is keyed by this screen. It must change
// together with add and remove.
void ShopScreenUI::stopTicking() {
    if (!ticking_) return;
    ticking_ = false;
    Timer::global().remove(this);
}

// Serves both as the first check and as the timer's callback. With no videos left it registers
// once, the flag preventing a second entry; when one becomes available, the next tick removes the
// entry and enables the card. Without a limit model it does not tick at all.
void ShopScreenUI::checkRewardedVideoLimit() {
    const bool none = videoLimitModel && videoLimitModel->videoCountAvailable() == 0;
    if (none && !ticking_) {
        ticking_ = true;
        Timer::global().add(this, [this] { checkRewardedVideoLimit(); });
    } else if (!none) {
        stopTicking();
    }
    refreshVideoCard();
}

// Does nothing until the coins tab has created the record. Without a limit model the card is
// disabled and reads "00:00".
void ShopScreenUI::refreshVideoCard() {
    if (!videoCard_) return;
    const int available = videoLimitModel ? videoLimitModel->videoCountAvailable() : 0;
    videoCard_->isEnabled = available > 0;
    videoCard_->videoLabelText =
        available > 0 ? text("shop_screen_item_watch")
                      : minutesAndSeconds(videoLimitModel ? videoLimitModel->secondsUntilNextVideoAvailable() : 0);
    // On the cash tab the record is not in the collection; it is still brought up to date, but
    // there is no card to redraw.
    const int at = collection_->find([this](const std::any& item) {
        const auto* held = std::any_cast<std::shared_ptr<ShopListItemVo>>(&item);
        return held && *held == videoCard_;
    });
    // The record was changed in place behind its pointer, which the collection cannot notice by
    // itself, so it has to be told.
    if (at >= 0) collection_->updateItemAt(at);
}

// Common end of real touches and touchCard(). The disabled check matters for the latter, which
// bypasses the card's own touchable state.
void ShopScreenUI::cardTouched(const ShopListItemVo& record) {
    if (!record.isEnabled) return;
    if (record.isVideoItem) {
        dispatchMessage(ShopScreenUIMessage::SHOW_VIDEO);
        return;
    }
    // Stored before the message is sent, so whoever handles BUY can already read the id. A video
    // touch leaves the earlier id in place.
    selectedShopProductId_ = record.itemId;
    dispatchMessage(ShopScreenUIMessage::BUY);
}

// Returns the current cards in list order. The pointers are shared with the collection, so
// changing a record through them changes the screen's own data.
std::vector<std::shared_ptr<ShopListItemVo>> ShopScreenUI::cards() const {
    std::vector<std::shared_ptr<ShopListItemVo>> out;
    for (int i = 0; i < collection_->length(); ++i)
        if (const auto* held = std::any_cast<std::shared_ptr<ShopListItemVo>>(collection_->itemAt(i)))
            out.push_back(*held);
    return out;
}

// Takes the same way as a touch on the card, but by position in the current tab: on the coins tab
// 0 is the video card and products start at 1.
void ShopScreenUI::touchCard(int index) {
    if (const std::any* data = collection_->itemAt(index))
        if (const auto* held = std::any_cast<std::shared_ptr<ShopListItemVo>>(data))
            if (*held) cardTouched(**held);
}

// Sets the fixed texts only. Those on the cards are looked up when update() or refreshVideoCard()
// fills the records.
void ShopScreenUI::localize() {
    titleLabel->setText(text("shop_screen_title"));
    coins_->setLabel(text("shop_screen_coins"));
    cash_->setLabel(text("shop_screen_cash"));
    removeAdsTitle_->setText(text("shop_screen_remove_ads_title"));
    removeAdsText_->setText(text("shop_screen_remove_ads_text"));
}

} // namespace mrv
