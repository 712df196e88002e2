/*
 * Builds the composite buttons of the profile screen from an inner button and decorations that
 * take no touches, and passes the inner button's trigger on as an event of the whole. The
 * rewarded-video button reuses the base class's caption as its reward number. The offer icon also
 * counts down: show hooks it to the global timer, and hide, dispose and the destructor unhook it,
 * so no tick reaches a hidden or destroyed icon.
 */
#include "game/views/ui/lobby/ProfileScreenButtons.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "devkit/utils/TimeFormatUtils.hpp"
#include "game/models/specialOffer/SpecialOfferModels.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/TexturesNames.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

namespace mrv {

// The subclass relies on button_ and label_ being made here, since base constructors run first.
MiscButton::MiscButton() {
    setLayout(std::make_shared<AnchorLayout>());
    button_ = std::make_shared<Button>();
    auto buttonData = anchored(0, {}, {}, {});
    buttonData->horizontalCenter = 0;
    button_->setLayoutData(buttonData);
    addChild(button_);
    label_ = std::make_shared<Label>();
    label_->setStyleName(std::string(LabelStyleName::MISC_BUTTON_LABEL));
    label_->setTouchable(false);
    // The caption's top lies 10 above the button's bottom edge.
    auto labelData = anchored(-10, {}, {}, {});
    labelData->topAnchor = button_.get();
    labelData->horizontalCenter = 0;
    label_->setLayoutData(labelData);
    addChild(label_);
    // The group sends its own event, so listeners attach to the group and needn't know the inner
    // button.
    triggered_ = button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); });
}

void MiscButton::setText(const std::string& text) { label_->setText(text); }

void MiscButton::showLabel(bool shown) { label_->setVisible(shown); }

void MiscButton::setButtonStyleName(std::string name) { button_->setStyleName(std::move(name)); }

RewardedAdButton::RewardedAdButton() {
    labelGroup_ = std::make_shared<LayoutGroup>();
    labelGroup_->setStyleName("Bundle/bundle-time-left-bg.png");
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 2;
    row->crossAlign = Align::Center;
    row->padding = {1, 6, 1, 6};
    labelGroup_->setLayout(row);
    labelGroup_->setTouchable(false);
    auto groupData = anchored(-5, {}, {}, {});
    // The group hangs from the button's bottom edge and reaches 5 points up over it.
    groupData->topAnchor = button_.get();
    groupData->horizontalCenter = 0;
    labelGroup_->setLayoutData(groupData);
    plusLabel_ = std::make_shared<Label>("+");
    plusLabel_->setStyleName(std::string(LabelStyleName::REWARDED_AD_MISC));
    labelGroup_->addChild(plusLabel_);
    auto coin = std::make_shared<LayoutGroup>();
    coin->setStyleName("Profile/coin-icon-x24.png");
    labelGroup_->addChild(coin);
    // The caption moves into the group, at its right end.
    removeChild(label_.get());
    // The old anchors pointed at the button, which is no sibling inside the row. Cleared, they
    // leave the caption's place to the horizontal layout.
    label_->setLayoutData(nullptr);
    label_->setStyleName(std::string(LabelStyleName::REWARDED_AD_MISC));
    labelGroup_->addChild(label_);
    addChild(labelGroup_);
}

// label_ is the caption moved into the group, so setText from the base class would overwrite the
// reward.
void RewardedAdButton::setReward(int reward) { label_->setText(std::to_string(reward)); }

// Keeps a pointer to the model, which must live until dispose, and a copy of its id, which stays
// readable after that. Without a texture for the offer the icon stays without a style.
SpecialOfferIconUI::SpecialOfferIconUI(const SpecialOfferItemModel& model, const TexturesNames* textures)
    : model_(&model)
    , itemId_(model.spec().idText()) {
    setLayout(std::make_shared<AnchorLayout>());
    icon_ = std::make_shared<LayoutGroup>();
    icon_->setTouchable(false);
    if (textures && model.spec().iconStyleName)
        if (auto path = textures->get(*model.spec().iconStyleName)) icon_->setStyleName(*path);
    auto iconData = anchored(0, {}, {}, {});
    iconData->horizontalCenter = 0;
    icon_->setLayoutData(iconData);
    addChild(icon_);
    timeLeftLabel_ = std::make_shared<Label>();
    timeLeftLabel_->setStyleName(std::string(LabelStyleName::SPECIAL_OFFER_ICON_TIME));
    timeLeftLabel_->setTouchable(false);
    auto timeData = anchored(-10, {}, {}, {});
    timeData->topAnchor = icon_.get();
    timeData->horizontalCenter = 0;
    timeLeftLabel_->setLayoutData(timeData);
    addChild(timeLeftLabel_);
    button_ = std::make_shared<Button>();
    // Stretched over the whole group and added last, so a touch on the picture or the time
    // triggers it.
    button_->setLayoutData(anchored(0, 0, 0, 0));
    addChild(button_);
    triggered_ = button_->on(events::Triggered, [this](Event&) { dispatch(events::Triggered); });
    updateTime();
}

// The timer's callback captures this, so it must go even when dispose wasn't called. A timer that
// is already gone is skipped.
SpecialOfferIconUI::~SpecialOfferIconUI() {
    if (auto timer = timer_.lock()) timer->remove(this);
}

// After dispose there is no model, and the countdown isn't started again.
void SpecialOfferIconUI::show() {
    setVisible(true);
    setIncludeInLayout(true);
    if (!model_) return;
    if (auto timer = Timer::globalPtr()) {
        timer->add(this, [this] { updateTime(); });
        timer_ = timer;
    }
    // Writes the time at once, so that no old value shows until the first tick.
    updateTime();
}

// Leaves the layout as well, so a hidden icon takes no room in the offers' column.
void SpecialOfferIconUI::hide() {
    setVisible(false);
    setIncludeInLayout(false);
    if (auto timer = timer_.lock()) timer->remove(this);
    timer_.reset();
}

// Unhooks the timer through hide before the model is let go.
void SpecialOfferIconUI::dispose() {
    hide();
    model_ = nullptr;
    triggered_.reset();
    LayoutGroup::dispose();
}

void SpecialOfferIconUI::updateTime() {
    if (model_) timeLeftLabel_->setText(TimeFormatUtils::formatSeconds(model_->timeLeft()));
}

} // namespace mrv
