/*
 * Builds the popup's controls in init(), then fills them from the offer and pack given to set().
 * The time left is copied into a local count that tick() lowers once a timer step, while the pack
 * is held by pointer and read anew at each refresh. update(), which show() runs, joins the timer
 * and redraws; hide(), dispose() and a count that runs out leave it. init() must come before
 * set(), which uses the controls unchecked. The weapon variant lays three captions over the same
 * popup and asks its subclasses where they go.
 */
#include "game/views/ui/specialOffer/SpecialOfferPopupUI.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/utils/TimeFormatUtils.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/runtime/Runtime.hpp"

#include <cmath>
#include <filesystem>
#include <fmt/format.h>
#include <stdexcept>

namespace mrv {

namespace {

// Both values are offsets from the parent's centre: centred(0, 0) is dead centre, while
// StarterPackUI's damage caption gets centred(27, 0).
std::shared_ptr<AnchorLayoutData> centred(std::optional<double> x, std::optional<double> y) {
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = x;
    data->verticalCenter = y;
    return data;
}

} // namespace

SpecialOfferPopupUI::SpecialOfferPopupUI() = default;
SpecialOfferPopupUI::~SpecialOfferPopupUI() = default;

void SpecialOfferPopupUI::init() {
    AbstractPopupUI::init();
    LayoutGroup& group = layoutGroup();
    banner_ = std::make_shared<ImageLoader>();
    banner_->setTextureScale(1);
    banner_->setTouchable(false);
    // Index 0 puts the banner beneath whatever the base init() has already added; the timer and
    // the buy button are appended and so lie above it.
    group.addChildAt(banner_, 0);

    auto timerGroup = std::make_shared<LayoutGroup>();
    timerGroup->setStyleName("Bundle/bundle-banner-timer-bg.png");
    timerGroup->setLayout(std::make_shared<AnchorLayout>());
    auto timerData = std::make_shared<AnchorLayoutData>();
    timerData->top = 10;
    timerData->left = 0;
    timerGroup->setLayoutData(timerData);
    timer_ = std::make_shared<Label>();
    timer_->setStyleName(std::string(LabelStyleName::SPECIAL_OFFER_LABEL));
    timer_->setLayoutData(centred(0, 0));
    timerGroup->addChild(timer_);
    group.addChild(timerGroup);

    buy_ = std::make_shared<Button>();
    buy_->setStyleName(std::string(ButtonStyleName::SPECIAL_OFFER_BUY));
    buy_->setName("specialOffer.buyBtn"); // for the test driver
    auto buyData = std::make_shared<AnchorLayoutData>();
    buyData->right = 20;
    buyData->bottom = 20;
    buy_->setLayoutData(buyData);
    group.addChild(buy_);
    // The handler captures `this`, so its handle is kept in a member and dropped in dispose().
    buyListener_ =
        buy_->on(events::Triggered, [this](Event&) { dispatchMessage(SpecialOfferPopupUIMessage::BUY_CLICKED); });

    // The full price, struck through, left of the buy button.
    auto full = std::make_shared<LayoutGroup>();
    full->setLayout(std::make_shared<AnchorLayout>());
    auto fullData = std::make_shared<AnchorLayoutData>();
    fullData->bottom = 20;
    fullData->right = 10;
    // With this anchor, `right` counts from the buy button instead of the group's edge. It is a
    // raw pointer, so the button has to stay alive as long as the layout uses it.
    fullData->rightAnchor = buy_.get();
    full->setLayoutData(fullData);
    fullPrice_ = std::make_shared<Label>();
    fullPrice_->setStyleName(std::string(LabelStyleName::SPECIAL_OFFER_OLD_PRICE));
    fullPrice_->setLayoutData(centred(0, 0));
    auto stroke = std::make_shared<LayoutGroup>();
    stroke->setStyleName("Bundle/bundle-old-price.png");
    stroke->setTouchable(false);
    auto strokeData = std::make_shared<AnchorLayoutData>();
    strokeData->left = 0;
    strokeData->right = 0;
    strokeData->verticalCenter = 0;
    stroke->setLayoutData(strokeData);
    // The label goes in before the stroke, so the line is drawn across the digits.
    full->addChild(fullPrice_);
    full->addChild(stroke);
    group.addChild(full);
    fullPriceGroup_ = full;

    // This layout data belongs to the base class and is edited in place, hence the changed() call
    // once both values are set. The layout data made above is filled in before it is handed over.
    closeBtnLayoutData->right = 0;
    closeBtnLayoutData->top = 10;
    closeBtnLayoutData->changed();
}

void SpecialOfferPopupUI::dispose() {
    // The timer's callback captures `this`, so it has to go before the popup is torn down.
    if (timer) timer->remove(this);
    buyListener_.reset();
    AbstractPopupUI::dispose();
}

SpecialOfferPopupUI& SpecialOfferPopupUI::set(const SpecialOfferItemModel& offer, const PaymentProductModel& pack) {
    // An offer without a banner address leaves the current picture as it is.
    if (const auto& url = offer.spec().bannerURL) {
        if (http && url->find("://") != std::string::npos) {
            // A full address is loaded as it stands.
            banner_->setUrl(*url, *http);
        } else {
            // A relative banner lies beside the application, wherever it was started from.
            std::filesystem::path file(*url);
            if (file.is_relative()) file = Runtime::appFolder() / file;
            // Normalising works on the text alone: a folder joined with "./img/a.png" becomes
            // folder/img/a.png, and the disk is not consulted.
            banner_->setFile(file.lexically_normal().string());
        }
    }
    itemId_ = pack.id();
    // Only the address is kept, so the pack must outlive its use here. In return, a price that
    // arrives later shows at the next update().
    pack_ = &pack;
    timeLeft_ = offer.timeLeft();
    refreshTimer();
    refreshPrices();
    return *this;
}

AbstractUIComponent& SpecialOfferPopupUI::update() {
    AbstractPopupUI::update();
    // Adding the same owner again changes nothing.
    if (timeLeft_ > 0 && timer && !timer->contains(this)) timer->add(this, [this] { tick(); });
    refreshTimer();
    refreshPrices();
    return *this;
}

// Each opening goes through update(), which rejoins the timer that hide() left.
SpecialOfferPopupUI& SpecialOfferPopupUI::show() {
    AbstractPopupUI::show();
    update();
    return *this;
}

// The count stands still while the popup is closed; set() is what brings it up to date.
SpecialOfferPopupUI& SpecialOfferPopupUI::hide() {
    AbstractPopupUI::hide();
    if (timer) timer->remove(this);
    return *this;
}

// From 1 the count drops to 0, the popup leaves the timer and zero is shown. The popup stays open
// and sends no message.
void SpecialOfferPopupUI::tick() {
    --timeLeft_;
    // The tick may unregister itself: the timer allows it.
    if (timeLeft_ <= 0 && timer) timer->remove(this);
    refreshTimer();
}

void SpecialOfferPopupUI::refreshTimer() {
    if (timer_) timer_->setText(TimeFormatUtils::formatSeconds(timeLeft_, TimeFormatUtils::HHMMSS));
}

void SpecialOfferPopupUI::refreshPrices() {
    // There is no pack until set() has been called, though update() may run before that.
    if (!pack_) return;
    buy_->setLabel(pack_->priceString());
    // The struck-through full price is twice the pack's, in its currency; until a store names a price it reads 0.00.
    const std::optional<double> price = pack_->price();
    // A missing, infinite or NaN price counts as 0. A price of 4.99 with the currency "USD" gives
    // "USD 9.98".
    const double full = price && std::isfinite(*price) ? *price * 2 : 0;
    fullPrice_->setText(pack_->currency() + " " + fmt::format("{:.2f}", full));
}

// The positions and the style come from virtual getters, which reach the subclass because init()
// runs after construction. The captions have no text until localize() runs.
void WeaponSpecialOfferUI::init() {
    SpecialOfferPopupUI::init();
    // The loop walks the addresses of the members, so each new label lands in its own field.
    for (auto* caption : {&damage_, &accuracy_, &fireRate_}) {
        *caption = std::make_shared<Label>();
        (*caption)->setStyleName(captionStyleName());
        (*caption)->setTouchable(false);
    }
    damage_->setLayoutData(centred(damageCenter(), captionsVerticalCenter()));
    accuracy_->setLayoutData(centred(accuracyCenter(), captionsVerticalCenter()));
    fireRate_->setLayoutData(centred(fireRateCenter(), captionsVerticalCenter()));
    for (auto* caption : {&damage_, &accuracy_, &fireRate_})
        layoutGroup().addChild(*caption);
}

void WeaponSpecialOfferUI::localize() {
    SpecialOfferPopupUI::localize();
    damage_->setText(text("weapons_screen_damage"));
    accuracy_->setText(text("weapons_screen_accuracy"));
    fireRate_->setText(text("weapons_screen_fire_rate"));
}

// These defaults throw instead of being pure virtual, so a subclass that forgets one still
// compiles but fails in init(). captionStyleName() is asked first there.
double WeaponSpecialOfferUI::damageCenter() const { throw std::logic_error("override!"); }
double WeaponSpecialOfferUI::accuracyCenter() const { throw std::logic_error("override!"); }
double WeaponSpecialOfferUI::fireRateCenter() const { throw std::logic_error("override!"); }
double WeaponSpecialOfferUI::captionsVerticalCenter() const { throw std::logic_error("override!"); }
std::string WeaponSpecialOfferUI::captionStyleName() const { throw std::logic_error("Override!"); }

} // namespace mrv
