/*
 * Builds the tag's parts once and then keeps them in step with three models that are handed in
 * separately. The setters draw the first state, and update, called per frame, moves the tag and
 * redraws a part only when its remembered value differs from the model's. Position, bars and
 * visibility need both a body and a condition; the team colour also needs an identity. The reload
 * bar stands apart: a tween on the frame clock drives it, not update.
 */
#include "game/views/world/labels/UserIDUI.hpp"

#include "game/enums/ItemEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/world/body/BodyModel.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Tween.hpp"

#include <stdexcept>

namespace mrv {

namespace {

using G = LayoutGroupStyleName;

// Pins the bar to the left edge at the given top, so a change of width moves only its right end.
std::shared_ptr<LayoutGroup> bar(std::string_view style, double width, double height, double top) {
    auto group = std::make_shared<LayoutGroup>();
    group->setStyleName(std::string(style));
    group->setWidth(width);
    group->setHeight(height);
    auto data = std::make_shared<AnchorLayoutData>();
    data->left = 0;
    data->top = top;
    group->setLayoutData(std::move(data));
    return group;
}

/// A bar is shown at a width above 0 and hidden for any other result, a maximum of 0 included.
void drawBar(LayoutGroup& bar, int value, int maximum) {
    // BAR_WIDTH is a double, so nothing is rounded to whole numbers: 75 of 150 gives 75 / 3.75, a
    // width of 20. The check for 0 avoids a division by zero.
    double width = maximum != 0 ? value / (maximum / UserIDUI::BAR_WIDTH) : 0;
    if (width > 0) {
        bar.setWidth(width);
        bar.setVisible(true);
    } else {
        bar.setVisible(false);
    }
}

} // namespace

UserIDUI::UserIDUI(FrameClock* clock)
    : group_(std::make_shared<LayoutGroup>())
    , nickLabel_(std::make_shared<Label>())
    , bars_(std::make_shared<LayoutGroup>())
    , clock_(clock) {
    auto layout = std::make_shared<VerticalLayout>();
    layout->gap = 3;
    layout->crossAlign = Align::Center;
    group_->setLayout(std::move(layout));
    nickLabel_->setStyleName(std::string(LabelStyleName::INGAME_NICK));

    bars_->setLayout(std::make_shared<AnchorLayout>());
    // From the top, the background covers 0 to 6, health 0 to 4, armour 4 to 6 and reload 8 to 10.
    // Health and armour together thus fill the background's height, and reload sits below it after
    // a gap of 2.
    barBackground_ = bar(G::HEALTH_BG, BAR_WIDTH, BAR_HEIGHT * 1.5, 0);
    healthBar_ = bar(G::HEALTH_RED, BAR_WIDTH, BAR_HEIGHT, 0);
    armorBar_ = bar(G::ARMOR_BAR, BAR_WIDTH, BAR_HEIGHT / 2, BAR_HEIGHT);
    reloadBar_ = bar(G::RELOAD_BAR, BAR_WIDTH, BAR_HEIGHT / 2, BAR_HEIGHT * 2);
    reloadBar_->setVisible(false);
    // The background is added first so that the other bars are drawn over it.
    bars_->addChild(barBackground_);
    bars_->addChild(healthBar_);
    bars_->addChild(armorBar_);
    bars_->addChild(reloadBar_);
    group_->addChild(bars_);
}

UserIDUI::~UserIDUI() = default;

// Asked for only when a reload starts, so a tag that never reloads needs no clock.
FrameClock& UserIDUI::animationClock() const {
    if (clock_) return *clock_;
    if (FrameClock* ui = uiClock()) return *ui;
    throw std::logic_error("UserIDUI has no frame clock");
}

DisplayObject& UserIDUI::assets() const { return *group_; }

IUserIDUI& UserIDUI::show() {
    group_->setVisible(true);
    return *this;
}

IUserIDUI& UserIDUI::hide() {
    group_->setVisible(false);
    return *this;
}

// The label joins the group with the first nick, at index 0 to stand above the bars. Later calls
// only change the text. nickSet_ also makes update lift the tag by 50 instead of 44.
void UserIDUI::setNick(const std::string& nick) {
    nick_ = nick;
    nickLabel_->setText(nick);
    if (!nickSet_) group_->addChildAt(nickLabel_, 0);
    nickSet_ = true;
}

// Remembering the health here keeps update from redrawing the same bars. A null condition leaves
// the bars as drawn, and update then does nothing.
void UserIDUI::setConditionModel(std::shared_ptr<const ConditionModel> condition) {
    condition_ = std::move(condition);
    // A tag handed on by the pool draws its new fighter's bars on the first frame, not its previous one's.
    if (condition_) {
        currentHealth_ = condition_->health();
        redrawBars();
    }
}

// Any team other than blue, null included, gets the red bar.
void UserIDUI::setIdentityModel(std::shared_ptr<const IdentityModel> identity) {
    identity_ = std::move(identity);
    currentTeam_ = nullptr;
    if (identity_) {
        currentTeam_ = identity_->team();
        healthBar_->setStyleName(std::string(currentTeam_ == &Team::BLUE ? G::HEALTH_BLUE : G::HEALTH_RED));
    }
}

void UserIDUI::setIsMainPlayer(bool value) {
    isMainPlayer_ = value;
    // Only hidden, so that it keeps its place and every tag has the same height.
    nickLabel_->setVisible(!value);
}

// Needs a condition; both callers check for one first.
void UserIDUI::redrawBars() {
    drawBar(*healthBar_, condition_->health(), condition_->maxHealth());
    drawBar(*armorBar_, condition_->armor(), condition_->maxArmor());
}

// Centres the tag on the body and lifts it. With the centre of mass at (200, 300), a group of 60
// by 20 and a nick set, it goes to (170, 240). Without a body or a condition, position and
// visibility stay as they were.
void UserIDUI::update() {
    if (!body_ || !condition_) return;
    double offset = nickSet_ ? 50 : 44;
    group_->setX(body_->worldCenterOfMassX() - group_->width() / 2);
    group_->setY(body_->worldCenterOfMassY() - group_->height() / 2 - offset);

    if (condition_->health() != currentHealth_) {
        currentHealth_ = condition_->health();
        redrawBars();
    }
    if (identity_ && identity_->team() != currentTeam_) {
        currentTeam_ = identity_->team();
        healthBar_->setStyleName(std::string(currentTeam_ == &Team::BLUE ? G::HEALTH_BLUE : G::HEALTH_RED));
    }
    hasInvisibility_ = condition_->hasActivePowerUpItem(&MapItemType::POWER_UP_INVISIBILITY);
    // Decided anew on each update, so it overrides an earlier show or hide. Death hides any tag,
    // while invisibility spares the main player's own.
    group_->setVisible(!condition_->isDead() && (isMainPlayer_ || !hasInvisibility_));
}

// Fills the bar evenly over the given time, so 1500 milliseconds make a tween of 1.5 seconds. A
// call during a running reload starts over from empty.
void UserIDUI::reload(double milliseconds) {
    // Emptied before the tween is set up, because the tween's getter reads this width.
    reloadBar_->setWidth(0);
    reloadBar_->setVisible(true);
    // Made on the first reload and reused after that, so stopReload and dispose must allow for
    // null.
    if (!reloadTween_) reloadTween_ = std::make_unique<Tween>(milliseconds / 1000, Transition::Linear);
    reloadTween_->reset(milliseconds / 1000, Transition::Linear);
    // The callbacks hold a bare pointer, which stays valid because reloadBar_ is not replaced
    // after construction.
    LayoutGroup* reloadBar = reloadBar_.get();
    reloadTween_->animate([reloadBar] { return reloadBar->explicitWidth().value_or(0); },
                          [reloadBar](double w) { reloadBar->setWidth(w); }, BAR_WIDTH);
    reloadTween_->onComplete([reloadBar] { reloadBar->setVisible(false); });
    animationClock().add(*reloadTween_);
}

// Hides the bar itself instead of relying on the tween's completion handler.
void UserIDUI::stopReload() {
    reloadBar_->setVisible(false);
    if (reloadTween_) reloadTween_->stop();
}

// The reference points at a member that the next call overwrites; copy the point to keep it.
const Point& UserIDUI::globalPosition() {
    stagePoint_ = group_->localToGlobal(Point{0, 0});
    return stagePoint_;
}

bool UserIDUI::isBusy() const { return group_->parent() != nullptr; }

// Stops the reload and lets go of the models. With the body gone, a later update returns at once.
void UserIDUI::dispose() {
    if (reloadTween_) reloadTween_->stop();
    body_.reset();
    condition_.reset();
    identity_.reset();
    IUserIDUI::dispose();
}

} // namespace mrv
