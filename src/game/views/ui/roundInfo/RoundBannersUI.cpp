/*
 * Implements the notices laid over a match: the countdown to the next round, the warm-up lines,
 * the sub-round banners, the zero-zone alert and a plain overlay. Each builds its controls in
 * init() and ends it hidden, and none takes touches, so input is left to what lies beneath. The
 * sub-round and zero-zone banners time themselves: show() arms a delayed call on the animation
 * clock and hide() stops it. The others have no timer here and stay until they are told to hide.
 * Setters write straight into labels, so init() must come first.
 */
#include "game/views/ui/roundInfo/RoundBannersUI.hpp"

#include "game/enums/Team.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/lobby/LockedItemLayoutGroup.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/text/Utf8.hpp"

namespace mrv {

namespace {

// Shared by both self-hiding banners, for creating their delayed call and for each rearming.
constexpr double kBannerSeconds = 3;

// Pinning all four edges at 0 stretches a component over its whole parent. Each call makes a new
// object, so no two components share layout data.
std::shared_ptr<AnchorLayoutData> fill() {
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = data->right = data->bottom = data->left = 0;
    return data;
}

std::string lower(std::string_view name) { return toLowerUtf8(name); }

} // namespace

// --- TimerUI

void TimerUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setTouchable(false);
    root.setStyleName(std::string(LayoutGroupStyleName::ROUND_START_INFO));
    root.setLayout(std::make_shared<AnchorLayout>());
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 5;
    data->horizontalCenter = 0;
    root.setLayoutData(data);

    auto row = std::make_shared<LayoutGroup>();
    auto line = std::make_shared<HorizontalLayout>();
    line->gap = 6;
    line->mainAlign = Align::Center;
    line->crossAlign = Align::Center;
    row->setLayout(line);
    auto rowData = std::make_shared<AnchorLayoutData>();
    rowData->horizontalCenter = 0;
    rowData->verticalCenter = 0;
    row->setLayoutData(rowData);
    info_ = label(LabelStyleName::ROUND_RESTART_LABEL);
    noTime_ = label(LabelStyleName::ROUND_RESTART_LABEL);
    time_ = label(LabelStyleName::ROUND_RESTART_TIME);
    // The two captions are alternatives in one row; both stay off until setNextRoundDelay()
    // chooses between them.
    place(*info_, false);
    place(*noTime_, false);
    row->addChild(info_);
    row->addChild(noTime_);
    row->addChild(time_);
    root.addChild(row);
    hide();
    update();
}

void TimerUI::localize() {
    // Without a locale model the captions are left untouched.
    if (!localeModel) return;
    info_->setText(localeModel->get("round_start_info_in_time"));
    noTime_->setText(localeModel->get("round_start_info_soon"));
}

// A delay of 5 shows the caption with "5" beside it. Zero or less shows the "soon" text alone; the
// number is still written, but its label is switched off.
TimerUI& TimerUI::setNextRoundDelay(int delay) {
    time_->setText(std::to_string(delay));
    const bool counting = delay > 0;
    place(*info_, counting);
    place(*time_, counting);
    place(*noTime_, !counting);
    return *this;
}

// --- WarmUpUI

void WarmUpUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setTouchable(false);
    root.setLayout(std::make_shared<AnchorLayout>());
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 0;
    data->horizontalCenter = 0;
    root.setLayoutData(data);
    title_ = label(LabelStyleName::WARMUP_TITLE);
    auto titleData = std::make_shared<AnchorLayoutData>();
    titleData->top = 0;
    titleData->horizontalCenter = 0;
    title_->setLayoutData(titleData);
    info_ = label(LabelStyleName::WARMUP_INFO);
    auto infoData = std::make_shared<AnchorLayoutData>();
    infoData->top = 5;
    infoData->topAnchor = title_.get();
    infoData->horizontalCenter = 0;
    info_->setLayoutData(infoData);
    root.addChild(title_);
    root.addChild(info_);
    hide();
    update();
}

std::string WarmUpUI::text(const std::string& key) const { return localeModel ? localeModel->get(key) : ""; }

void WarmUpUI::localize() { title_->setText(text("contest_warmup")); }

// Writes the same label as setUserCount(), so the later call decides which line is seen. The line
// is built from the texts at call time, and localize() renews the title alone.
void WarmUpUI::setRoundStartDelay(int timeLeft) {
    timeLeft_ = timeLeft;
    info_->setText(replacePlaceholder(text("contest_will_start"), "sec", std::to_string(timeLeft)));
}

void WarmUpUI::setUserCount(int userCount, int maxUserCount) {
    // The two counts go in one after the other, the second replacement working on the result of
    // the first: 3 and 8 fill the userCount and maxUserCount places.
    std::string line = replacePlaceholder(text("contest_waiting"), "userCount", std::to_string(userCount));
    info_->setText(replacePlaceholder(std::move(line), "maxUserCount", std::to_string(maxUserCount)));
}

// --- SubRoundInfoUI

SubRoundInfoUI::SubRoundInfoUI() = default;
// The owned DelayedCall must be a complete type where its unique_ptr is destroyed, as it is here.
SubRoundInfoUI::~SubRoundInfoUI() = default;

void SubRoundInfoUI::init() {
    AbstractGameUIComponent::init();
    // Made before the hide() at the end of init(), and reused for each later banner instead of
    // being created anew.
    hideDelayedCall_ = std::make_unique<DelayedCall>(kBannerSeconds, [this] { hide(); });
    LayoutGroup& root = layoutGroup();
    root.setTouchable(false);
    root.setLayout(std::make_shared<AnchorLayout>());
    root.setLayoutData(fill());
    band_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    column->padding.top = column->padding.bottom = 20;
    column->mainAlign = Align::Center;
    column->crossAlign = Align::Center;
    band_->setLayout(column);
    auto bandData = std::make_shared<AnchorLayoutData>();
    bandData->left = bandData->right = 0;
    bandData->verticalCenter = 0;
    band_->setLayoutData(bandData);
    started_ = label(LabelStyleName::SUB_ROUND_STARTED_INFO);
    finished_ = label(LabelStyleName::SUB_ROUND_FINISHED_INFO);
    winner_ = label(LabelStyleName::SUB_ROUND_WINNER_INFO);
    // All three labels live in one column, and each banner switches on the ones it needs.
    band_->addChild(started_);
    band_->addChild(finished_);
    band_->addChild(winner_);
    root.addChild(band_);
    hide();
}

std::string SubRoundInfoUI::text(const std::string& key) const { return localeModel ? localeModel->get(key) : ""; }

// Round numbers count from 0, while the text counts from 1: round 0 is announced as 1.
void SubRoundInfoUI::roundStarted(int roundNumber) {
    started_->setText(replacePlaceholder(text("sub_round_started_info"), "value", std::to_string(roundNumber + 1)));
    place(*started_, true);
    place(*finished_, false);
    place(*winner_, false);
    band_->setStyleName("Ingame/Elimination/next-round-2-2-2x2.png");
    show();
}

void SubRoundInfoUI::roundFinished(int roundNumber, const Team& team) {
    finished_->setText(replacePlaceholder(text("sub_round_finished_info"), "value", std::to_string(roundNumber + 1)));
    // Teams are compared by address, so a copy of a team would not match. A team other than BLUE
    // or RED gets the neutral band, the one a starting round uses.
    const char* band = &team == &Team::BLUE  ? "Ingame/Elimination/blue-team-won-2-2-2x2.png"
                       : &team == &Team::RED ? "Ingame/Elimination/red-team-won-2-2-2x2.png"
                                             : "Ingame/Elimination/next-round-2-2-2x2.png";
    band_->setStyleName(band);
    // The team's name in lower case completes the text key, so a name of "RED" asks for
    // sub_round_winner_red.
    winner_->setText(text("sub_round_winner_" + lower(team.name())));
    place(*started_, false);
    place(*finished_, true);
    place(*winner_, true);
    show();
}

AbstractUIComponent& SubRoundInfoUI::show() {
    AbstractGameUIComponent::show();
    // Rearming restarts the full time: a banner shown at second 0 and replaced at second 2
    // disappears at second 5, not at 3.
    hideDelayedCall_->rearm(kBannerSeconds);
    animationClock().add(*hideDelayedCall_);
    return *this;
}

AbstractUIComponent& SubRoundInfoUI::hide() {
    AbstractGameUIComponent::hide();
    // Stopping the call keeps an earlier countdown from acting after a manual hide. The test for
    // null allows hide() before init() has created the call.
    if (hideDelayedCall_) hideDelayedCall_->stop();
    return *this;
}

// --- ZeroZoneUI

ZeroZoneUI::ZeroZoneUI() = default;
ZeroZoneUI::~ZeroZoneUI() = default;

void ZeroZoneUI::init() {
    AbstractGameUIComponent::init();
    // The timer ends in this class's own hide(), which also puts the inner group away.
    hideDelayedCall_ = std::make_unique<DelayedCall>(kBannerSeconds, [this] { hide(); });
    LayoutGroup& root = layoutGroup();
    root.setTouchable(false);
    root.setStyleName("Ingame/Elimination/red-zone-200-200-2x2.png");
    root.setLayout(std::make_shared<AnchorLayout>());
    root.setLayoutData(fill());
    group_ = std::make_shared<LayoutGroup>();
    auto column = std::make_shared<VerticalLayout>();
    // The negative gap draws the label 10 points up into the icon's box.
    column->gap = -10;
    column->crossAlign = Align::Center;
    group_->setLayout(column);
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->verticalCenter = 0;
    group_->setLayoutData(data);
    auto icon = std::make_shared<LayoutGroup>();
    icon->setStyleName("Ingame/Elimination/zero-zone-icon.png");
    label_ = label(LabelStyleName::ZERO_ZONE_DESCRIPTION);
    group_->addChild(icon);
    group_->addChild(label_);
    root.addChild(group_);
    hide();
    update();
}

void ZeroZoneUI::localize() {
    if (localeModel) label_->setText(localeModel->get("zero_zone_label"));
}

AbstractUIComponent& ZeroZoneUI::show() {
    AbstractGameUIComponent::show();
    // The group is hidden first so that the iris effect reveals it from nothing, even when the
    // banner was already on screen. The red background belongs to the root and takes no part in
    // the effect.
    group_->setVisible(false);
    group_->show(ShowEffect::Iris);
    hideDelayedCall_->rearm(kBannerSeconds);
    animationClock().add(*hideDelayedCall_);
    return *this;
}

AbstractUIComponent& ZeroZoneUI::hide() {
    AbstractGameUIComponent::hide();
    // Both members are tested because hide() may come before init() has made them. Hiding the
    // group as well as the root leaves it ready for the next reveal.
    if (group_) group_->setVisible(false);
    if (hideDelayedCall_) hideDelayedCall_->stop();
    return *this;
}

// --- OverlayUI

void OverlayUI::init() {
    AbstractUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setTouchable(false);
    root.setStyleName("Ingame/bg-overlay-2-2-2x2.png");
    root.setLayoutData(fill());
    // The overlay starts hidden and has no text or timer, so its owner decides when it appears and
    // goes.
    hide();
}

} // namespace mrv
