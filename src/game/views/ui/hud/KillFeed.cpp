/*
 * Turns round events into short-lived text rows and a single pop-up picture, both timed by delayed
 * calls on a frame clock. Each announcement takes a row from a fixed pool, fills it, which also
 * restarts its hide call, and then puts it at the top of the column. A row leaves by its own call,
 * by clear() or by dispose(). The badge has one path: the picture is set while hidden, a tween
 * grows it, and the end of the tween starts the hold that hides it.
 */
#include "game/views/ui/hud/KillFeed.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/MultiKill.hpp"
#include "game/views/ui/base/UIBuilders.hpp"
#include "game/views/ui/hud/ScorePlates.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/FrameClock.hpp"

#include <algorithm>

namespace mrv {

namespace {

// Limits in UTF-16 units: 24 for a text that has the row to itself, 12 for each of two that share
// it.
constexpr std::size_t kAlone = 24;
constexpr std::size_t kShared = 12;

/// The length of a UTF-8 sequence led by `lead` (1 for a stray byte, which then counts as one unit).
std::size_t sequenceLength(unsigned char lead) {
    // Tested from the highest bound down, since a longer lead also passes the lower bounds: 0xF0
    // would pass the test for 0xC0 too.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

// ---- row ----

LogItem::LogItem(FrameClock* clock)
    : clock_(clock) {
    auto row = std::make_shared<HorizontalLayout>();
    row->gap = 2;
    row->mainAlign = Align::Center;
    row->crossAlign = Align::Center;
    setLayout(row);
    setTouchable(false);
    left_ = std::make_shared<Label>();
    critical_ = picture("Ingame/HUD/critical-hit-log-icon.png");
    kind_ = picture({});
    right_ = std::make_shared<Label>();
    addChild(left_);
    addChild(critical_);
    addChild(kind_);
    addChild(right_);
    // A row that leaves the display tree by any way stops waiting to hide.
    removed_ = on(events::Removed, [this](Event& e) {
        if (e.target() == this && hideCall_) hideCall_->stop();
    });
}

// Defined here because hideCall_ is a unique_ptr to DelayedCall, which the header only
// forward-declares; deleting it needs the complete type.
LogItem::~LogItem() = default;

// Measures first and cuts only when needed. With limit 12, a text of 12 ASCII letters comes back
// unchanged and one of 13 keeps 10 and gains the dots. Nine letters, a four-byte character and two
// more letters also make 13 units; the character would raise the count from 9 to 11, past 10, so
// nine letters and the dots remain.
std::string LogItem::cut(const std::string& text, std::size_t limit) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(static_cast<unsigned char>(text[i])))
        units += sequenceLength(static_cast<unsigned char>(text[i])) == 4 ? 2 : 1;
    if (units <= limit) return text;
    // The size is unsigned, so a limit of 0 or 1 must not reach the subtraction, which would wrap
    // to a huge value.
    const std::size_t keep = limit >= 2 ? limit - 2 : 0;
    std::size_t taken = 0, end = 0;
    while (end < text.size()) {
        // A sequence broken off by the end of the text is clamped, so `end` never passes
        // text.size().
        const std::size_t len = std::min(sequenceLength(static_cast<unsigned char>(text[end])), text.size() - end);
        const std::size_t u = len == 4 ? 2 : 1;
        // A pair that the limit would split is dropped whole.
        if (taken + u > keep) break;
        taken += u;
        end += len;
    }
    return text.substr(0, end) + "...";
}

// Sets both texts and the visibility of both icons on every call, because a reused row still
// carries its previous content. Placing the row in the column is left to the caller.
LogItem& LogItem::show(const std::string& style, const std::string& labelStyle, const std::string& iconStyle,
                       const std::string& leftText, const std::string& rightText, bool isCritical) {
    left_->setText(cut(leftText, rightText.empty() ? kAlone : kShared));
    right_->setText(cut(rightText, leftText.empty() ? kAlone : kShared));
    setStyleName(style);
    left_->setStyleName(labelStyle);
    right_->setStyleName(labelStyle);
    if (!iconStyle.empty()) kind_->setStyleName(iconStyle);
    place(*kind_, !iconStyle.empty());
    place(*critical_, isCritical);
    // The call is built once and rearmed for each filling, so a reused row gets its full 5 s
    // again. Without a clock the row stays until it is hidden or refilled.
    if (clock_) {
        if (!hideCall_) hideCall_ = clock_->delayCall(LIFE_SECONDS, [this] { hide(); });
        hideCall_->rearm(LIFE_SECONDS);
        clock_->add(*hideCall_);
    }
    return *this;
}

void LogItem::hide() {
    // Stopping comes before the parent test, so a row that is in no column loses its pending call
    // as well.
    if (hideCall_) hideCall_->stop();
    if (parent()) removeFromParent();
}

void LogItem::dispose() {
    // The listener goes first, so a removal during the teardown no longer runs its lambda.
    removed_.reset();
    hideCall_.reset();
    LayoutGroup::dispose();
}

// ---- feed ----

void LogUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& column = layoutGroup();
    column.setTouchable(false);
    auto data = std::make_shared<AnchorLayoutData>();
    data->top = 70;
    data->right = 5;
    column.setLayoutData(data);
    auto layout = std::make_shared<VerticalLayout>();
    layout->gap = 1;
    // Rows of different widths line up on their right edges.
    layout->crossAlign = Align::End;
    column.setLayout(layout);
}

LogItem& LogUI::nextItem() {
    // Rows are handed out in turn: the sixth request takes back the first row, shown or not.
    auto& slot = pool_[static_cast<std::size_t>(handedOut_ % POOL_SIZE)];
    ++handedOut_;
    if (!slot) slot = std::make_shared<LogItem>(&animationClock());
    return *slot;
}

// A row still in the column is moved by index, not taken out and put back: leaving the display
// tree would stop the hide call that show() has just armed.
void LogUI::add(LogItem& item) {
    LayoutGroup& column = layoutGroup();
    if (item.parent() == &column)
        column.setChildIndex(&item, 0);
    else
        column.addChildAt(item.self(), 0);
}

LogUI& LogUI::clear() {
    // Slots not handed out yet are null. The turn counter keeps running, which does no harm as all
    // rows are now out of the column.
    for (auto& item : pool_)
        if (item) item->hide();
    show();
    return *this;
}

LogUI& LogUI::userJoined(const std::string& nick) {
    LogItem& item = nextItem();
    const std::string style(LabelStyleName::LOG_JOINED);
    item.show(style, style, {}, nick);
    add(item);
    return *this;
}

LogUI& LogUI::userLeft(const std::string& nick) {
    LogItem& item = nextItem();
    const std::string style(LabelStyleName::LOG_LEFT);
    item.show(style, style, {}, nick);
    add(item);
    return *this;
}

LogUI& LogUI::log(const std::string& text) {
    LogItem& item = nextItem();
    const std::string style(LabelStyleName::LOG_DEFAULT);
    item.show(style, style, {}, text);
    add(item);
    return *this;
}

LogUI& LogUI::killed(const std::string& killerNick, const std::string& victimNick, const AttackType* attackType,
                     bool headShot, bool suicide, bool isCritical, bool killerOnly) {
    // A suicide shows the victim alone, even with killerOnly set; killerOnly otherwise shows the
    // killer alone. The single name goes right with the left side empty, so it gets the limit of
    // 24.
    std::string left, right = victimNick;
    if (!suicide) {
        if (killerOnly)
            right = killerNick;
        else
            left = killerNick;
    }
    std::string icon;
    // The first match wins: an explosive headshot gets the explosion icon. UNARMED is recognised
    // by address, and a null attack type leaves the choice between headshot and plain kill.
    if (attackType && attackType == &AttackType::UNARMED())
        icon = "Ingame/HUD/unarmed-icon.png";
    else if (attackType && attackType->isExplosive())
        icon = "Ingame/HUD/explosion-icon.png";
    else if (headShot)
        icon = "Ingame/HUD/headshot-icon.png";
    else
        icon = "Ingame/HUD/kill-icon.png";
    LogItem& item = nextItem();
    const std::string style(LabelStyleName::LOG_DEFAULT);
    item.show(style, style, icon, left, right, isCritical);
    add(item);
    return *this;
}

std::vector<const LogItem*> LogUI::rows() const {
    std::vector<const LogItem*> out;
    LayoutGroup& column = layoutGroup();
    for (int i = 0; i < column.numChildren(); ++i)
        if (auto* item = dynamic_cast<const LogItem*>(column.childAt(i))) out.push_back(item);
    return out;
}

void LogUI::dispose() {
    for (auto& item : pool_)
        if (item) {
            item->hide();
            item->dispose();
            item.reset();
        }
    AbstractGameUIComponent::dispose();
}

// ---- badge ----

PlayerEventEffectUI::PlayerEventEffectUI() = default;
PlayerEventEffectUI::~PlayerEventEffectUI() = default;

// The injected clock is optional, and the fallback may be null too, so callers test the result.
FrameClock* PlayerEventEffectUI::clock() const { return frameClock_ ? frameClock_.get() : uiClock(); }

void PlayerEventEffectUI::init() {
    badge_ = std::make_shared<LayoutGroup>();
    badge_->setTouchable(false);
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->top = 40;
    badge_->setLayoutData(data);
    badge_->setVisible(false);
    tween_ = std::make_unique<Tween>(GROW_SECONDS, Transition::EaseOutBack);
}

// Levels are compared by address, so pass the shared constants themselves; a copy would match none
// and yield nullopt.
std::optional<std::string> PlayerEventEffectUI::multiKillPicture(const MultiKill& value) {
    if (&value == &MultiKill::DOUBLE) return "Ingame/HUD/Combo/double-kill.png";
    if (&value == &MultiKill::MULTI) return "Ingame/HUD/Combo/multi-kill.png";
    if (&value == &MultiKill::MEGA) return "Ingame/HUD/Combo/mega-kill.png";
    if (&value == &MultiKill::ULTRA) return "Ingame/HUD/Combo/ultra-kill.png";
    if (&value == &MultiKill::MONSTER) return "Ingame/HUD/Combo/monster-kill.png";
    return std::nullopt;
}

PlayerEventEffectUI& PlayerEventEffectUI::showMultiKill(const MultiKill& value) {
    // A level without a picture leaves the badge as it is, including one still on show.
    if (auto picture = multiKillPicture(value)) showPicture(*picture);
    return *this;
}

PlayerEventEffectUI& PlayerEventEffectUI::showLevelUp() {
    showPicture("Ingame/HUD/level-up.png");
    return *this;
}

PlayerEventEffectUI& PlayerEventEffectUI::showMatchPoint() {
    showPicture("Ingame/HUD/match-point.png");
    return *this;
}

void PlayerEventEffectUI::showPicture(const std::string& picture) {
    // init() creates the badge and the tween together, so this test also covers the use of tween_
    // below.
    if (!badge_) return;
    // Otherwise the hold of the previous picture could end during the new one and hide it early.
    if (hideCall_) hideCall_->stop();
    badge_->setVisible(false);
    badge_->setStyleName(picture);
    badge_->validate();
    badge_->setScale(0.5);
    FrameClock* c = clock();
    tween_->reset(badge_, GROW_SECONDS, Transition::EaseOutBack).scaleTo(1);
    tween_->onStart([this] { badge_->setVisible(true); });
    // The hold begins only when the growth is over, so a picture is up for about 0.3 + 3 = 3.3 s.
    tween_->onComplete([this] {
        FrameClock* c = clock();
        if (!c) return;
        if (!hideCall_) hideCall_ = c->delayCall(HOLD_SECONDS, [this] { hide(); });
        hideCall_->rearm(HOLD_SECONDS);
        c->add(*hideCall_);
    });
    if (c)
        c->add(*tween_);
    else {
        // With no clock nothing can animate or time the badge: it appears at full size and stays
        // until hide() or the next picture.
        badge_->setScale(1);
        badge_->setVisible(true);
    }
}

PlayerEventEffectUI& PlayerEventEffectUI::hide() {
    if (badge_) badge_->setVisible(false);
    if (tween_) tween_->stop();
    if (hideCall_) hideCall_->stop();
    return *this;
}

void PlayerEventEffectUI::dispose() {
    // hide() tests each member for null, so this also works when init() never ran.
    hide();
    tween_.reset();
    hideCall_.reset();
    if (badge_) {
        badge_->removeFromParent();
        badge_->dispose();
        badge_.reset();
    }
    AbstractDisposable::dispose();
}

} // namespace mrv
