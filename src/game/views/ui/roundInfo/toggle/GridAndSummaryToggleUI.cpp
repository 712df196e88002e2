/*
 * Builds a label with an arrow button on each side and keeps one flag for which of two panels is
 * current. Both arrows run the same flip, which renames the label and dispatches a message;
 * changing the panels is left to whoever listens. showWithDelay sets the flag back to the summary
 * and puts a delayed call on the animation clock, which later runs show. init creates the label
 * and that call, so it has to run before toggle or showWithDelay.
 */
#include "game/views/ui/roundInfo/toggle/GridAndSummaryToggleUI.hpp"

#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FrameClock.hpp"

namespace mrv {

GridAndSummaryToggleUI::GridAndSummaryToggleUI() = default;
GridAndSummaryToggleUI::~GridAndSummaryToggleUI() = default;

void GridAndSummaryToggleUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setTouchable(true);
    root.setLayout(std::make_shared<AnchorLayout>());
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 32;
    data->horizontalCenter = 0;
    root.setLayoutData(data);

    label_ = std::make_shared<Label>();
    label_->setStyleName(std::string(LabelStyleName::GRID_SUMMARY_TOGGLE));
    auto labelData = std::make_shared<AnchorLayoutData>();
    labelData->horizontalCenter = 0;
    labelData->verticalCenter = 0;
    label_->setLayoutData(labelData);
    left_ = std::make_shared<Button>();
    left_->setStyleName(std::string(ButtonStyleName::GRID_SUMMARY_TOGGLE_LEFT));
    auto leftData = std::make_shared<AnchorLayoutData>();
    leftData->right = 40;
    // The arrows hang on the label, not on the root, so they move apart when a longer text widens
    // it.
    leftData->rightAnchor = label_.get();
    left_->setLayoutData(leftData);
    right_ = std::make_shared<Button>();
    right_->setStyleName(std::string(ButtonStyleName::GRID_SUMMARY_TOGGLE_RIGHT));
    auto rightData = std::make_shared<AnchorLayoutData>();
    rightData->left = 40;
    rightData->leftAnchor = label_.get();
    right_->setLayoutData(rightData);
    root.addChild(label_);
    root.addChild(left_);
    root.addChild(right_);
    listeners_.push_back(left_->on(events::Triggered, [this](Event&) { toggle(); }));
    listeners_.push_back(right_->on(events::Triggered, [this](Event&) { toggle(); }));
    showDelayedCall_ = std::make_unique<DelayedCall>(SHOW_DELAY_SECONDS, [this] { show(); });
    hide();
    update();
}

void GridAndSummaryToggleUI::localize() {
    if (!localeModel) return;
    label_->setText(
        localeModel->get(currentStateIsGrid_ ? "grid_summary_toggle_score" : "grid_summary_toggle_summary"));
}

void GridAndSummaryToggleUI::showWithDelay() {
    currentStateIsGrid_ = false;
    localize();
    showDelayedCall_->rearm(SHOW_DELAY_SECONDS);
    animationClock().add(*showDelayedCall_);
}

void GridAndSummaryToggleUI::toggle() {
    // The flag flips first, so text and message both describe the new state: from false it becomes
    // true, the label takes grid_summary_toggle_score and SHOW_GRID goes out.
    currentStateIsGrid_ = !currentStateIsGrid_;
    localize();
    dispatchMessage(currentStateIsGrid_ ? GridAndSummaryToggleUIMessage::SHOW_GRID
                                        : GridAndSummaryToggleUIMessage::SHOW_SUMMARY);
}

AbstractUIComponent& GridAndSummaryToggleUI::hide() {
    // Cancels a pending show, which would otherwise bring a hidden switch back. The pointer is
    // null until init has made the call.
    if (showDelayedCall_) showDelayedCall_->stop();
    AbstractGameUIComponent::hide();
    return *this;
}

void GridAndSummaryToggleUI::dispose() {
    listeners_.clear();
    AbstractGameUIComponent::dispose();
}

} // namespace mrv
