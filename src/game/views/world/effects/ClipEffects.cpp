/*
 * Drives ready-made clips through short effects by changing their visibility, frame, scale and
 * position. A tracer runs as a chain: animate() starts the flight, its end calls close(), and that
 * leads to flash(), which finally hides the clip. The one-shot effects end through a playback
 * message or, for the muzzle, a delayed call, while the explosion picks one of two wrapped child
 * clips. The projectile view has no timing of its own and copies its body's state on each
 * update(). Callbacks capture the effect object, so teardown detaches them before the object goes.
 */
#include "game/views/world/effects/ClipEffects.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/views/UiClock.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObject.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mrv {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double closedTraceScale = 0.1;

} // namespace

BulletUI::BulletUI(std::shared_ptr<TimelineClip> clip, Random* random)
    : skinMovie_(std::move(clip))
    , random_(random ? random : &ownRandom_) {
    if (!skinMovie_) throw std::invalid_argument("A tracer is made with its clip");
    // The trace is a plain pointer into the clip, valid only as long as the clip keeps that child;
    // the impact is held as a shared pointer. Either may be absent, and later steps check for
    // that.
    traceSkin_ = skinMovie_->getClipByName("trace");
    if (BundleDisplayObject* impact = skinMovie_->getImageByName("impact")) impactSkin_ = impact->canvasPtr();
    if (traceSkin_) traceSkinInitialScale_ = traceSkin_->canvas().scaleX();
    // A clip can leave the stage halfway through an effect, shrunk or hidden. Restoring it here
    // means its next use starts from the normal look.
    removedListener_ = skinMovie_->canvas().on(events::RemovedFromStage, [this](Event&) { restoreLook(); });
}

BulletUI::~BulletUI() { stopTweens(); }

void BulletUI::restoreLook() {
    skinMovie_->canvas().setVisible(true);
    if (traceSkin_) {
        traceSkin_->canvas().setScaleX(traceSkinInitialScale_);
        traceSkin_->canvas().setScaleY(traceSkinInitialScale_);
        traceSkin_->canvas().setVisible(true);
    }
    if (impactSkin_) impactSkin_->setVisible(true);
}

void BulletUI::stopTweens() {
    offUiClock(moveTween_);
    offUiClock(scaleTween_);
    offUiClock(impactTween_);
}

BulletUI& BulletUI::animate() {
    // Tweens of an earlier shot go first, since their completion callbacks would close or hide the
    // new one. restoreLook() also shows the impact, so it has to run before the impact is hidden.
    stopTweens();
    restoreLook();
    if (impactSkin_) impactSkin_->setVisible(false);

    // The speed is spread evenly around 2000: a draw of 0.5 gives 2000, a draw of 0.75 gives 2050.
    // At 2000, a path of 1000 units takes 0.5 seconds.
    const double flightSpeed = speed + (-speedSpread + random_->next() * 2 * speedSpread);
    flyTime_ = std::hypot(hitX_ - initX_, hitY_ - initY_) / flightSpeed;
    DisplayObject& skin = skinMovie_->canvas();
    skin.setPosition(initX_, initY_);
    skin.setRotation(angle_);

    if (flyTime_ > 0) {
        moveTween_.reset(skinMovie_->canvasPtr(), flyTime_).moveTo(hitX_, hitY_).onComplete([this] { close(); });
        onUiClock(moveTween_);
    }
    if (traceSkin_) {
        traceSkin_->canvas().setScaleX(closedTraceScale);
        scaleTween_.reset(traceSkin_->canvasPtr(), traceTime).animate(Tween::Property::ScaleX, traceSkinInitialScale_);
        onUiClock(scaleTween_);
    }
    // With the start on the hit point there is no flight to complete, so the closing starts here.
    // This has to follow the opening of the trace, because close() reuses scaleTween_ and takes it
    // over.
    if (!(flyTime_ > 0)) {
        skin.setPosition(hitX_, hitY_);
        close();
    }
    return *this;
}

// Shrinks the trace back along its length before the flash. On a flight shorter than traceTime,
// such as 60 units in about 0.03 seconds, it replaces an opening that is still running.
void BulletUI::close() {
    if (!traceSkin_) {
        flash();
        return;
    }
    scaleTween_.reset(traceSkin_->canvasPtr(), traceTime)
        .animate(Tween::Property::ScaleX, closedTraceScale)
        .onComplete([this] { flash(); });
    onUiClock(scaleTween_);
}

// Last stage of the shot. The impact starts at a random angle and turns an eighth of a circle in
// traceTime, then the whole clip is hidden; without an impact the clip is hidden at once.
void BulletUI::flash() {
    if (traceSkin_) traceSkin_->canvas().setVisible(false);
    if (!impactSkin_) {
        skinMovie_->canvas().setVisible(false);
        return;
    }
    const double start = random_->next() * 2 * pi;
    impactSkin_->setRotation(start);
    impactSkin_->setVisible(true);
    impactTween_.reset(impactSkin_, traceTime).animate(Tween::Property::Rotation, start + pi / 4).onComplete([this] {
        skinMovie_->canvas().setVisible(false);
    });
    onUiClock(impactTween_);
}

BulletUI& BulletUI::setCritical(bool critical) {
    // Frame 1 is the critical look and frame 0 the ordinary one. A trace with a single frame is
    // left as it is.
    if (traceSkin_ && traceSkin_->numFrames() > 1) traceSkin_->gotoAndStopFrameNumber(critical ? 1 : 0);
    return *this;
}

void BulletUI::dispose() {
    stopTweens();
    restoreLook();
    removedListener_ = {};
    skinMovie_->dispose();
    traceSkin_ = nullptr;
    impactSkin_.reset();
    AbstractDisposable::dispose();
}

ClipEffectUI::ClipEffectUI(std::shared_ptr<TimelineClip> clip)
    : clip_(std::move(clip)) {
    if (!clip_) throw std::invalid_argument("A clip effect is made with its clip");
}

ClipEffectUI::~ClipEffectUI() {
    // The clip is shared and may outlive this wrapper, so the listener, which captures this, must
    // come off while the clip is still in use.
    if (completeListener_ && !clip_->isDisposed()) clip_->removeMessageListener(*completeListener_);
}

void ClipEffectUI::init() {
    // The qualified call runs this class's own stop(), even when a derived class overrides it. The
    // listener below is registered once, so calling init() again adds no second one.
    ClipEffectUI::stop();
    if (!completeListener_)
        completeListener_ =
            clip_->addMessageListener(BundleClipMessage::PLAYBACK_COMPLETE, [this](IMessage&) { stop(); });
}

void ClipEffectUI::play() {
    clip_->gotoAndPlayFrameNumber(0);
    clip_->canvas().setVisible(true);
}

void ClipEffectUI::stop() {
    clip_->stop();
    clip_->canvas().setVisible(false);
}

void ClipEffectUI::setPosition(double x, double y) { clip_->canvas().setPosition(x, y); }

DisplayObject& ClipEffectUI::canvas() const { return clip_->canvas(); }

void ClipEffectUI::dispose() {
    completeListener_.reset();
    if (!clip_->isDisposed()) clip_->dispose();
    AbstractDisposable::dispose();
}

MuzzleClipEffect::MuzzleClipEffect(std::shared_ptr<TimelineClip> clip, Random* random)
    : ClipEffectUI(std::move(clip))
    , delayedCall_(showTime, [this] { hide(); })
    , random_(random ? random : &ownRandom_) {}

MuzzleClipEffect::~MuzzleClipEffect() { offUiClock(delayedCall_); }

void MuzzleClipEffect::init() {
    ClipEffectUI::init();
    clip_->canvas().setVisible(false);
}

void MuzzleClipEffect::show() {
    clip_->canvas().setVisible(true);
    // Scales the draw to a frame index from 0: with 4 frames, 0.7 gives 2.8 and so frame 2.
    const int frame = static_cast<int>(std::floor(random_->next() * clip_->numFrames()));
    clip_->gotoAndStopFrameNumber(frame);
    clip_->play(true);
    // Rearming makes a second show() within the display time start a fresh countdown instead of
    // being cut off by the first one.
    delayedCall_.rearm(showTime);
    onUiClock(delayedCall_);
}

void MuzzleClipEffect::hide() {
    clip_->stop();
    clip_->canvas().setVisible(false);
}

void MuzzleClipEffect::setAngle(double radians) { clip_->canvas().setRotation(radians); }

void MuzzleClipEffect::dispose() {
    offUiClock(delayedCall_);
    ClipEffectUI::dispose();
}

ExplosionClipEffectUI::ExplosionClipEffectUI(std::shared_ptr<TimelineClip> clip)
    : clip_(std::move(clip)) {
    if (!clip_) throw std::invalid_argument("An explosion is made with its clip");
    // The variants are children of the outer clip; their wrappers share them with it.
    for (auto [name, slot] : {std::pair{"normal", &normal_}, std::pair{"snow", &snow_}}) {
        // A variant missing from the clip leaves its slot null, and playing it then shows nothing.
        // Those found are initialised, so they start hidden and hide again when they finish.
        const auto* clips = clip_->allClips();
        if (!clips) continue;
        if (auto it = clips->find(name); it != clips->end()) {
            *slot = std::make_unique<ClipEffectUI>(it->second);
            (*slot)->init();
        }
    }
}

ExplosionClipEffectUI::~ExplosionClipEffectUI() = default;

void ExplosionClipEffectUI::init() { stop(); }

// Both variants are stopped first, so a reused explosion never shows two looks together. An
// unknown name starts neither. The outer clip stays visible after the variant ends, until stop()
// hides it.
ExplosionClipEffectUI& ExplosionClipEffectUI::play(const std::string& variant) {
    clip_->canvas().setVisible(true);
    if (normal_) normal_->stop();
    if (snow_) snow_->stop();
    if (variant.empty() || variant == "normal") {
        if (normal_) normal_->play();
    } else if (variant == "snow") {
        if (snow_) snow_->play();
    }
    return *this;
}

ExplosionClipEffectUI& ExplosionClipEffectUI::stop() {
    clip_->canvas().setVisible(false);
    if (normal_) normal_->stop();
    if (snow_) snow_->stop();
    return *this;
}

// Moves the variants inside the outer clip; the outer clip itself stays in place.
void ExplosionClipEffectUI::setPosition(double x, double y) {
    if (normal_) normal_->setPosition(x, y);
    if (snow_) snow_->setPosition(x, y);
}

DisplayObject& ExplosionClipEffectUI::canvas() const { return clip_->canvas(); }

void ExplosionClipEffectUI::dispose() {
    // The outer clip disposes its children, the variants' clips among them.
    normal_.reset();
    snow_.reset();
    // By now the wrappers' destructors have taken their listeners off the child clips, which they
    // do only while those clips are not yet disposed of.
    if (!clip_->isDisposed()) clip_->dispose();
    AbstractDisposable::dispose();
}

ExplosiveUI::ExplosiveUI() = default;
ExplosiveUI::~ExplosiveUI() = default;

ExplosiveUI& ExplosiveUI::setSkin(std::shared_ptr<TimelineClip> clip) {
    skin_ = std::move(clip);
    return *this;
}

ExplosiveUI& ExplosiveUI::setBodyModel(const ExplosiveBodyModel* body) {
    // The body is not owned. It must outlive this view or be replaced with null, which makes
    // update() do nothing and leaves the skin as last drawn.
    body_ = body;
    return *this;
}

void ExplosiveUI::update(double) {
    if (!skin_ || !body_) return;
    DisplayObject& canvas = skin_->canvas();
    const bool inSpace = body_->isInSpace();
    if (canvas.visible() != inSpace) canvas.setVisible(inSpace);
    // Without a weapon, or with a name the clip has no label for, the previous frame stays.
    if (const Weapon* weapon = body_->weapon()) {
        weapon_ = weapon;
        const std::string label(weapon->name());
        if (skin_->hasLabel(label)) skin_->gotoAndStopFrameLabel(label);
    }
    canvas.setPosition(body_->positionX(), body_->positionY());
    canvas.setRotation(body_->rotation());
}

void ExplosiveUI::dispose() {
    if (skin_ && !skin_->isDisposed()) skin_->dispose();
    skin_.reset();
    body_ = nullptr;
    AbstractDisposable::dispose();
}

} // namespace mrv
