/*
 * Builds and updates the plates at the top of the round screen: score plates, rows of alive and
 * dead icons, and the mission panel. A score plate is constructed empty and gets its background
 * and labels from build(), which must run before any setter, since the setters write straight to
 * those labels. Team plates share one build sequence and vary it through overridden hooks. The
 * mission panel builds itself in its constructor and has two independent clocks: the global timer
 * for its countdown and a frame clock for hiding the hint.
 */
#include "game/views/ui/hud/ScorePlates.hpp"

#include "devkit/timer/GlobalTimer.hpp"
#include "devkit/timer/Timer.hpp"
#include "devkit/utils/TimeFormatUtils.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/FrameClock.hpp"

namespace mrv {

// ---- plates ----

AbstractScoreGroup::AbstractScoreGroup() {
    setLayout(std::make_shared<AnchorLayout>());
    setLayoutData(centredX(0));
}

// Kept out of the constructor because the style name comes from a derived class, whose override
// cannot be reached while the base is being constructed. Derived build() methods call this one
// first.
void AbstractScoreGroup::build() { setStyleName(getStyleName()); }

// The fixed width keeps the plate steady as the digits change. Pass nullopt for the side that
// should stay unanchored.
std::shared_ptr<Label> AbstractScoreGroup::addScoreLabel(double width, std::optional<double> left,
                                                         std::optional<double> right) {
    auto score = label(LabelStyleName::ROOM_SCORE);
    score->setExplicitWidth(width);
    auto data = std::make_shared<AnchorLayoutData>();
    data->left = left;
    data->right = right;
    data->verticalCenter = -1;
    score->setLayoutData(data);
    addChild(score);
    return score;
}

void AbstractTeamScoreGroup::build() {
    AbstractScoreGroup::build();
    team1_ = addScoreLabel(40, 5, std::nullopt);
    team2_ = addScoreLabel(40, std::nullopt, 5);
    // A virtual hook: ElmGameScoreGroup replaces it to get a label that stays hidden.
    limit_ = createScoreLimitLabel();
    addChild(limit_);
}

std::shared_ptr<AnchorLayoutData> AbstractTeamScoreGroup::getScoreLimitLayoutData() const {
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->bottom = 2;
    return data;
}

std::shared_ptr<Label> AbstractTeamScoreGroup::createScoreLimitLabel() {
    auto score = label(getScoreLimitStyleName());
    score->setLayoutData(getScoreLimitLayoutData());
    return score;
}

void AbstractTeamScoreGroup::setScoreLimit(int value) { limit_->setText(std::to_string(value)); }

void AbstractTeamScoreGroup::setTeamScore(int team1Score, int team2Score) {
    team1_->setText(std::to_string(team1Score));
    team2_->setText(std::to_string(team2Score));
}

void DmGameScoreGroup::build() {
    AbstractScoreGroup::build();
    place_ = addScoreLabel(40, 32, std::nullopt);
    time_ = addScoreLabel(60, 8, std::nullopt);
    // Anchored to the place label, the left offset of 8 counts from that label's right edge: 32 +
    // 40 + 8 puts the time 80 from the plate's edge. The cast holds because addScoreLabel() always
    // installs AnchorLayoutData.
    static_cast<AnchorLayoutData&>(*time_->layoutData()).leftAnchor = place_.get();
}

std::string DmGameScoreGroup::getStyleName() const { return "Ingame/HUD/dm-bg.png"; }

void DmGameScoreGroup::setTimeLeft(int value) {
    time_->setText(TimeFormatUtils::formatSeconds(value, TimeFormatUtils::MMSS));
}

// Place 0 stands for no place yet and shows a dash.
void DmGameScoreGroup::setPlayerPlace(int value) { place_->setText(value == 0 ? "-" : std::to_string(value)); }

std::string TdmGameScoreGroup::getStyleName() const { return "Ingame/HUD/tdm-bg.png"; }
std::string TdmGameScoreGroup::getScoreLimitStyleName() const { return std::string(LabelStyleName::TDM_SCORE_LIMIT); }
std::string CtfGameScoreGroup::getStyleName() const { return "Ingame/HUD/tdm-bg.png"; }
std::string CtfGameScoreGroup::getScoreLimitStyleName() const { return std::string(LabelStyleName::CTF_SCORE_LIMIT); }

std::string ElmGameScoreGroup::getStyleName() const { return "Ingame/Elimination/elimination-score-bg.png"; }
std::string ElmGameScoreGroup::getScoreLimitStyleName() const { return std::string(LabelStyleName::ROOM_SCORE); }

// A real label is still returned, so limit_ is never null after build() and setScoreLimit() needs
// no special case for this plate.
std::shared_ptr<Label> ElmGameScoreGroup::createScoreLimitLabel() {
    // The plate has no room for the limit: the label exists but never shows.
    auto label = AbstractTeamScoreGroup::createScoreLimitLabel();
    place(*label, false);
    return label;
}

void ElmGameScoreGroup::build() {
    AbstractTeamScoreGroup::build();
    timer_ = label(LabelStyleName::SUB_ROUND_TIMER);
    timer_->setLayoutData(centredX(-1));
    addChild(timer_);
    round_ = label(LabelStyleName::ELM_ROUNDS);
    auto data = centredX(-4);
    // The round label hangs below the timer and follows it, so the timer must be created first and
    // stay a child of this plate.
    data->topAnchor = timer_.get();
    round_->setLayoutData(data);
    addChild(round_);
}

void ElmGameScoreGroup::setRoundLabel(const std::string& value) { round_->setText(value); }

// The style is chosen anew on each call, so the red goes away when a new sub-round starts: 6 is
// normal, 5 and below are red.
void ElmGameScoreGroup::setSubTimeLeft(int timeLeft) {
    timer_->setStyleName(
        std::string(timeLeft > 5 ? LabelStyleName::SUB_ROUND_TIMER : LabelStyleName::SUB_ROUND_TIMER_RED));
    timer_->setText(TimeFormatUtils::formatSeconds(timeLeft, TimeFormatUtils::MMSS));
}

// ---- team rows ----

UsersGroup::UsersGroup(const std::string& horizontalAlign) {
    // Any value other than "left" gives a right-aligned row.
    const bool left = horizontalAlign == "left";
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = 5;
    layout->crossAlign = Align::Center;
    layout->mainAlign = left ? Align::Start : Align::End;
    setLayout(layout);
    for (auto& slot : slots_) {
        slot = std::make_shared<LayoutGroup>();
        slot->setStyleName(ALIVE_ICON);
    }
    // Slot 0 at the aligned edge: right-aligned rows hold their slots from right to left.
    for (int i = 0; i < SLOTS; ++i)
        addChild(slots_[static_cast<std::size_t>(left ? i : SLOTS - 1 - i)]);
}

// Living players fill the slots from the aligned edge and dead ones follow. With 4 users and 2
// alive, slots 0 and 1 show the alive icon, 2 and 3 the dead one, and the rest are hidden. Users
// beyond SLOTS are not shown.
void UsersGroup::update(int totalUserCount, int aliveUserCount) {
    for (int i = 0; i < SLOTS; ++i) {
        LayoutGroup& slot = *slots_[static_cast<std::size_t>(i)];
        place(slot, i < totalUserCount);
        if (i < totalUserCount) slot.setStyleName(i < aliveUserCount ? ALIVE_ICON : DEAD_ICON);
    }
}

// ---- mission panel ----

MissionInfoGroup::MissionInfoGroup(FrameClock* clock)
    : clock_(clock) {
    setLayout(std::make_shared<AnchorLayout>());
    setLayoutData(centredX(0));

    // The box wraps the icon row and the bottom label; the hint is a sibling below it, so showing
    // a hint does not change the box.
    box_ = std::make_shared<LayoutGroup>();
    box_->setStyleName("Ingame/Missions/mission-progress-bg.png");
    box_->setLayout(std::make_shared<AnchorLayout>());
    box_->setLayoutData(centredX(std::nullopt));
    addChild(box_);

    iconRow_ = std::make_shared<LayoutGroup>();
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 2;
    row->crossAlign = Align::Center;
    iconRow_->setLayout(row);
    iconRow_->setLayoutData(centredX(std::nullopt));
    icon_ = std::make_shared<LayoutGroup>();
    iconRow_->addChild(icon_);
    top_ = label(LabelStyleName::MISSION_INFO_TOP);
    iconRow_->addChild(top_);
    box_->addChild(iconRow_);

    bottom_ = label(LabelStyleName::MISSION_INFO_BOTTOM);
    auto bottomData = centredX(-4);
    // Anchors are plain pointers, so the object they name has to live as long as the label placed
    // by it.
    bottomData->topAnchor = iconRow_.get();
    bottom_->setLayoutData(bottomData);
    box_->addChild(bottom_);

    hint_ = label(LabelStyleName::MISSION_INFO_HINT);
    auto hintData = centredX(5);
    hintData->topAnchor = box_.get();
    hint_->setLayoutData(hintData);
    hint_->setVisible(false);
    addChild(hint_);
}

// The timer callback captures this, so the panel must leave the global timer even if dispose() was
// never called.
MissionInfoGroup::~MissionInfoGroup() { Timer::leaveGlobal(this); }

void MissionInfoGroup::setIconStyleName(const std::string& value) {
    // An empty name only hides the icon; the previous style stays on it until the next real name.
    if (!value.empty()) icon_->setStyleName(value);
    place(*icon_, !value.empty());
}

void MissionInfoGroup::setTopLabelText(const std::string& value) { top_->setText(value); }
void MissionInfoGroup::setBottomLabelText(const std::string& value) { bottom_->setText(value); }

void MissionInfoGroup::setInfoLabelText(const std::string& value) {
    hint_->setText(value);
    hint_->setVisible(true);
    // The hiding is scheduled by the first of several calls and not moved by the later ones.
    if (hintCall_ && hintCall_->isOnClock()) return;
    // The clock given at construction wins over the UI clock. With neither, the hint stays
    // visible.
    FrameClock* clock = clock_ ? clock_ : uiClock();
    if (!clock) return;
    if (!hintCall_)
        hintCall_ = clock->delayCall(HINT_SECONDS, [this] { hint_->setVisible(false); });
    else
        hintCall_->rearm(HINT_SECONDS);
    clock->add(*hintCall_);
}

// The label is not touched until the first tick, so set the starting text separately if it should
// show at once.
void MissionInfoGroup::startTimer(int durationSec) {
    timeLeft_ = durationSec;
    Timer::global().add(this, [this] { tick(); });
}

void MissionInfoGroup::stopTimer() { Timer::leaveGlobal(this); }

bool MissionInfoGroup::timerRunning() const { return Timer::onGlobal(this); }

// Started with 3, the ticks write 2, 1 and 0, and the fourth one leaves the timer. The countdown
// uses the top label and so overwrites whatever setTopLabelText() put there.
void MissionInfoGroup::tick() {
    if (timeLeft_ > 0) {
        --timeLeft_;
        top_->setText(TimeFormatUtils::formatSeconds(timeLeft_, TimeFormatUtils::MMSS));
    } else {
        stopTimer();
    }
}

void MissionInfoGroup::setVisible(bool v) {
    // Hiding ends the countdown for good: showing the panel again does not resume it, startTimer()
    // has to be called anew.
    if (!v) stopTimer();
    LayoutGroup::setVisible(v);
}

void MissionInfoGroup::dispose() {
    stopTimer();
    // The pending call would write to hint_, so it is stopped before the children are disposed.
    if (hintCall_) hintCall_->stop();
    LayoutGroup::dispose();
}

} // namespace mrv
