/*
 * Runs three kinds of reusable label through one cycle: a show call resets styles, text and
 * position, puts the motion and a delayed hide on the frame clock, and the hide makes the group
 * invisible until the next show. Motion comes either from the label's tween or, for the falling
 * number and the chat cloud, from the label itself being stepped as an Animatable. Since one
 * object serves many shows, each show must undo what the previous one left behind, such as a
 * filter, a rotation or an alpha. The clock is looked up when a show needs it, so a label can be
 * built before a shared clock exists.
 */
#include "game/views/world/labels/FloatingLabels.hpp"

#include "game/enums/Emoji.hpp"
#include "game/models/world/body/BodyModel.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Control.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/Tween.hpp"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace mrv {

namespace {

using L = LabelStyleName;
using G = LayoutGroupStyleName;

// Both picture paths are passed as the style names of layout groups.
constexpr const char* kCriticalIcon = "Ingame/HUD/critical-hit-ingame-icon.png";
constexpr const char* kCloud = "Ingame/chat-cloud-64-16-2x2.png";

// Compares first, so a reused label that keeps its look is not given the same style again.
void setStyleIfChanged(Control& control, std::string_view style) {
    if (control.styleName() != style) control.setStyleName(std::string(style));
}

} // namespace

namespace {
// Hands out 11, 12, 13 and so on in the order labels are built, so the same building order gives
// each label the same seed again. A seed is taken even when the label was given a random source,
// because setRandom with null can switch it to its own source later.
std::uint64_t nextOwnSeed() {
    static std::uint64_t seed = 11;
    return seed++;
}
} // namespace

// random_ is initialised before ownRandom_ is constructed, so only the address may be taken here;
// the first draw has to wait until both members exist.
FloatingLabelBase::FloatingLabelBase(Random* random, FrameClock* clock)
    : random_(random ? random : &ownRandom_)
    , ownRandom_(nextOwnSeed())
    , clock_(clock) {}

// A clock given at construction wins over the shared one. The shared clock is asked for anew on
// each call, and with neither present the show that needed it throws.
FrameClock& FloatingLabelBase::animationClock() const {
    if (clock_) return *clock_;
    if (FrameClock* ui = uiClock()) return *ui;
    throw std::logic_error("A floating label has no frame clock");
}

// Scales the draw and rounds down: a draw of 0.5 with a count of 20 gives 10.
int FloatingLabelBase::randomUpTo(int count) { return int(std::floor(random_->next() * count)); }

// --- flying label ---

FlyingLabelUI::FlyingLabelUI(Random* random, FrameClock* clock)
    : FloatingLabelBase(random, clock)
    , group_(std::make_shared<LayoutGroup>())
    , label_(std::make_shared<Label>())
    , icon_(std::make_shared<LayoutGroup>())
    , glow_(std::make_shared<GlowFilter>(0x009900, 5, 0.4)) {
    group_->setLayout(std::make_shared<AnchorLayout>());
    group_->setTouchable(false);
    auto iconData = std::make_shared<AnchorLayoutData>();
    iconData->left = 0;
    iconData->top = 0;
    icon_->setLayoutData(std::move(iconData));
    // The label is laid out relative to the icon, through a bare pointer to it; icon_ keeps that
    // object alive.
    auto labelData = std::make_shared<AnchorLayoutData>();
    labelData->left = 5;
    labelData->leftAnchor = icon_.get();
    labelData->top = -20;
    label_->setLayoutData(std::move(labelData));
    group_->addChild(icon_);
    group_->addChild(label_);
    group_->setScale(0.75 + unitRandom() * 0.5);
    group_->setVisible(false);
    tween_ = std::make_unique<Tween>(group_, 1, Transition::EaseOut);
    // The call captures this and is owned by the label, so dispose drops it before the group that
    // hide touches.
    delayedCall_ = std::make_unique<DelayedCall>(2, [this] { hide(); });
}

FlyingLabelUI::~FlyingLabelUI() = default;

DisplayObject& FlyingLabelUI::assets() const { return *group_; }

// Sets the look, then the text, then the motion. From (200, 100) to the right the group starts at
// (170, 80) and ends at x 170 to 189 and y -19 to 30. The drift takes one second and the hide
// comes after two, so the label rests for the second half.
FlyingLabelUI& FlyingLabelUI::show(const FlyingLabelUIType& type, double x, double y, int value, bool toTheRight,
                                   const std::optional<std::string>& text) {
    group_->setVisible(true);
    group_->setPosition(x - 30, y - 20);
    icon_->setVisible(true);
    // Takes off the glow of an earlier use; only the kinds with the glow flag put it back below.
    label_->setFilter(nullptr);
    // The kinds without an icon of their own keep the icon style of the previous use, hidden.
    struct Look {
        const FlyingLabelUIType* type;
        std::string_view iconStyle, labelStyle;
        bool icon, glow;
    };
    // Marks a style that the kind leaves untouched.
    static constexpr std::string_view same;
    const Look looks[] = {
        {&FlyingLabelUIType::CASH, G::FLYING_LABEL_CASH, L::FLYING_LABEL_CASH, true, false},
        {&FlyingLabelUIType::COINS, G::FLYING_LABEL_COINS, L::FLYING_LABEL_COINS, true, false},
        {&FlyingLabelUIType::EXP, G::FLYING_LABEL_EXP, L::FLYING_LABEL_EXP, true, false},
        {&FlyingLabelUIType::WEAPON_UPGRADE, G::FLYING_LABEL_WEAPON_UPGRADE, same, true, false},
        {&FlyingLabelUIType::FULL, same, L::FLYING_LABEL_FULL, false, true},
        {&FlyingLabelUIType::ACTIVE_POWER_UP, same, L::FLYING_LABEL_ACTIVE_POWER_UP, false, true},
    };
    // Kinds are told apart by address, so the caller must pass one of the FlyingLabelUIType
    // constants, not a copy.
    for (const Look& look : looks) {
        if (look.type != &type) continue;
        if (!look.iconStyle.empty()) setStyleIfChanged(*icon_, look.iconStyle);
        if (!look.labelStyle.empty()) setStyleIfChanged(*label_, look.labelStyle);
        icon_->setVisible(look.icon);
        if (look.glow) label_->setFilter(glow_);
    }
    // A given text replaces the number altogether. Otherwise 5 shows as "+5", -3 as "-3", and 0 as
    // no text.
    if (text)
        label_->setText(*text);
    else
        label_->setText(value > 0 ? fmt::format("+{}", value) : value < 0 ? fmt::format("{}", value) : std::string());

    const double sideways = randomUpTo(20);
    const double targetX = group_->x() + (toTheRight ? sideways : -sideways);
    const double targetY = group_->y() - (50 + randomUpTo(50));
    tween_->reset(group_, 1, Transition::EaseOut);
    tween_->moveTo(targetX, targetY);
    delayedCall_->rearm(2);
    animationClock().add(*tween_);
    animationClock().add(*delayedCall_);
    return *this;
}

// Only the visibility changes. The tween and the delayed call are left alone, and the next show
// resets both.
FlyingLabelUI& FlyingLabelUI::hide() {
    group_->setVisible(false);
    return *this;
}

// The tween and the delayed call go first, since both act on the group disposed after them.
void FlyingLabelUI::dispose() {
    tween_.reset();
    delayedCall_.reset();
    group_->dispose();
    FloatingLabelBase::dispose();
}

// --- jumping text ---

JumpingTextUI::JumpingTextUI(Random* random, FrameClock* clock)
    : FloatingLabelBase(random, clock)
    , group_(std::make_shared<LayoutGroup>())
    , label_(std::make_shared<Label>())
    , criticalIcon_(std::make_shared<LayoutGroup>()) {
    group_->setLayout(std::make_shared<AnchorLayout>());
    group_->setTouchable(false);
    group_->setVisible(false);
    auto labelData = std::make_shared<AnchorLayoutData>();
    labelData->left = 0;
    labelData->verticalCenter = 0;
    label_->setLayoutData(std::move(labelData));
    criticalIcon_->setStyleName(kCriticalIcon);
    auto iconData = std::make_shared<AnchorLayoutData>();
    iconData->left = 0;
    iconData->leftAnchor = label_.get();
    iconData->verticalCenter = 15;
    criticalIcon_->setLayoutData(std::move(iconData));
    group_->addChild(label_);
    group_->addChild(criticalIcon_);
    tween_ = std::make_unique<Tween>(group_, 1, Transition::EaseOut);
    delayedCall_ = std::make_unique<DelayedCall>(1, [this] { hide(); });
}

JumpingTextUI::~JumpingTextUI() = default;

DisplayObject& JumpingTextUI::assets() const { return *group_; }

// Picks one of two motions. A plain value of 0 or less is stepped by advanceTime and hidden after
// one second; a critical or positive value is moved by the tween and hidden after two. The speeds
// are set either way, but the tweened path does not use them.
JumpingTextUI& JumpingTextUI::show(int value, int x, int y, const std::optional<std::string>& prefix, bool critical,
                                   std::optional<double> speedX, std::optional<double> speedY) {
    // A number handed out again starts afresh: the motion of its previous show stops here.
    Animatable::stop();
    tween_->stop();
    delayedCall_->stop();
    group_->setAlpha(1);

    std::string text = prefix ? fmt::format("{} {}", *prefix, value) : fmt::format("{}", value);
    group_->setVisible(true);
    const double scale = critical ? 1.5 : 1;
    if (group_->scaleX() != scale || group_->scaleY() != scale) group_->setScale(scale);
    // A critical heal is enlarged but gets no icon.
    const bool showIcon = critical && value < 0;
    criticalIcon_->setVisible(showIcon);
    // Leaving the hidden icon out of the layout keeps it from taking up room beside the number.
    criticalIcon_->setIncludeInLayout(showIcon);
    std::string_view style;
    if (value <= 0) {
        style = LabelStyleName::NEGATIVE_VALUE;
        gravity_ = 0.3;
        // Without a given speed, x gets -1.5 to 1.4 per step and y gets -3 to -8.9, where negative
        // y is upwards.
        speedX_ = speedX ? *speedX : (-15 + randomUpTo(30)) / 10.0;
        speedY_ = speedY ? *speedY : -(30 + randomUpTo(60)) / 10.0;
    } else {
        text = fmt::format("+{}", text);
        style = LabelStyleName::POSITIVE_VALUE;
        gravity_ = 0;
        speedX_ = 0;
        speedY_ = -1;
    }
    setStyleIfChanged(*label_, style);
    label_->setText(std::move(text));
    group_->setPosition(x - 30, y - 20);

    if (value <= 0 && !critical) {
        animationClock().add(*this);
        delayedCall_->rearm(1);
    } else {
        // Starts transparent for the fade. The target is read from the group, so the position must
        // already be set: a y of 80 rises to 20.
        group_->setAlpha(0);
        tween_->reset(group_, 1, Transition::EaseOut);
        tween_->moveTo(group_->x(), group_->y() - 60);
        tween_->fadeTo(1);
        animationClock().add(*tween_);
        delayedCall_->rearm(2);
    }
    animationClock().add(*delayedCall_);
    return *this;
}

// Moves first and then adds gravity. With speedY_ -3 and gravity_ 0.3 the steps are -3, -2.7 and
// so on to -0.3, a rise of 16.5 in ten steps, after which the number falls.
void JumpingTextUI::advanceTime(double) {
    group_->setPosition(group_->x() + speedX_, group_->y() + speedY_);
    speedY_ += gravity_;
}

// Stops whichever motion is running. The null checks let it be called after dispose has dropped
// the tween and the delayed call.
JumpingTextUI& JumpingTextUI::hide() {
    Animatable::stop();
    if (delayedCall_) delayedCall_->stop();
    if (tween_) tween_->stop();
    group_->setVisible(false);
    return *this;
}

// Leaves the clock first, so that no further step moves a disposed group.
void JumpingTextUI::dispose() {
    Animatable::stop();
    tween_.reset();
    delayedCall_.reset();
    group_->dispose();
    FloatingLabelBase::dispose();
}

// --- chat cloud ---

ChatCloudUI::ChatCloudUI(FrameClock* clock)
    : FloatingLabelBase(nullptr, clock)
    , group_(std::make_shared<LayoutGroup>())
    , label_(std::make_shared<Label>()) {
    group_->setLayout(std::make_shared<AnchorLayout>());
    group_->setTouchable(false);
    label_->setStyleName(std::string(LabelStyleName::CHAT_CLOUD));
    // Other players' lines are shown as they were typed.
    label_->setMarkup(false);
    auto labelData = std::make_shared<AnchorLayoutData>();
    labelData->left = 0;
    label_->setLayoutData(std::move(labelData));
    group_->addChild(label_);
    tween_ = std::make_unique<Tween>(group_, 0.2, Transition::EaseInOutBack);
    delayedCall_ = std::make_unique<DelayedCall>(SHOW_SECONDS, [this] { hide(); });
    // Puts a new cloud in the same idle state as a used one; it comes last so that the tween and
    // the delayed call already exist.
    hide();
}

ChatCloudUI::~ChatCloudUI() = default;

DisplayObject& ChatCloudUI::assets() const { return *group_; }

// The height must match the current content, so a pending layout is run before it is read. With
// the centre of mass at (300, 200) and a height of 40, the cloud goes to (285, 110) and its bottom
// edge lies at 150. Without an anchor it stays where it is.
void ChatCloudUI::place() {
    if (!anchor_) return;
    if (group_->isInvalid()) group_->validate();
    group_->setX(anchor_->worldCenterOfMassX() - 15);
    group_->setY(anchor_->worldCenterOfMassY() - 50 - group_->height());
}

// Holds a share of the anchor, so the body stays alive until hide or the next show lets it go.
ChatCloudUI& ChatCloudUI::show(std::shared_ptr<const BodyModel> anchor, const std::string& text, std::int32_t userId) {
    anchor_ = std::move(anchor);
    userId_ = userId;
    if (Emoji::contains(text)) {
        group_->setRotation(0.0873);
        setStyleIfChanged(*group_, Emoji::fromName(text).styleName());
        label_->setVisible(false);
        // An emoji is drawn by the group's own style, so the unused label must not affect its
        // size.
        label_->setIncludeInLayout(false);
    } else {
        // Undoes the tilt of an earlier emoji.
        group_->setRotation(0);
        setStyleIfChanged(*group_, kCloud);
        label_->setVisible(true);
        label_->setIncludeInLayout(true);
        // Its look reads markup; a chat line is shown as it was typed.
        label_->validate();
        if (label_->textStyle().markup) label_->setMarkup(false);
        label_->setText(text);
    }
    // The small starting scale is set before placing; advanceTime places the cloud again on later
    // frames, as its height changes with the growth.
    group_->setScale(0.5);
    place();
    tween_->reset(group_, 0.2, Transition::EaseInOutBack);
    tween_->scaleTo(1);
    animationClock().add(*tween_);
    group_->setVisible(true);
    delayedCall_->rearm(SHOW_SECONDS);
    animationClock().add(*delayedCall_);
    // A cloud shown again before it was hidden is still on the clock and must not be added twice.
    if (!isOnClock()) animationClock().add(*this);
    return *this;
}

void ChatCloudUI::advanceTime(double) { place(); }

// Also lets go of the speaker and resets the scale, in case the growth was cut short.
ChatCloudUI& ChatCloudUI::hide() {
    label_->setText("");
    anchor_.reset();
    userId_ = 0;
    group_->setScale(1);
    group_->setVisible(false);
    Animatable::stop();
    if (tween_) tween_->stop();
    if (delayedCall_) delayedCall_->stop();
    return *this;
}

void ChatCloudUI::dispose() {
    Animatable::stop();
    tween_.reset();
    delayedCall_.reset();
    anchor_.reset();
    group_->dispose();
    FloatingLabelBase::dispose();
}

} // namespace mrv
