/*
 * Builds the contents of two lobby popups and keeps their wrapped texts as wide as the panel
 * allows. In both, init creates the controls without any words, and localize fills in the words
 * and schedules a width fit shortly afterwards. A stage resize runs the same fit at once. The info
 * popup also has setters for the level and experience, which write straight into controls made by
 * init, so init has to run before them.
 */
#include "game/views/ui/lobby/SkillPopupsUI.hpp"

#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/display/FrameClock.hpp"

namespace mrv {

namespace {

/// The explanation's width is set again this long after every change of texts.
constexpr double kFitDelay = 0.1;

} // namespace

// ---- SkillInfoUI ----

std::shared_ptr<LayoutGroup> SkillInfoUI::createContentGroup() { return centredColumn(12); }

// The block is laid out by anchors: the experience text is centred on the level row, the caption
// hangs 8 below that row and the bar 4 below the caption. An anchor names a control that already
// exists, so the row is built before the caption and the caption before the bar.
void SkillInfoUI::init() {
    AbstractPopupUI::init();
    explanation_ = label(LabelStyleName::SKILL_INFO_TEXT);
    explanation_->setWordWrap(true);
    contentGroup->addChild(explanation_);

    // The level at the left, the experience at the right, the caption over the bar.
    auto block = std::make_shared<LayoutGroup>();
    block->setLayout(std::make_shared<AnchorLayout>());
    block->setExplicitWidth(320);
    auto levelRow = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 6;
    row->crossAlign = Align::End;
    levelRow->setLayout(row);
    levelRow->setLayoutData(std::make_shared<AnchorLayoutData>());
    static_cast<AnchorLayoutData&>(*levelRow->layoutData()).top = 0;
    static_cast<AnchorLayoutData&>(*levelRow->layoutData()).left = 0;
    levelLabel_ = label(LabelStyleName::SKILL_INFO);
    levelValue_ = label(LabelStyleName::SKILL_LEVEL_VALUE);
    levelRow->addChild(levelLabel_);
    levelRow->addChild(levelValue_);
    block->addChild(levelRow);
    expText_ = label(LabelStyleName::SKILL_INFO);
    auto expData = std::make_shared<AnchorLayoutData>();
    expData->right = 0;
    expData->bottomAnchor = nullptr;
    expData->verticalCenterAnchor = levelRow.get();
    expData->verticalCenter = 0;
    expText_->setLayoutData(expData);
    block->addChild(expText_);
    caption_ = label(LabelStyleName::SKILL_CURRENT_PROGRESS);
    auto captionData = std::make_shared<AnchorLayoutData>();
    captionData->top = 8;
    captionData->topAnchor = levelRow.get();
    captionData->horizontalCenter = 0;
    caption_->setLayoutData(captionData);
    block->addChild(caption_);
    expBar_ = std::make_shared<ProgressBar>();
    expBar_->setStyleName(std::string(ProgressBarStyleName::SKILL_POINTS_BAR));
    expBar_->setMinimum(0);
    expBar_->setExplicitHeight(5);
    auto barData = std::make_shared<AnchorLayoutData>();
    barData->top = 4;
    barData->topAnchor = caption_.get();
    barData->left = 0;
    barData->right = 0;
    expBar_->setLayoutData(barData);
    block->addChild(expBar_);
    contentGroup->addChild(block);

    // The empty callback means a press reports nothing to the rest of the game.
    addButton({}, std::string("alert_got_it"));
}

// The delayed call holds this popup in its callback, so it is dropped before the base class takes
// the popup apart.
void SkillInfoUI::dispose() {
    fitLater_.reset();
    AbstractPopupUI::dispose();
}

SkillInfoUI& SkillInfoUI::setPlayerLevel(int level) {
    levelValue_->setText(std::to_string(level));
    return *this;
}

// The maximum is set before the value, so the value is not placed against the previous level's
// range. With 350 and 500 the text reads "350/500" and the bar, which starts at 0, is 70 percent
// full.
SkillInfoUI& SkillInfoUI::setPlayerExpInfo(int exp, int nextLevelExp) {
    expBar_->setMaximum(nextLevelExp);
    expBar_->setValue(exp);
    expText_->setText(std::to_string(exp) + "/" + std::to_string(nextLevelExp));
    return *this;
}

void SkillInfoUI::localize() {
    titleLabel->setText(text("skills_screen_title"));
    explanation_->setText(text("skills_popup_level_info"));
    levelLabel_->setText(text("summary_level"));
    caption_->setText(text("skills_current_level_progress"));
    // One delayed call is made on first use and rearmed on later changes of language, so repeated
    // calls share a single pending fit.
    if (!fitLater_) fitLater_ = std::make_unique<DelayedCall>(kFitDelay, [this] { fitExplanation(); });
    fitLater_->rearm(kFitDelay);
    animationClock().add(*fitLater_);
}

void SkillInfoUI::onStageResize() {
    AbstractPopupUI::onStageResize();
    fitExplanation();
}

// Leaves 60 units of the panel's width free: a panel 420 wide gives a limit of 360. A panel of 60
// or less, such as one with no width yet, keeps the former limit.
void SkillInfoUI::fitExplanation() {
    const double width = panel().width() - 60;
    if (width > 0) explanation_->setMaxWidth(width);
}

// ---- SkillDecreaseInfoUI ----

std::shared_ptr<LayoutGroup> SkillDecreaseInfoUI::createContentGroup() { return centredColumn(12); }

void SkillDecreaseInfoUI::init() {
    AbstractPopupUI::init();
    question_ = label(LabelStyleName::SKILL_INFO);
    question_->setWordWrap(true);
    contentGroup->addChild(question_);
    auto priceRow = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 6;
    row->crossAlign = Align::Center;
    priceRow->setLayout(row);
    price_ = label(LabelStyleName::SETTINGS_BUTTON_STATE);
    priceRow->addChild(price_);
    auto coin = std::make_shared<LayoutGroup>();
    coin->setStyleName("Ingame/HUD/coin-icon-x56.png");
    // The coin is decoration beside the price and must not take touches.
    coin->setTouchable(false);
    priceRow->addChild(coin);
    contentGroup->addChild(priceRow);
    // Yes reports before the popup closes; no, the close button and the back key only close.
    yes_ = addButton([this] { dispatchMessage(SkillDecreaseInfoUIMessage::DECREASE_CONFIRMED, {}, true); },
                     std::string("alert_common_yes"));
    no_ = addButton({}, std::string("alert_common_no"));
}

void SkillDecreaseInfoUI::dispose() {
    // As in the info popup, the pending fit goes first because its callback uses this object.
    fitLater_.reset();
    AbstractPopupUI::dispose();
}

void SkillDecreaseInfoUI::localize() {
    titleLabel->setText(text("skills_screen_title"));
    question_->setText(text("alert_skill_decrease_confirm"));
    price_->setText(text("alert_skill_decrease_price"));
    if (!fitLater_) fitLater_ = std::make_unique<DelayedCall>(kFitDelay, [this] { fitQuestion(); });
    fitLater_->rearm(kFitDelay);
    animationClock().add(*fitLater_);
}

void SkillDecreaseInfoUI::onStageResize() {
    AbstractPopupUI::onStageResize();
    fitQuestion();
}

// Same rule as the explanation's fit, but with 40 units kept free: a panel 400 wide allows the
// question 360.
void SkillDecreaseInfoUI::fitQuestion() {
    const double width = panel().width() - 40;
    if (width > 0) question_->setMaxWidth(width);
}

} // namespace mrv
