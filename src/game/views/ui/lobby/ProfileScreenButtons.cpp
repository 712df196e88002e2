#include "game/views/ui/lobby/ProfileScreenButtons.hpp"

#include "game/views/ui/lobby/LobbyScreenUI.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/Layouts.hpp"

namespace mrv {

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
    label_->setLayoutData(nullptr);
    label_->setStyleName(std::string(LabelStyleName::REWARDED_AD_MISC));
    labelGroup_->addChild(label_);
    addChild(labelGroup_);
}

void RewardedAdButton::setReward(int reward) { label_->setText(std::to_string(reward)); }

} // namespace mrv
