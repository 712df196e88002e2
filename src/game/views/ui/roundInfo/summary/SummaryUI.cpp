/*
 * Shows the local player's place, level and rewards for the round, with the reward line switching
 * between an experience page and a money page. `init` builds the controls once; `update` fills
 * them from the player's condition, goes back to the experience page and arms a timer. When the
 * timer fires, `changeRoundRewardType` flips the page, redraws it through `updateRewardType` and
 * arms the timer again. This goes on until `hide` stops it or the player is no longer in the room.
 */
#include "game/views/ui/roundInfo/summary/SummaryUI.hpp"

#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/ui/roundInfo/RoundInfoTextures.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/ProgressBar.hpp"
#include "platform/display/FrameClock.hpp"

namespace mrv {

namespace {

std::shared_ptr<LayoutGroup> fullWidthRow(double gap) {
    auto group = std::make_shared<LayoutGroup>();
    auto line = std::make_shared<HorizontalLayout>();
    line->gap = gap;
    line->mainAlign = Align::Center;
    line->crossAlign = Align::Center;
    group->setLayout(line);
    auto full = std::make_shared<LinearLayoutData>();
    full->percentWidth = 100;
    group->setLayoutData(full);
    return group;
}

// Anchor data from top, right and left, in that order. An empty value leaves that edge free;
// giving both right and left stretches the control between them.
std::shared_ptr<AnchorLayoutData> at(std::optional<double> top, std::optional<double> right,
                                     std::optional<double> left) {
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = top;
    data->right = right;
    data->left = left;
    return data;
}

} // namespace

SummaryUI::SummaryUI() = default;
SummaryUI::~SummaryUI() = default;

std::string SummaryUI::text(const std::string& key) const { return localeModel ? localeModel->get(key) : ""; }

void SummaryUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setStyleName(std::string(LayoutGroupStyleName::SUMMARY_LIST_CONTAINER));
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 70;
    data->left = data->right = 40;
    root.setLayoutData(data);
    auto column = std::make_shared<VerticalLayout>();
    column->gap = 5;
    column->padding = Padding::all(10);
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Center;
    root.setLayout(column);
    createPlaceGroup();
    createRewardTypeLabel();
    createRewardGroup();
    createLevelGroup();
    doubleRewardBtn_ = std::make_shared<Button>();
    doubleRewardBtn_->setStyleName(std::string(ButtonStyleName::SUMMARY_DOUBLE_REWARD));
    root.addChild(doubleRewardBtn_);
    listeners_.push_back(
        doubleRewardBtn_->on(events::Triggered, [this](Event&) { dispatchMessage(SummaryUIMessage::DOUBLE_REWARD); }));
    // Has to exist before `update` below, which arms it as soon as the player is found in the
    // room. The button is needed by then too, since `localize` sets its label.
    roundTypeUpdateDelayedCall_ = std::make_unique<DelayedCall>(PAGE_SECONDS, [this] { changeRoundRewardType(); });
    update();
    // Comes after `update` because that may have started the page timer; hiding stops it, so the
    // pages do not turn on a hidden panel.
    hide();
}

void SummaryUI::createPlaceGroup() {
    placeGroup_ = fullWidthRow(10);
    placeGroup_->addChild(picture("Ingame/Summary/summary-cup.png"));
    placeLabel_ = label(LabelStyleName::SUMMARY_PLACE);
    placeGroup_->addChild(placeLabel_);
    layoutGroup().addChild(placeGroup_);
}

void SummaryUI::createRewardTypeLabel() {
    rewardTypeLabel_ = label(LabelStyleName::SUMMARY_REWARD_TYPE);
    layoutGroup().addChild(rewardTypeLabel_);
}

void SummaryUI::createRewardGroup() {
    rewardGroup_ = fullWidthRow(5);
    expIcon_ = picture("Ingame/Summary/exp-icon.png");
    expLabel_ = label(LabelStyleName::SUMMARY_EXP);
    coinsIcon_ = picture("Ingame/Summary/coin-icon-x86.png");
    coinsLabel_ = label(LabelStyleName::SUMMARY_COINS);
    cashIcon_ = picture("Ingame/Summary/cash-icon-x86.png");
    cashLabel_ = label(LabelStyleName::SUMMARY_CASH);
    // The casts give the braced list one element type, which the loop needs to deduce it. The
    // order is that on screen: experience, coins, cash.
    for (const auto& child :
         {std::static_pointer_cast<Control>(expIcon_), std::static_pointer_cast<Control>(expLabel_),
          std::static_pointer_cast<Control>(coinsIcon_), std::static_pointer_cast<Control>(coinsLabel_),
          std::static_pointer_cast<Control>(cashIcon_), std::static_pointer_cast<Control>(cashLabel_)})
        rewardGroup_->addChild(child);
    layoutGroup().addChild(rewardGroup_);
}

void SummaryUI::createLevelGroup() {
    levelGroup_ = std::make_shared<LayoutGroup>();
    levelGroup_->setStyleName(std::string(LayoutGroupStyleName::SUMMARY_LEVEL));
    auto line = std::make_shared<HorizontalLayout>();
    line->padding = Padding::all(10);
    line->gap = 10;
    line->crossAlign = Align::Center;
    levelGroup_->setLayout(line);
    // The level block takes the full width and the height that the other parts of the column leave
    // free.
    auto rest = std::make_shared<LinearLayoutData>();
    rest->percentWidth = 100;
    rest->percentHeight = 100;
    levelGroup_->setLayoutData(rest);
    levelIcon_ = std::make_shared<LayoutGroup>();
    levelGroup_->addChild(levelIcon_);

    auto bars = std::make_shared<LayoutGroup>();
    bars->setLayout(std::make_shared<AnchorLayout>());
    auto barsData = std::make_shared<LinearLayoutData>();
    barsData->percentWidth = 100;
    bars->setLayoutData(barsData);
    levelLabel_ = label(LabelStyleName::SUMMARY_LEVEL_LABEL);
    levelLabel_->setLayoutData(at(-5, {}, 0));
    levelValueLabel_ = label(LabelStyleName::SUMMARY_LEVEL_VALUE);
    auto valueData = at(-4, {}, 5);
    // Measured from the level label's edge, so the number stays 5 px behind the word however long
    // its translation is.
    valueData->leftAnchor = levelLabel_.get();
    levelValueLabel_->setLayoutData(valueData);
    totalExpLabel_ = label(LabelStyleName::SUMMARY_TOTAL_EXP);
    totalExpLabel_->setLayoutData(at(-4, 0, {}));
    expDiffBar_ = std::make_shared<ProgressBar>();
    expDiffBar_->setMinimum(0);
    expDiffBar_->setStyleName(std::string(ProgressBarStyleName::SUMMARY_EXP_DIFF));
    expDiffBar_->setLayoutData(at(20, 0, 0));
    expBar_ = std::make_shared<ProgressBar>();
    expBar_->setMinimum(0);
    expBar_->setStyleName(std::string(ProgressBarStyleName::SUMMARY_EXP));
    expBar_->setLayoutData(at(20, 0, 0));
    bars->addChild(levelLabel_);
    bars->addChild(levelValueLabel_);
    bars->addChild(totalExpLabel_);
    // Both bars lie on the same spot, and the later child is drawn on top. The difference bar must
    // therefore be added first, or it would cover the other one.
    bars->addChild(expDiffBar_);
    bars->addChild(expBar_);
    levelGroup_->addChild(bars);
    layoutGroup().addChild(levelGroup_);
}

// The two page titles are just stored here, because which one is shown depends on the current
// page; `updateRewardType` puts it on the label. `update` therefore calls this first.
void SummaryUI::localize() {
    const int place = worldRoomModel->getPlayerPlace(userModel->id());
    placeLabel_->setText(replacePlaceholder(text("summary_place"), "place", std::to_string(place)));
    levelLabel_->setText(text("summary_level"));
    roundExpText_ = text("summary_exp");
    roundCoinsText_ = text("summary_money");
    doubleRewardBtn_->setLabel(text("summary_double_reward"));
}

AbstractUIComponent& SummaryUI::update() {
    localize();
    // The state for a player who is not in the room: no button, the level block with level 0 and
    // "0/0". For a player who is, `updateRewardType` sets both again.
    place(*doubleRewardBtn_, false);
    place(*levelGroup_, true);
    const RoomUserModel* player = worldRoomModel->getPlayerByIdImmutable(userModel->id());
    currentRewardType_ = ROUND_EXP;
    int level = 0;
    std::string total = "0/0";
    if (player) {
        updateRewardType();
        startChangeRewardTypeDelay();
        const ConditionModel& c = player->conditionModelImmutable();
        level = c.level();
        total = std::to_string(c.exp()) + "/" + std::to_string(c.nextLevelExp());
        expBar_->setMaximum(c.nextLevelExp());
        expDiffBar_->setMaximum(c.nextLevelExp());
        // The front bar holds the experience at the round's start and the one behind it the
        // present value, so the strip between them is the gain. With 300 at the start, 450 now and
        // 1000 for the next level, the front fills 30% and the strip shows another 15%. After a
        // level-up the front bar is emptied and the whole fill counts as gain.
        if (c.level() == c.roundStartLevel())
            expBar_->setValue(c.roundStartExp());
        else if (c.level() > c.roundStartLevel())
            expBar_->setValue(0);
        expDiffBar_->setValue(c.exp());
    }
    levelValueLabel_->setText(std::to_string(level));
    totalExpLabel_->setText(total);
    const auto icon = roundInfoTexturePath(roundInfoTextureNames(texturesNames.get()),
                                           "INGAME_LEVEL_ICONS_X128_SB_LEVEL_" + std::to_string(level),
                                           "Ingame/Level_icons_x128/sb-level-" + std::to_string(level) + ".png");
    // A level without an icon leaves the rest of the panel standing.
    levelIcon_->setStyleName(icon.value_or(""));
    levelIcon_->setVisible(icon.has_value());
    return *this;
}

// Redraws the current page; returns false, changing nothing, when the player is not in the room.
// On the money page 100 coins during the round and 50 for completing it show as 150, and outside a
// contest the double-reward button takes the place of the level block. With 0 coins the level
// block stays and there is no button. A contest adds the cash and never offers the button.
bool SummaryUI::updateRewardType() {
    const WorldRoomModel& room = *worldRoomModel;
    const RoomUserModel* player = room.getPlayerByIdImmutable(userModel->id());
    if (!player) return false;
    const ConditionModel& c = player->conditionModelImmutable();
    const int exp = c.expDuringRound() + c.expForRoundComplete();
    const int coins = c.silverDuringRound() + c.silverForRoundComplete() + c.contestSilver();
    const int cash = c.goldDuringRound() + c.contestGold();
    const bool expPage = currentRewardType_ == ROUND_EXP;
    const bool contest = room.isContest();
    rewardTypeLabel_->setText(expPage ? roundExpText_ : roundCoinsText_);
    expLabel_->setText(std::to_string(exp));
    coinsLabel_->setText(std::to_string(coins));
    cashLabel_->setText(std::to_string(cash));
    place(*expIcon_, expPage);
    place(*expLabel_, expPage);
    place(*coinsIcon_, !expPage);
    place(*coinsLabel_, !expPage);
    place(*cashIcon_, !expPage && contest);
    place(*cashLabel_, !expPage && contest);
    place(*levelGroup_, expPage || coins == 0);
    place(*doubleRewardBtn_, !expPage && coins > 0 && !contest);
    return true;
}

void SummaryUI::changeRoundRewardType() {
    currentRewardType_ = currentRewardType_ == ROUND_MONEY ? ROUND_EXP : ROUND_MONEY;
    // A player who has left the room has nothing more to show: the pages stop.
    if (!updateRewardType()) return;
    startChangeRewardTypeDelay();
}

// The timer runs once per page and is armed anew for the next. As there is one timer object, an
// `update` in the middle of a page restarts the wait instead of adding a second rhythm.
void SummaryUI::startChangeRewardTypeDelay() {
    roundTypeUpdateDelayedCall_->rearm(PAGE_SECONDS);
    animationClock().add(*roundTypeUpdateDelayedCall_);
}

// `update` runs at each showing, so the panel opens on the experience page with current figures
// and a full page time ahead.
AbstractUIComponent& SummaryUI::show() {
    AbstractGameUIComponent::show();
    update();
    canvas().setAlpha(1);
    return *this;
}

AbstractUIComponent& SummaryUI::hide() {
    // Null until `init` has made it, so an earlier hide skips it.
    if (roundTypeUpdateDelayedCall_) roundTypeUpdateDelayedCall_->stop();
    AbstractGameUIComponent::hide();
    return *this;
}

void SummaryUI::dispose() {
    // Drops the button's listener, whose callback holds `this`, before the base class is disposed
    // of.
    listeners_.clear();
    AbstractGameUIComponent::dispose();
}

} // namespace mrv
