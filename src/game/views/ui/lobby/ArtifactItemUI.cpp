/*
 * Builds one artifact's card once in the constructor and repaints it from stored state in
 * update(). The setters for the model, name, gold and discount text only store their value, so
 * update() has to run after them, while setSelected() and hideActionButton() call it themselves.
 * Taps leave the card as TAP, BUY and SELL events, and the screen that hears them decides what is
 * selected. draw() runs after layout and scales the name to the room that is left.
 */
#include "game/views/ui/lobby/ArtifactItemUI.hpp"

#include "game/controlkit/discount/DiscountGroup.hpp"
#include "game/enums/Artifact.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/profile/ProfileItemModels.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/text/Utf8.hpp"

namespace mrv {

namespace {

constexpr double kIconSize = 50;
constexpr double kNameGap = 6;

} // namespace

ArtifactItemUI::ArtifactItemUI(const TexturesNames* textures)
    : textures_(textures) {
    setLayout(std::make_shared<AnchorLayout>());
    setMinHeight(58);
    selectionBg_ = std::make_shared<LayoutGroup>();
    selectionBg_->setStyleName("Artifacts/selected-artifact-bg-10-10-2x2.png");
    selectionBg_->setTouchable(false);
    selectionBg_->setLayoutData(anchored(0, 0, 0, 0));
    selectionBg_->setVisible(false);
    // Children are added from back to front, so the selection background has to come first to lie
    // under everything else.
    addChild(selectionBg_);

    icon_ = std::make_shared<LayoutGroup>();
    icon_->setTouchable(false);
    icon_->setExplicitWidth(kIconSize);
    icon_->setExplicitHeight(kIconSize);
    auto iconData = anchored({}, {}, {}, 6);
    iconData->verticalCenter = 0;
    icon_->setLayoutData(iconData);
    addChild(icon_);
    badge_ = std::make_shared<LayoutGroup>();
    badge_->setStyleName("Profile/discount.png");
    badge_->setTouchable(false);
    // The icon spans 6 to 56 from the left, so the badge starts at 40 and covers the icon's last
    // 16 points.
    badge_->setLayoutData(anchored(2, {}, {}, 6 + kIconSize - 16));
    addChild(badge_);

    nameLabel_ = std::make_shared<Label>();
    nameLabel_->setStyleName(std::string(LabelStyleName::ARTIFACT_NAME));
    nameLabel_->setTouchable(false);
    auto nameData = anchored({}, {}, {}, 10);
    nameData->verticalCenter = -9;
    // The anchor is a bare pointer to the icon, so name and pips both start at 6 + 50 + 10 = 66
    // and follow the icon if it is moved or resized.
    nameData->leftAnchor = icon_.get();
    nameLabel_->setLayoutData(nameData);
    addChild(nameLabel_);
    auto pipRow = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 3;
    pipRow->setLayout(row);
    pipRow->setTouchable(false);
    auto pipData = anchored({}, {}, {}, 10);
    pipData->verticalCenter = 12;
    pipData->leftAnchor = icon_.get();
    pipRow->setLayoutData(pipData);
    for (auto& pip : pips_) {
        pip = std::make_shared<LayoutGroup>();
        pipRow->addChild(pip);
    }
    addChild(pipRow);

    tap_ = std::make_shared<Button>();
    tap_->setLayoutData(anchored(0, 0, 0, 0));
    // The tap area covers the whole card but is added before buy and sell, so those two lie above
    // it and get their own touches.
    addChild(tap_);
    buy_ = std::make_shared<Button>();
    buy_->setStyleName(std::string(ButtonStyleName::WITH_CASH_PRICE));
    auto buyData = anchored({}, 8, {}, {});
    buyData->verticalCenter = 0;
    buy_->setLayoutData(buyData);
    addChild(buy_);
    sell_ = std::make_shared<Button>();
    sell_->setStyleName(std::string(ButtonStyleName::ARTIFACT_SELL));
    // Sell shares buy's layout data and so takes the same spot; update() never shows both, since
    // one needs the artifact owned and the other not owned.
    sell_->setLayoutData(buyData);
    addChild(sell_);
    discount_ = std::make_shared<DiscountGroup>();
    auto discountData = anchored({}, 8, {}, {});
    discountData->rightAnchor = buy_.get();
    discountData->verticalCenter = 0;
    discount_->setLayoutData(discountData);
    discount_->setTouchable(false);
    addChild(discount_);

    listeners_.push_back(tap_->on(events::Triggered, [this](Event&) { dispatch(TAP); }));
    auto action = [this](std::string_view type) {
        // A press on the button of an unselected card sends TAP first, so a listener can select
        // this artifact before it handles the purchase or sale.
        if (!selected_) dispatch(TAP);
        dispatch(type);
    };
    listeners_.push_back(buy_->on(events::Triggered, [action](Event&) { action(BUY); }));
    listeners_.push_back(sell_->on(events::Triggered, [action](Event&) { action(SELL); }));
    listeners_.push_back(discount_->on(DiscountGroup::TIME_PASSED, [this](Event&) { update(); }));
}

ArtifactItemUI::~ArtifactItemUI() = default;

void ArtifactItemUI::dispose() {
    // The card does not own the model, it just lets go of the pointer; the listeners capture this
    // and are dropped before the base class tears down the children.
    model_ = nullptr;
    listeners_.clear();
    LayoutGroup::dispose();
}

void ArtifactItemUI::setSelected(bool selected) {
    selected_ = selected;
    selectionBg_->setVisible(selected);
    update();
}

void ArtifactItemUI::hideActionButton() {
    // Nothing sets this back, so a card turned into the copy stays one for the rest of its life.
    withoutButtons_ = true;
    setTouchable(false);
    update();
}

void ArtifactItemUI::stopAllTimers() { discount_->stopTimer(); }

int ArtifactItemUI::visiblePips() const {
    int n = 0;
    for (const auto& pip : pips_)
        n += pip->visible() ? 1 : 0;
    return n;
}

void ArtifactItemUI::draw() {
    // The base class must lay out first, because the positions and widths read below come from
    // that pass.
    LayoutGroup::draw();
    // Long names (the Russian ones) keep to the room left of the buy or sell button, or of the discount.
    const Control* beside = buy_->visible()        ? static_cast<const Control*>(buy_.get())
                            : sell_->visible()     ? static_cast<const Control*>(sell_.get())
                            : discount_->visible() ? static_cast<const Control*>(discount_.get())
                                                   : nullptr;
    const double end = (beside ? beside->x() : actualWidth()) - kNameGap;
    const double room = end - nameLabel_->x(), natural = nameLabel_->actualWidth();
    // With a button at x 210 the name ends at 204; starting at 66 it has 138 points, so a name 184
    // wide is scaled to 0.75. A name that fits, or a card with no room at all, keeps scale 1.
    const double scale = room > 0 && natural > room ? room / natural : 1;
    if (nameLabel_->scaleX() != scale) nameLabel_->setScale(scale);
}

// Works without a model too: the card then shows one pip, price 0 and the buy button, and keeps
// the icon it had.
void ArtifactItemUI::update() {
    discount_->setVisible(false);
    const Artifact* type = model_ ? model_->type() : nullptr;
    const ArtifactSpecVo* spec = model_ ? model_->spec().get() : nullptr;
    const int points = type ? type->skillPoints() : 1;
    pipTexture_ = selected_ ? "Artifacts/artifact-power-1-green.png" : "Artifacts/artifact-power-1-gray.png";
    for (std::size_t i = 0; i < pips_.size(); ++i) {
        pips_[i]->setStyleName(pipTexture_);
        // The first pip shows whatever the points are. With 2 points the second shows and the
        // third, which needs 3, is hidden and also leaves the row's layout.
        const bool shown = i == 0 || points >= int(i) + 1;
        pips_[i]->setVisible(shown);
        pips_[i]->setIncludeInLayout(shown);
    }
    nameLabel_->setText(name_);
    const bool owned = model_ && model_->isRented();
    const int price = spec ? spec->goldPriceForever() : 0;
    buy_->setLabel(std::to_string(price));
    // A price equal to the player's gold still counts as affordable.
    buy_->setStyleName(
        std::string(price <= playerGold_ ? ButtonStyleName::WITH_CASH_PRICE : ButtonStyleName::LOCKED_WITH_CASH_PRICE));
    buy_->setVisible(!owned && !withoutButtons_);
    sell_->setVisible(owned && !withoutButtons_);
    const bool discounted = spec && spec->discountPercent() > 0;
    badge_->setVisible(discounted);
    // A discount implies a spec, and the spec came from the model, so model_ cannot be null inside
    // this block.
    if (withoutButtons_ && discounted) {
        if (model_->currentDiscountUnits() > 0)
            discount_->setCountText(
                replacePlaceholder(discountCountText_, "count", std::to_string(model_->currentDiscountUnits())));
        if (model_->currentDiscountTimeLeft() > 0) {
            discount_->setTimeLeftMilliSec(toInt64(model_->currentDiscountTimeLeft()));
            discount_->startTimer();
        }
        discount_->updateStyles();
    }
    if (!type) return;
    // The disabled picture is used only when the artifact is neither selected nor owned.
    const std::string key = "ARTIFACTS_SMALL_ICONS_" + toUpperUtf8(type->name()) +
                            (selected_ || owned ? "_X100_ICON" : "_X100_ICON_DISABLED");
    std::optional<std::string> path = textures_ ? textures_->get(key) : std::nullopt;
    if (!path) {
        logd("ArtifactItemUI", "Missing icon {}", key);
        iconTexture_.clear();
        // The style is emptied so that the card does not keep showing the icon of the artifact it
        // held before.
        icon_->setStyleName(std::string());
        return;
    }
    iconTexture_ = *path;
    icon_->setStyleName(iconTexture_);
}

} // namespace mrv
