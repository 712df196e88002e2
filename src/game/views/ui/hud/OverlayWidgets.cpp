/*
 * Drives the aiming cross, the hint banner and the cinematic bars, which share no state. The cross
 * is fed from outside: skin and components are bound first, then each setPositionXY() call reads
 * them anew for spread, visibility and position. The banner is built once and afterwards only
 * changes text and visibility. The bars are anchored to the screen edges and slide because tweens
 * rewrite the anchor offsets and report each change to the layout. Tweens for the cross and the
 * bars run on the UI clock and are stopped before what they move is disposed.
 */
#include "game/views/ui/hud/OverlayWidgets.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/views/UiClock.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Quad.hpp"

namespace mrv {

namespace {

// A skin may lack an arm; the null result makes setPositionXY() skip it.
DisplayObject* arm(IBundleClip& clip, const char* name) {
    IBundleClip* child = clip.getClipByName(name);
    return child ? &child->canvas() : nullptr;
}

} // namespace

// ---- aim cross ----

AimUI::AimUI()
    : positionTween_(std::make_unique<Tween>(MOVE_SECONDS)) {}

AimUI::~AimUI() = default;

AimUI& AimUI::setSkin(std::shared_ptr<IBundleClip> skin) {
    // Setting the same skin again must not dispose it, and a clip already disposed elsewhere is
    // not disposed twice.
    if (skin_ && skin_ != skin && !skin_->isDisposed()) skin_->dispose();
    armed_ = nullptr;
    skin_ = std::move(skin);
    // The arms are plain pointers into the old clip, so they are cleared before the new one is
    // searched, and stay null without a skin.
    up_ = down_ = left_ = right_ = nullptr;
    if (!skin_) return *this;
    skin_->canvas().setPosition(0, 0);
    up_ = arm(*skin_, "up");
    down_ = arm(*skin_, "down");
    left_ = arm(*skin_, "left");
    right_ = arm(*skin_, "right");
    return *this;
}

// The component is not owned and is read on every setPositionXY() call, so the caller must bind
// null or another one before it is destroyed. The same holds for setDying().
AimUI& AimUI::setArmed(IPlayerArmedImmutable* armed) {
    armed_ = armed;
    return *this;
}

AimUI& AimUI::setDying(IPlayerDyingImmutable* dying) {
    dying_ = dying;
    return *this;
}

AimUI& AimUI::alwaysShow(bool value) {
    alwaysShow_ = value;
    return *this;
}

// 100.0 keeps the arithmetic in floating point until the final cut: accuracy 75 at view distance
// 25 gives 25 x 25 / 50 = 12.5, hence 12. Full accuracy gives 0.
int AimUI::spreadFor(int accuracy, int viewDistance) { return toInt32((100.0 - accuracy) * viewDistance / 50.0); }

AimUI& AimUI::setPositionXY(double x, double y) {
    // Without a weapon in hand there is nothing to stray: the arms close on the centre.
    const Weapon* weapon = armed_ ? armed_->currentWeapon() : nullptr;
    // Computed before the skin test, so spread() is up to date even when there is nothing to draw.
    spread_ = weapon ? spreadFor(armed_->accuracy(), weapon->category().viewDistance()) : 0;
    if (!skin_) return *this;
    DisplayObject& cross = skin_->canvas();
    const bool aiming = armed_ && armed_->isAiming();
    const bool dead = dying_ && dying_->isDead();
    // Death overrides both aiming and alwaysShow_.
    cross.setVisible((alwaysShow_ || aiming) && !dead);
    // Every call redirects the same tween to the new target, so the cross glides over 0.05 s while
    // the arms below jump to their distance at once.
    positionTween_->reset(skin_->canvasPtr(), MOVE_SECONDS, Transition::Linear).moveTo(x, y);
    onUiClock(*positionTween_);
    if (up_) up_->setY(-spread_);
    if (down_) down_->setY(spread_);
    if (left_) left_->setX(-spread_);
    if (right_) right_->setX(spread_);
    return *this;
}

void AimUI::dispose() {
    // The tween holds the skin's canvas as its target, so it stops before the clip is disposed.
    if (positionTween_) positionTween_->stop();
    if (skin_ && !skin_->isDisposed()) skin_->dispose();
    skin_.reset();
    armed_ = nullptr;
    dying_ = nullptr;
    up_ = down_ = left_ = right_ = nullptr;
    AbstractDisposable::dispose();
}

// ---- hint banner ----

HintUI::HintUI() = default;
HintUI::~HintUI() = default;

void HintUI::init() {
    // Both the factory and show() may call this; a second call keeps the existing banner and its
    // text.
    if (banner_) return;
    banner_ = std::make_shared<LayoutGroup>();
    banner_->setStyleName("Tutorial/hint-bg-52-0-2x56.png");
    banner_->setLayout(std::make_shared<AnchorLayout>());
    auto data = std::make_shared<AnchorLayoutData>();
    data->horizontalCenter = 0;
    data->top = 10;
    banner_->setLayoutData(data);
    banner_->setTouchable(false);
    label_ = std::make_shared<Label>();
    label_->setStyleName(std::string(LabelStyleName::HINT));
    auto labelData = std::make_shared<AnchorLayoutData>();
    labelData->verticalCenter = 0;
    label_->setLayoutData(labelData);
    banner_->addChild(label_);
}

HintUI& HintUI::show(const std::string& text) {
    if (!banner_) init();
    label_->setText(text);
    // A fully shown banner skips this block. While isShowing() holds, the alpha is left alone, so
    // a new text does not throw the banner back to transparent; only a hidden one starts from 0.
    if (!banner_->visible() || banner_->isShowing()) {
        if (!banner_->isShowing()) banner_->setAlpha(0);
        banner_->show(ShowEffect::Fade, FADE_SECONDS);
    }
    return *this;
}

HintUI& HintUI::hide() {
    if (banner_) banner_->hide(ShowEffect::None);
    return *this;
}

bool HintUI::isShown() const { return banner_ && banner_->visible(); }
// Needs a banner, so call it after init(); canvasPtr() returns null instead when there is none.
DisplayObject& HintUI::canvas() const { return *banner_; }
std::shared_ptr<DisplayObject> HintUI::canvasPtr() const { return banner_; }

void HintUI::dispose() {
    if (banner_) {
        banner_->removeFromParent();
        banner_->dispose();
        banner_.reset();
    }
    AbstractDisposable::dispose();
}

// ---- cinematic bars ----

CinematicUI::CinematicUI() = default;
CinematicUI::~CinematicUI() = default;

void CinematicUI::init() {
    AbstractGameUIComponent::init();
    LayoutGroup& canvas = layoutGroup();
    canvas.setTouchable(false);
    canvas.setLayout(std::make_shared<AnchorLayout>());
    auto fill = std::make_shared<AnchorLayoutData>();
    fill->top = fill->right = fill->bottom = fill->left = 0;
    canvas.setLayoutData(fill);
    // Fills the caller's data pointer as well as building the bar, because the slides later move
    // the bar through that same object. The left and right anchors stretch it across the whole
    // width, whatever the quad's own 10.
    auto bar = [](std::shared_ptr<AnchorLayoutData>& data, bool top) {
        auto group = std::make_shared<LayoutGroup>();
        group->setBackgroundSkin(std::make_shared<Quad>(10, BAR_HEIGHT, 0x000000));
        group->setExplicitHeight(BAR_HEIGHT);
        data = std::make_shared<AnchorLayoutData>();
        data->left = data->right = 0;
        (top ? data->top : data->bottom) = 0;
        group->setLayoutData(data);
        return group;
    };
    top_ = bar(topData_, true);
    bottom_ = bar(bottomData_, false);
    canvas.addChild(top_);
    canvas.addChild(bottom_);
    topTween_ = std::make_unique<Tween>(SLIDE_SECONDS, Transition::EaseOut);
    bottomTween_ = std::make_unique<Tween>(SLIDE_SECONDS, Transition::EaseOut);
    hide();
}

// 0 means the bar is fully in, -70 that it lies just outside its edge. Only valid after init(),
// which creates the data.
double CinematicUI::topOffset() const { return topData_->top.value_or(0); }
double CinematicUI::bottomOffset() const { return bottomData_->bottom.value_or(0); }

CinematicUI& CinematicUI::show() {
    // `edge` refers to a field inside the layout data; the setter's copy of the shared pointer
    // keeps that object alive as long as the tween holds the setter. changed() is what tells the
    // layout about the new offset.
    auto slide = [](Tween& tween, const std::shared_ptr<AnchorLayoutData>& data, bool top, double to) {
        auto& edge = top ? data->top : data->bottom;
        tween.reset(SLIDE_SECONDS, Transition::EaseOut)
            .animate([&edge] { return edge.value_or(0); },
                     [&edge, data](double v) {
                         edge = v;
                         data->changed();
                     },
                     to);
    };
    // Every show starts with both bars outside, even if an earlier slide was cut short.
    topData_->top = -BAR_HEIGHT;
    bottomData_->bottom = -BAR_HEIGHT;
    topData_->changed();
    bottomData_->changed();
    slide(*topTween_, topData_, true, 0);
    slide(*bottomTween_, bottomData_, false, 0);
    onUiClock(*topTween_);
    onUiClock(*bottomTween_);
    AbstractGameUIComponent::show();
    return *this;
}

CinematicUI& CinematicUI::hideWidthTransition() {
    auto slide = [](Tween& tween, const std::shared_ptr<AnchorLayoutData>& data, bool top) {
        auto& edge = top ? data->top : data->bottom;
        // No start value is set, unlike in show(): the getter supplies the current offset, so bars
        // caught halfway at -30 slide from -30 to -70.
        tween.reset(SLIDE_SECONDS, Transition::EaseOut)
            .animate([&edge] { return edge.value_or(0); },
                     [&edge, data](double v) {
                         edge = v;
                         data->changed();
                     },
                     -BAR_HEIGHT);
    };
    slide(*topTween_, topData_, true);
    slide(*bottomTween_, bottomData_, false);
    // Only one tween needs the callback, as both have the same length and start together. hide()
    // then stops the two of them.
    topTween_->onComplete([this] { hide(); });
    onUiClock(*topTween_);
    onUiClock(*bottomTween_);
    return *this;
}

CinematicUI& CinematicUI::hide() {
    if (topTween_) topTween_->stop();
    if (bottomTween_) bottomTween_->stop();
    AbstractGameUIComponent::hide();
    return *this;
}

void CinematicUI::dispose() {
    // The completion callback captures this, so the tweens must not outlive the component.
    if (topTween_) topTween_->stop();
    if (bottomTween_) bottomTween_->stop();
    AbstractGameUIComponent::dispose();
}

} // namespace mrv
