/*
 * Draws an animated fighter from one skin clip, along with its weapon, flag, power-up timer and
 * hit effects. On each update the model's state is copied into a pose, and step turns that pose
 * into an animation, a position, a facing, an aim and dressed parts. One body clip is moved from
 * animation to animation. The part pointers are plain pointers into the clips: addedToStage and
 * playAnimation find them, and clear drops them before the skin clip is let go. Calls such as
 * attack or damaged act at once, between updates.
 */
#include "game/views/world/body/UserBodyUI.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "devkit/timer/Timer.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Team.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/SkinModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/UiClock.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace mrv {

namespace {

constexpr double pi = std::numbers::pi;
// The head follows a lowered weapon by at most 22.5 degrees.
constexpr double headMaxDown = pi / 8;
constexpr double reloadPoseAngle = pi / 3;
constexpr double reloadPoseTime = 0.5;
constexpr double skinTurnTime = 0.1;
// A move shorter than this may be smoothed by a tween; a longer one is made as a jump.
constexpr double positionSnapDistance = 50;
constexpr double damageKickAngle = pi / 5;
constexpr double damageKickIn = 0.05;
constexpr double damageKickOut = 0.2;
// Where a weapon clip made from the shared bundle is placed in the gun holder.
constexpr double bundleWeaponX = -2.05;
constexpr double bundleWeaponY = 2.8;

// Names of nested clips dressed by updateBodyParts. Legs and boots are looked up in the current
// animation, arms in the weapon or punch clip, and the torso parts in the body clip.
constexpr const char* legParts[] = {"leg 1 p 1", "leg 1 p 2", "leg 2 p 1", "leg 2 p 2"};
constexpr const char* bootParts[] = {"leg 1 p 3", "leg 2 p 3"};
constexpr const char* armParts[] = {"arm1part1", "arm1part2", "arm1part3", "arm2part1", "arm2part2", "arm2part3"};
constexpr const char* torsoParts[] = {"neck", "torso 1", "torso 2"};

/// An angle in (-pi, pi].
double normalised(double a) {
    // std::remainder gives a value from -pi to pi, so 3*pi/2 becomes -pi/2. The next line turns
    // the lower end, -pi, into pi, so one direction has one value.
    a = std::remainder(a, 2 * pi);
    return a <= -pi ? a + 2 * pi : a;
}

bool onClock(const Animatable& a) {
    const FrameClock* clock = uiClock();
    return clock && clock->contains(a);
}

/// Jumps a part to the skin's frame (or "default") only when that is not its frame already.
void dress(TimelineClip* part, const std::string& skin) {
    if (!part) return;
    static const std::string fallback = "default";
    // Both choices are lasting strings, so the reference stays valid; the fallback is static for
    // that reason.
    const std::string& label = !skin.empty() && part->hasLabel(skin) ? skin : fallback;
    const auto& current = part->currentLabel();
    if (current && *current == label) return;
    if (part->hasLabel(label)) part->gotoAndStopFrameLabel(label);
}

// Takes a fixed label and has no fallback: a part without that label keeps its frame.
void dress(TimelineClip* part, const char* label) {
    if (!part) return;
    const auto& current = part->currentLabel();
    if (current && *current == label) return;
    if (part->hasLabel(label)) part->gotoAndStopFrameLabel(label);
}

std::string skinName(const Skin* skin) { return skin ? std::string(skin->name()) : std::string(); }

/// A named part of a clip: a nested clip's display object, or else an image's.
DisplayObject* partNamed(TimelineClip& clip, const char* name) {
    // Nested clips win over images of the same name. The pointer is not owned and is good only
    // while the parent clip keeps the part.
    if (TimelineClip* c = clip.getClipByName(name)) return &c->canvas();
    if (BundleDisplayObject* image = clip.getImageByName(name)) return &image->canvas();
    return nullptr;
}

void setShown(DisplayObject* object, bool shown) {
    if (object) object->setVisible(shown);
}

bool shown(const DisplayObject* object) { return object && object->visible(); }

} // namespace

// Shows which power-up is on and a progress ring that moves one step per tick. Icons and ring may
// be missing from the clip, and the code then goes on without them.
UserPowerUpUI::UserPowerUpUI(std::shared_ptr<TimelineClip> clip)
    : clip_(std::move(clip)) {
    damage_ = partNamed(*clip_, "power_damage");
    defence_ = partNamed(*clip_, "power_defence");
    invisibility_ = partNamed(*clip_, "power_invisibility");
    speed_ = partNamed(*clip_, "power_speed");
    progress_ = clip_->getClipByName("progress");
    clip_->canvas().setTouchable(false);
    reset();
}

UserPowerUpUI::~UserPowerUpUI() = default;

DisplayObject& UserPowerUpUI::canvas() const { return clip_->canvas(); }

void UserPowerUpUI::reset() {
    for (DisplayObject* icon : {damage_, defence_, invisibility_, speed_})
        setShown(icon, false);
    if (progress_) {
        progress_->canvas().setVisible(false);
        progress_->gotoAndStopFrameNumber(0);
    }
    clip_->canvas().setVisible(true);
    oneTickShift_ = 0;
    ticksCount_ = 0;
}

void UserPowerUpUI::prepare(DisplayObject* icon, int seconds) {
    // reset makes the whole canvas visible again, so a caller that wants the display hidden has to
    // hide it after preparing.
    reset();
    setShown(icon, seconds > 0);
    if (progress_) progress_->canvas().setVisible(seconds > 0);
    // No time, no steps: the ring stays on its first frame.
    oneTickShift_ = seconds > 0 && progress_ ? double(progress_->numFrames()) / seconds : 0;
}

void UserPowerUpUI::updateTimerProgress() {
    if (!progress_) return;
    const int last = progress_->numFrames() - 1;
    // With 60 frames and 20 seconds each tick moves the ring 3 frames: the first call shows frame
    // 0, the second 3, and the twenty-first would reach 60 and is held at 59, the last.
    progress_->gotoAndStopFrameNumber(std::min(last, int(std::floor(oneTickShift_ * ticksCount_))));
    ++ticksCount_;
    // Reaching the last frame hides the icons and the ring and sets the step to 0. The fighter's
    // own effects, such as the glow, are not touched and last until deactivatePowerUps.
    if (progress_->currentFrame() >= last) reset();
}

// Finds the flag parts and hides them all. setHasFlag later shows a colour and the stick but
// leaves the base hidden.
UserFlagUI::UserFlagUI(TimelineClip& flag) {
    TimelineClip* skin = flag.getClipByName("skin");
    if (!skin) return;
    redFlag_ = skin->getClipByName("flag_red");
    blueFlag_ = skin->getClipByName("flag_blue");
    stick_ = partNamed(*skin, "stick");
    base_ = partNamed(*skin, "base");
    if (redFlag_) redFlag_->canvas().setVisible(false);
    if (blueFlag_) blueFlag_->canvas().setVisible(false);
    setShown(stick_, false);
    setShown(base_, false);
}

void UserFlagUI::setHasFlag(bool value, const Team* team) {
    // A carrier carries the other team's flag.
    if (redFlag_) redFlag_->canvas().setVisible(value && team == &Team::BLUE);
    if (blueFlag_) blueFlag_->canvas().setVisible(value && team == &Team::RED);
    setShown(stick_, value);
    playOrStopRedFlag();
    playOrStopBlueFlag();
}

bool UserFlagUI::showsFlag() const {
    return (shown(redFlag_ ? &redFlag_->canvas() : nullptr) || shown(blueFlag_ ? &blueFlag_->canvas() : nullptr)) &&
           shown(stick_);
}

void UserFlagUI::playOrStopRedFlag() {
    if (!redFlag_) return;
    if (redFlag_->canvas().visible())
        redFlag_->play();
    else
        redFlag_->stop();
}

void UserFlagUI::playOrStopBlueFlag() {
    if (!blueFlag_) return;
    if (blueFlag_->canvas().visible())
        blueFlag_->play();
    else
        blueFlag_->stop();
}

// Both delayed calls are made here but put on the clock only by applyRespawnInvulnerability; one
// toggles the blink and the other ends it.
UserBodyUI::UserBodyUI()
    : flashInterval_(std::make_unique<DelayedCall>(BLINK_STEP, [this] { blinkToggle(); }))
    , flashDelayedCall_(std::make_unique<DelayedCall>(BLINK_TIME, [this] { respawnFlashComplete(); }))
    , damageGlow_(std::make_shared<GlowFilter>(0xFF0000, 2, 1)) {}

// The tweens' callbacks hold a plain pointer to this view, so they must be off the clock before it
// is gone.
UserBodyUI::~UserBodyUI() { stopTweens(); }

FrameClock& UserBodyUI::animationClock() const {
    if (FrameClock* ui = uiClock()) return *ui;
    throw std::logic_error("UserBodyUI has no frame clock");
}

UserBodyUI& UserBodyUI::setSkinMovie(std::shared_ptr<TimelineClip> clip) {
    skinMovie_ = std::move(clip);
    if (!skinMovie_) return *this;
    setSkin(skinMovie_->canvasPtr());
    addedListener_ = skinMovie_->canvas().on(events::AddedToStage, [this](Event&) { addedToStage(); });
    // A clip already on the stage will not announce its arrival, so the parts are looked up at
    // once.
    if (skinMovie_->canvas().isOnStage()) addedToStage();
    return *this;
}

UserBodyUI& UserBodyUI::setSkinModel(const SkinModel* skins) {
    if (!skins) return setSkinNames({});
    return setSkinNames(
        {skinName(skins->hat()), skinName(skins->torso()), skinName(skins->legs()), skinName(skins->boots())});
}

UserBodyUI& UserBodyUI::setSkinNames(FighterSkinNames names) {
    skins_ = std::move(names);
    return *this;
}

void UserBodyUI::setUserBodyModel(const UserBodyModel* model) {
    userBodyModel_ = model;
    // The same model is kept twice, once by its full type for the pose and once in the base class
    // for position and pivot. Both have to change together.
    setModel(model);
}

void UserBodyUI::setArmedState(std::string weapon, double aimAngle, bool reloading, bool coolingDown) {
    pose_.weapon = std::move(weapon);
    pose_.aimAngle = aimAngle;
    pose_.reloading = reloading;
    pose_.weaponCoolingDown = coolingDown;
}

// Looks up the parts of the skin clip now on the stage and leaves its animations stopped and
// hidden. The next step chooses what to show, since a null body_ is what makes step stop early.
void UserBodyUI::addedToStage() {
    if (!skinMovie_) return;
    body_ = skinMovie_->getClipByName("bodyAsset");
    if (!body_) {
        log("UserBodyUI", "The fighter clip has no bodyAsset");
        return;
    }
    flag_ = body_->getClipByName("flag");
    // Built anew for each skin clip, so that it always holds the parts of the current one, all hidden.
    flagUI_ = flag_ ? std::make_unique<UserFlagUI>(*flag_) : nullptr;
    gunHolder_ = body_->getClipByName("gun");
    TimelineClip* headClip = body_->getClipByName("head");
    head_ = headClip ? &headClip->canvas() : nullptr;
    punch_ = gunHolder_ ? gunHolder_->getClipByName("punch") : nullptr;
    if (punch_)
        punch_->addMessageListener(BundleClipMessage::PLAYBACK_COMPLETE, [this](IMessage&) { onPunchComplete(); });
    // The body is taken out of the movie because playAnimation puts this one clip into the "body"
    // holder of whichever animation is shown.
    if (auto* parent = body_->canvas().parent()) parent->removeChild(&body_->canvas());
    if (const auto* clips = skinMovie_->allClips()) {
        for (const auto& [name, clip] : *clips) {
            TimelineClip* c = clip.get();
            // The clip is captured as a plain pointer; clear removes these listeners while the
            // clips are still held.
            c->addMessageListener(BundleClipMessage::PLAYBACK_PROGRESS, [this, c](IMessage&) { applyLoopRule(*c); });
            c->stop();
            c->canvas().setVisible(false);
        }
    }
    defenceEffect_ = body_->getClipByName("defence_effect");
    if (defenceEffect_) defenceEffect_->canvas().setVisible(false);
    // setHasFlag can come before the parts exist, in which case only hasFlag_ was stored; it is
    // applied here.
    if (flagUI_ && hasFlag_) flagUI_->setHasFlag(true, userBodyModel_ ? userBodyModel_->team() : nullptr);
}

// On the label "last" a clip with a "loop" label goes back there, so an intro before "loop" plays
// once and the rest repeats. A clip without "loop" stops at its end.
void UserBodyUI::applyLoopRule(TimelineClip& clip) {
    const auto& label = clip.currentLabel();
    if (!label || *label != "last") return;
    if (clip.hasLabel("loop"))
        clip.gotoAndPlayFrameLabel("loop");
    else
        clip.stop();
}

void UserBodyUI::readPose() {
    if (!userBodyModel_) return;
    const UserBodyModel& m = *userBodyModel_;
    pose_.climbing = m.climbableImmutable().isClimbing();
    pose_.climbingLeft = m.climbableImmutable().isClimbingLeft();
    pose_.jumping = m.jumpableImmutable().isJumping();
    pose_.moving = m.movingImmutable().isMoving();
    pose_.passingDistance = m.movingImmutable().isPassingDistance();
    pose_.leftDirection = m.movingImmutable().isLeftDirection();
    pose_.rotatedLeft = m.rotatableImmutable().isRotatedLeft();
    pose_.crouching = m.crouchingImmutable().isCrouching();
    pose_.dead = m.dyingImmutable().isDead();
    pose_.velocityY = m.velocityY();
    pose_.reloading = m.reloadingImmutable().isReloading();
    pose_.weaponCoolingDown = m.attackableImmutable().isWeaponCoolingDown();
    // A fighter that holds no weapon yet keeps what `setArmedState` gave.
    if (const Weapon* weapon = m.armedImmutable().currentWeapon()) {
        if (pose_.weapon != weapon->name()) pose_.weapon = std::string(weapon->name());
        pose_.aimAngle = m.armedImmutable().aimAngle();
    }
}

void UserBodyUI::update() {
    BodyUI::update();
    // Without a model or a skin the old pose is left alone and nothing is animated.
    if (!model() || !skin()) return;
    readPose();
    step(pose_);
}

void UserBodyUI::step(const FighterPose& pose) {
    if (!skinMovie_) return;
    DisplayObject& skinObject = skinMovie_->canvas();
    // update passes pose_ itself, which needs no copy. An outside pose is stored because later
    // calls such as unarmedAttack aim by pose_.
    if (&pose != &pose_) pose_ = pose;
    skinObject.setVisible(!pose.dead);
    // A dead fighter is hidden and the rest of the step is skipped. The power-up ticks stop, and a
    // running hit kick is cut with the holder set level, so the tilt is not there when the fighter
    // is shown again.
    if (pose.dead) {
        if (activeItemTimer_) activeItemTimer_->reset();
        if (onClock(damageTween_)) {
            offUiClock(damageTween_);
            if (bodyHolder_) bodyHolder_->canvas().setRotation(0);
        }
        return;
    }
    if (!body_) return;

    // A weapon change replays the animation setup, as that is where the gun is swapped.
    // hasWeaponName_ makes the first step do so too, even when the weapon name is empty and equals
    // weaponName_.
    forceUpdateAnimation_ = !hasWeaponName_ || pose.weapon != weaponName_;
    if (forceUpdateAnimation_) weaponName_ = pose.weapon;
    hasWeaponName_ = true;

    chooseAnimation(pose);

    const double dx = positionX_ - skinObject.x(), dy = positionY_ - skinObject.y();
    // From (100, 100) to (120, 120) is about 28 and slides; to (130, 140) is exactly 50 and jumps.
    // The jump takes the tween off the clock first, or it would pull the skin back to its old
    // course.
    if (positionTweenTime_ > 0 && std::hypot(dx, dy) < positionSnapDistance) {
        positionTween_.reset(skinMovie_->canvasPtr(), positionTweenTime_).moveTo(positionX_, positionY_);
        onUiClock(positionTween_);
    } else {
        offUiClock(positionTween_);
        skinObject.setPosition(positionX_, positionY_);
    }

    statusStep();

    updateDirection(pose);
    updateAimingView(pose);
    turn(rotationTween_, skinObject, rotation_, skinTurnTime, nullptr);
    updateBodyParts(pose);
}

// Picks one animation, climbing before jumping before moving. A fighter that is moving but passes
// no distance stands or crouches instead of running on the spot, and moving against the way it
// faces picks the backward version.
void UserBodyUI::chooseAnimation(const FighterPose& pose) {
    const bool climbing = pose.climbing;
    const bool jumping = pose.jumping && !climbing;
    const bool moving = pose.moving && pose.passingDistance && !jumping && !climbing;
    const bool backwards = pose.leftDirection != pose.rotatedLeft;
    const bool crouched = pose.crouching;

    const char* name = nullptr;
    const char* label = nullptr;
    if (moving && crouched) {
        name = backwards ? CROUCH_WALK_BACK_ANIMATION : CROUCH_WALK_ANIMATION;
    } else if (moving) {
        name = backwards ? RUN_BACK_ANIMATION : RUN_ANIMATION;
    } else if (jumping) {
        name = JUMP_ANIMATION;
    } else if (climbing) {
        name = CLIMB_ANIMATION;
    } else {
        name = crouched ? CROUCH_ANIMATION : STAY_ANIMATION;
        // A null label plays the animation from its first frame, and "last" jumps to its end. So
        // crouch to stand plays the transition, while run to stand, or a weapon change while
        // crouched, goes straight to the final pose.
        const bool standingUp = currentAnimId_ == CROUCH_ANIMATION && !crouched;
        const bool crouchingDown = crouched && currentAnimId_ != CROUCH_ANIMATION &&
                                   currentAnimId_ != CROUCH_WALK_ANIMATION &&
                                   currentAnimId_ != CROUCH_WALK_BACK_ANIMATION;
        if (!standingUp && !crouchingDown) label = "last";
    }
    if (currentAnimId_ != name || forceUpdateAnimation_) {
        playAnimation(name, label);
        if (climbing && currentAnim_) {
            // Looked up once per skin clip, so the loop listener is added once however often the
            // fighter starts to climb.
            if (!climbLegs_) {
                climbLegs_ = currentAnim_->getClipByName("legs");
                if (climbLegs_) {
                    climbLegs_->stop();
                    TimelineClip* legs = climbLegs_;
                    climbLegs_->addMessageListener(BundleClipMessage::PLAYBACK_PROGRESS,
                                                   [this, legs](IMessage&) { applyLoopRule(*legs); });
                }
            }
            if (climbLegs_) climbLegs_->gotoAndPlayFrameNumber(0);
        }
    }
    if (climbing) updateClimbLegs(pose);
}

void UserBodyUI::updateClimbLegs(const FighterPose& pose) {
    if (!climbLegs_) return;
    const auto& label = climbLegs_->currentLabel();
    // Below a vertical speed of 10 the climber counts as still. Legs in the "start" part jump to
    // the "loop" frame, and others stop where they are, except on "last", which applyLoopRule
    // deals with.
    if (std::abs(pose.velocityY) < 10) {
        if (label && *label == "start")
            climbLegs_->gotoAndStopFrameLabel("loop");
        else if (!label || *label != "last")
            climbLegs_->stop();
    } else if (!climbLegs_->playing()) {
        climbLegs_->play();
    }
}

// Shows one animation and moves the shared body and the weapon into it. step calls this only when
// body_ is set, and a null label means play from frame 0.
void UserBodyUI::playAnimation(const std::string& name, const char* label) {
    currentAnimId_ = name;
    currentAnim_ = skinMovie_->getClipByName(name);
    if (const auto* clips = skinMovie_->allClips())
        for (const auto& [childName, clip] : *clips) {
            clip->stop();
            clip->canvas().setVisible(false);
        }
    if (!currentAnim_) {
        log("UserBodyUI", "The fighter clip has no animation {}", name);
        return;
    }
    currentAnim_->canvas().setVisible(true);
    if (currentAnim_->numFrames() > 1) {
        if (label && currentAnim_->hasLabel(label))
            currentAnim_->gotoAndStopFrameLabel(label);
        else if (!label)
            currentAnim_->gotoAndPlayFrameNumber(0);
    }
    // The old holder is levelled before bodyHolder_ changes; otherwise a kick in progress would
    // leave that animation tilted the next time it is shown.
    if (bodyHolder_) {
        bodyHolder_->canvas().setRotation(0);
        offUiClock(damageTween_);
    }
    // Read before the body moves to another holder, so that a punch in progress can be sent on to
    // its stop label below and a change of animation does not cut it short.
    const bool punchWasPlaying = punch_ && onClock(*punch_);
    bodyHolder_ = currentAnim_->getClipByName("body");
    if (bodyHolder_) {
        // The body is shown explicitly, since the loops that hide the movie's clips may have
        // hidden it too.
        body_->canvas().setVisible(true);
        if (auto* holder = dynamic_cast<DisplayObjectContainer*>(&bodyHolder_->canvas()))
            holder->addChild(body_->canvasPtr());
    }

    TimelineClip* weapon = gunHolder_ ? gunHolder_->getClipByName(weaponName_) : nullptr;
    if (!weapon && gunHolder_ && !weaponName_.empty()) {
        std::shared_ptr<TimelineClip> made;
        if (interObjectsSkinsBundle_) {
            try {
                // A weapon the holder does not have is made from the shared bundle. A bundle that
                // throws is treated like one that has no such clip: the failure is logged and the
                // previous gun stays.
                made = interObjectsSkinsBundle_->getNewClip(weaponName_);
            } catch (const std::exception&) {
                made.reset();
            }
        }
        if (made) {
            DisplayObject& c = made->canvas();
            // Position places the pivot, so adding the pivot puts the artwork's own origin at the
            // fixed spot: with a pivotX of 10 the clip goes to 7.95 and its origin to -2.05.
            c.setPosition(bundleWeaponX + c.pivotX(), bundleWeaponY + c.pivotY());
            gunHolder_->addChild(made);
            weapon = made.get();
        } else {
            log("UserBodyUI", "Missing weapon: {}", weaponName_);
        }
    }
    if (weapon && weapon != gun_) {
        if (const auto* clips = gunHolder_->allClips())
            for (const auto& [childName, clip] : *clips) {
                clip->stop();
                clip->canvas().setVisible(false);
            }
        weapon->canvas().setVisible(true);
        // The new weapon starts at the last aim, so it does not swing up from zero.
        weapon->canvas().setRotation(lastGunRotation_);
        gun_ = weapon;
        if (TimelineClip* inner = gun_->getClipByName("gun"); inner && inner->hasLabel(weaponName_))
            inner->gotoAndStopFrameLabel(weaponName_);
    }
    if (gun_) gun_->gotoAndStopFrameNumber(0);
    if (punch_ && punch_->canvas().visible() && punchWasPlaying && punch_->hasLabel("unarmed_attack_stop"))
        punch_->stopAt(std::string("unarmed_attack_stop"));
    updateHead();
}

// Splits the facing between the skin and the body holder. While climbing, the skin's scale follows
// the side of the climb and the holder turns the upper body alone. The product of both is -1
// exactly when rotatedLeft: climbing left but facing right gives -1 times -1, which is 1.
void UserBodyUI::updateDirection(const FighterPose& pose) {
    if (!bodyHolder_) return;
    double skinScale = 1, holderScale = 1;
    if (!pose.climbing) {
        skinScale = pose.rotatedLeft ? -1 : 1;
    } else if (!pose.climbingLeft) {
        holderScale = pose.rotatedLeft ? -1 : 1;
    } else {
        skinScale = -1;
        holderScale = pose.rotatedLeft ? 1 : -1;
    }
    DisplayObject& skinObject = skinMovie_->canvas();
    if (skinObject.scaleX() != skinScale) skinObject.setScaleX(skinScale);
    if (bodyHolder_->canvas().scaleX() != holderScale) bodyHolder_->canvas().setScaleX(holderScale);
    rotatedLeft_ = pose.rotatedLeft;
}

// Turns a world aim angle into the gun's local rotation by taking out the tilt of the skin and the
// holder. Facing right with an aim of 0.5 and a tilt of 0.2 gives 0.3. Facing left is mirrored, so
// aiming straight left, at pi with no tilt, gives 0.
double UserBodyUI::fixGunArmAngle(double angle, bool rotatedLeft) const {
    double extra = 0;
    if (bodyHolder_) {
        const double s = rotatedLeft ? -1 : 1;
        extra =
            skinMovie_->canvas().rotation() + s * (bodyHolder_->canvas().skewX() + bodyHolder_->canvas().rotation());
    }
    return normalised(rotatedLeft ? pi - angle + extra : angle - extra);
}

void UserBodyUI::updateAimingView(const FighterPose& pose) {
    if (!gun_) return;
    // The cooldown wins over reloading, so the weapon stays on target until the shot is over and
    // only then goes to the 60 degree reload pose.
    const bool reloadPose = pose.reloading && !pose.weaponCoolingDown;
    const double target = reloadPose ? reloadPoseAngle : fixGunArmAngle(pose.aimAngle, pose.rotatedLeft);
    turn(gunTween_, gun_->canvas(), target, reloadPose ? reloadPoseTime : aimTweenTime_,
         [](UserBodyUI& self) { self.onGunTurned(); });
}

void UserBodyUI::onGunTurned() {
    if (!gun_) return;
    lastGunRotation_ = normalised(gun_->canvas().rotation());
    updateHead();
}

void UserBodyUI::updateHead() {
    // Only the upper end is limited: at the reload pose of pi/3 the head stops at pi/8, while a
    // gun at -1 takes the head to -1 as well.
    if (head_) head_->setRotation(std::min(lastGunRotation_, headMaxDown));
}

// Rotates a part over time, or at once when seconds is zero. In both cases the after function runs
// once the rotation has changed, which is how the head keeps up with the gun.
void UserBodyUI::turn(Tween& tween, DisplayObject& target, double to, double seconds, void (*after)(UserBodyUI&)) {
    // The shorter way round, or a weapon swung across the facing line spins through a full turn.
    const double from = target.rotation();
    // From 3.0 to -3.0 the difference of -6 becomes about 0.28, so the end is 3.28. It may lie
    // outside (-pi, pi], and for that reason onGunTurned normalises what it reads.
    const double end = from + std::remainder(to - from, 2 * pi);
    if (seconds > 0) {
        tween.reset(target.weak_from_this(), seconds).animate(Tween::Property::Rotation, end);
        if (after) tween.onUpdate([this, after] { after(*this); });
        onUiClock(tween);
    } else {
        offUiClock(tween);
        target.setRotation(end);
        if (after) after(*this);
    }
}

void UserBodyUI::updateBodyParts(const FighterPose& pose, TimelineClip* arm) {
    if (!body_ || !gun_ || !currentAnim_) return;
    // During a punch the caller passes the punch clip, whose arms then wear the torso skin in
    // place of the gun's.
    TimelineClip* arms = arm ? arm : gun_;
    if (TimelineClip* headClip = body_->getClipByName("head")) {
        const char* emotion = "default";
        if (pose.dead)
            emotion = "dead";
        else if (pose.weaponCoolingDown)
            emotion = activePowerUp_ == &MapItemType::POWER_UP_DAMAGE ? "critical" : "attack";
        dress(headClip->getClipByName("head"), emotion);
        dress(headClip->getClipByName("hat"), skins_.hat);
    }
    for (const char* part : armParts)
        dress(arms->getClipByName(part), skins_.torso);
    for (const char* part : torsoParts)
        dress(body_->getClipByName(part), skins_.torso);
    dress(body_->getClipByName("torso 3"), skins_.legs);
    TimelineClip* legs = currentAnim_;
    // The climb animation keeps its legs in a nested clip; the others hold the leg parts directly.
    if (currentAnimId_ == CLIMB_ANIMATION)
        if (TimelineClip* climbLegs = currentAnim_->getClipByName("legs")) legs = climbLegs;
    for (const char* part : legParts)
        dress(legs->getClipByName(part), skins_.legs);
    for (const char* part : bootParts)
        dress(legs->getClipByName(part), skins_.boots);
}

UserBodyUI& UserBodyUI::attack() {
    // Attacking ends the respawn blink even when the weapon has no attack frames to play.
    respawnFlashComplete();
    if (!gun_) return *this;
    const std::string start = weaponName_ + "_attack";
    // Both labels are needed: for a weapon named "x" they are "x_attack" and "x_attack_stop".
    // Without the second there would be no frame to stop at.
    if (!gun_->hasLabel(start) || !gun_->hasLabel(start + "_stop")) return *this;
    gun_->gotoAndStopFrameLabel(start);
    gun_->stopAt(start + "_stop");
    return *this;
}

UserBodyUI& UserBodyUI::reload() {
    if (gun_) {
        const std::string start = weaponName_ + "_reload";
        if (gun_->hasLabel(start) && gun_->hasLabel(start + "_stop")) {
            gun_->gotoAndStopFrameLabel(start);
            gun_->stopAt(start + "_stop");
        }
    }
    // A copy is changed so that the gun starts towards the reload pose now, while pose_ goes on
    // holding what the model or the caller gave.
    FighterPose pose = pose_;
    pose.reloading = true;
    updateAimingView(pose);
    return *this;
}

UserBodyUI& UserBodyUI::unarmedAttack() {
    respawnFlashComplete();
    playUnarmedAnimation();
    return *this;
}

void UserBodyUI::playUnarmedAnimation() {
    if (!punch_) return;
    if (gun_) gun_->gotoAndStopFrameNumber(0);
    // punch_ was found through gunHolder_, so the holder is there whenever the punch is. Hiding
    // its clips also hides the gun, which onPunchComplete shows again.
    if (const auto* clips = gunHolder_->allClips())
        for (const auto& [name, clip] : *clips) {
            clip->stop();
            clip->canvas().setVisible(false);
        }
    punch_->canvas().setRotation(fixGunArmAngle(pose_.aimAngle, pose_.rotatedLeft));
    punch_->canvas().setVisible(true);
    punch_->gotoAndStopFrameNumber(0);
    if (punch_->hasLabel("unarmed_attack_stop")) punch_->stopAt(std::string("unarmed_attack_stop"));
    updateBodyParts(pose_, punch_);
}

void UserBodyUI::onPunchComplete() {
    if (punch_) punch_->canvas().setVisible(false);
    if (gun_) gun_->canvas().setVisible(true);
}

UserBodyUI& UserBodyUI::damaged(bool attackerOnTheLeft) {
    if (!bodyHolder_ || !skinMovie_) return *this;
    double angle = attackerOnTheLeft ? damageKickAngle : -damageKickAngle;
    // A mirrored skin reverses the visible sense of rotation, so the sign is flipped to keep the
    // kick going the same way on screen: an attacker on the left gives pi/5 facing right and -pi/5
    // facing left.
    if (skinMovie_->canvas().scaleX() < 0) angle = -angle;
    // A weak pointer lets the tween and its callback refer to the holder without keeping it alive.
    auto holder = bodyHolder_->canvas().weak_from_this();
    damageTween_.reset(holder, damageKickIn).animate(Tween::Property::Rotation, angle).onComplete([this, holder] {
        damageTween_.reset(holder, damageKickOut).animate(Tween::Property::Rotation, 0);
    });
    onUiClock(damageTween_);
    return *this;
}

UserBodyUI& UserBodyUI::setHasFlag(bool value) {
    hasFlag_ = value;
    if (flagUI_) flagUI_->setHasFlag(value, userBodyModel_ ? userBodyModel_->team() : nullptr);
    return *this;
}

UserBodyUI& UserBodyUI::setConditionModel(const ConditionModel* condition) {
    condition_ = condition;
    return *this;
}

UserBodyUI& UserBodyUI::isMainPlayer(bool value) {
    isMainPlayer_ = value;
    return *this;
}

UserBodyUI& UserBodyUI::setPowerUpTimer(std::shared_ptr<TimelineClip> clip) {
    if (clip) powerUp_ = std::make_unique<UserPowerUpUI>(std::move(clip));
    return *this;
}

DisplayObject* UserBodyUI::powerUpTimerCanvas() const { return powerUp_ ? &powerUp_->canvas() : nullptr; }

void UserBodyUI::statusStep() {
    // The flag as the condition has it, and a power-up that was on before this view took the fighter.
    if (condition_) {
        const bool showsFlag = flagUI_ && flagUI_->showsFlag();
        if (showsFlag != condition_->hasFlag()) setHasFlag(condition_->hasFlag());
        // Switches a power-up on only if none is active here, and uses the time left, so a view
        // taken over halfway shows the rest. Switching off is left to deactivatePowerUps.
        if (condition_->hasActivePowerUpItem() && !activePowerUp_)
            activatePowerUp(condition_->activeItemType(), condition_->activeItemTimeLeft());
    }
    if (powerUp_ && model())
        powerUp_->canvas().setPosition(model()->worldCenterOfMassX(), model()->worldCenterOfMassY() - 80);
}

UserBodyUI& UserBodyUI::activatePowerUp(const MapItemType* type, int seconds) {
    // The blink must end first, as its toggle would overwrite the alpha that invisibility sets
    // below.
    respawnFlashComplete();
    activePowerUp_ = type;
    DisplayObject* skinObject = skinMovie_ ? &skinMovie_->canvas() : nullptr;
    if (type == &MapItemType::POWER_UP_DAMAGE) {
        if (powerUp_) powerUp_->prepareDamageTimer(seconds);
        if (skinObject) skinObject->setFilter(damageGlow_);
    } else if (type == &MapItemType::POWER_UP_DEFENCE) {
        if (powerUp_) powerUp_->prepareDefenceTimer(seconds);
        if (defenceEffect_) {
            defenceEffect_->canvas().setVisible(true);
            defenceEffect_->play();
        }
    } else if (type == &MapItemType::POWER_UP_INVISIBILITY) {
        if (powerUp_) {
            powerUp_->prepareInvisibilityTimer(seconds);
            // Only the invisible fighter's own player sees how long it lasts.
            powerUp_->canvas().setVisible(isMainPlayer_);
        }
        if (skinObject) skinObject->setAlpha(INVISIBLE_ALPHA);
    } else if (type == &MapItemType::POWER_UP_SPEED) {
        if (powerUp_) powerUp_->prepareSpeedTimer(seconds);
    } else {
        // An unknown type starts no timer, but it has been stored in activePowerUp_ by now.
        return *this;
    }
    if (FrameClock* clock = uiClock()) {
        // One timer and one listener serve every later power-up; restart begins the count again.
        if (!activeItemTimer_) {
            activeItemTimer_ = std::make_unique<Timer>(*clock, 1000, 0);
            activeItemTick_ = activeItemTimer_->on(TimerEvent::TIMER, [this](Event&) {
                if (powerUp_) powerUp_->updateTimerProgress();
            });
        }
        activeItemTimer_->restart();
    }
    // The first step is taken at once, so the ring does not wait for the first tick.
    if (powerUp_) powerUp_->updateTimerProgress();
    return *this;
}

UserBodyUI& UserBodyUI::deactivatePowerUps() {
    if (skinMovie_) {
        skinMovie_->canvas().setFilter(nullptr);
        skinMovie_->canvas().setAlpha(1);
    }
    if (defenceEffect_) {
        defenceEffect_->stop();
        defenceEffect_->canvas().setVisible(false);
    }
    activePowerUp_ = nullptr;
    if (activeItemTimer_) activeItemTimer_->reset();
    if (powerUp_) powerUp_->reset();
    return *this;
}

UserBodyUI& UserBodyUI::applyRespawnInvulnerability() {
    respawnFlashComplete();
    if (skinMovie_) skinMovie_->canvas().setAlpha(BLINK_ALPHA);
    if (FrameClock* clock = uiClock()) {
        flashInterval_->rearm(BLINK_STEP);
        flashDelayedCall_->rearm(BLINK_TIME);
        clock->add(*flashInterval_);
        clock->add(*flashDelayedCall_);
    }
    return *this;
}

void UserBodyUI::blinkToggle() {
    if (skinMovie_) {
        DisplayObject& skinObject = skinMovie_->canvas();
        // Anything other than full alpha goes to 1, so the two values alternate from the
        // BLINK_ALPHA set at the start.
        skinObject.setAlpha(skinObject.alpha() == 1 ? BLINK_ALPHA : 1);
    }
    // The call rearms itself for the next toggle; respawnFlashComplete breaks the chain.
    flashInterval_->rearm(BLINK_STEP);
}

UserBodyUI& UserBodyUI::respawnFlashComplete() {
    // Read before the calls are stopped. Alpha is restored only if a blink was running, so an
    // attack by an invisible fighter does not make it visible.
    const bool blinking = flashInterval_->isOnClock() || flashDelayedCall_->isOnClock();
    flashInterval_->stop();
    flashDelayedCall_->stop();
    if (blinking && skinMovie_) skinMovie_->canvas().setAlpha(1);
    return *this;
}

UserBodyUI& UserBodyUI::updateFirePointGlobalPosition() {
    // Asked right after an aim or a turn: the muzzle follows the fighter as it is now, not as the last frame
    // drew it, or a shot fired on the same step would leave from behind the fighter's back.
    readPose();
    updateDirection(pose_);
    updateAimingView(pose_);
    if (!gun_ || !skinMovie_) return *this;
    calculateFirePointY();
    // If the weapon has no fire point, the last known position stays in place.
    if (auto p = muzzleInWorld()) {
        firePoint_.x = p->x;
        firePoint_.y = p->y;
    }
    return *this;
}

// The marker's position is in the gun's coordinates, so the matrix from the gun to the skin's
// parent takes in the aim, the tilt and the mirroring.
std::optional<Point> UserBodyUI::muzzleInWorld() const {
    if (!gun_ || !skinMovie_) return std::nullopt;
    TimelineClip* muzzle = gun_->getClipByName("firePoint");
    DisplayObject* marker = muzzle ? &muzzle->canvas() : nullptr;
    if (!marker)
        if (BundleDisplayObject* image = gun_->getImageByName("firePoint")) marker = &image->canvas();
    if (!marker) return std::nullopt;
    const DisplayObject* world = skinMovie_->canvas().parent();
    return gun_->canvas().transformationMatrixTo(world).apply(Point{marker->x(), marker->y()});
}

void UserBodyUI::stopTweens() {
    offUiClock(positionTween_);
    offUiClock(rotationTween_);
    offUiClock(gunTween_);
    offUiClock(damageTween_);
}

// Undoes all that belongs to the current fighter so that the view can be used again. The effects
// go first, as restoring alpha and filter needs the skin clip, and the clip itself goes after
// every pointer and listener into it.
void UserBodyUI::clear() {
    // The next fighter starts with no power-up, full alpha, no filter and an empty timer display.
    deactivatePowerUps();
    respawnFlashComplete();
    if (powerUp_) powerUp_->canvas().removeFromParent();
    flagUI_.reset();
    defenceEffect_ = nullptr;
    condition_ = nullptr;
    positionX_ = positionY_ = 0;
    stopTweens();
    if (climbLegs_) climbLegs_->removeAllMessageListeners();
    climbLegs_ = nullptr;
    body_ = bodyHolder_ = gunHolder_ = flag_ = nullptr;
    head_ = nullptr;
    // The listeners capture this view, and the clips may live on elsewhere, so they are removed
    // while the clip can still be reached.
    if (skinMovie_)
        if (const auto* clips = skinMovie_->allClips())
            for (const auto& [name, clip] : *clips)
                clip->removeAllMessageListeners();
    userBodyModel_ = nullptr;
    setModel(nullptr);
    if (gun_) gun_->removeAllMessageListeners();
    if (punch_) punch_->removeAllMessageListeners();
    gun_ = punch_ = nullptr;
    currentAnim_ = nullptr;
    weaponName_.clear();
    // Makes the next fighter's first step set up its weapon and animation, even if it picks the
    // same ones.
    hasWeaponName_ = false;
    hasFlag_ = false;
    addedListener_ = {};
    skinMovie_.reset();
    // Comes last because the base class lets go of its own hold on the skin's display object.
    BodyUI::clear();
}

UserSkinMovieUI::UserSkinMovieUI(std::shared_ptr<TimelineClip> clip)
    : clip_(std::move(clip)) {
    // Refusing a null clip here lets isBusy use it without a test.
    if (!clip_) throw std::invalid_argument("A fighter skin holder is made with its clip");
}

UserSkinMovieUI::~UserSkinMovieUI() = default;

bool UserSkinMovieUI::isBusy() const { return clip_->canvas().parent() != nullptr; }

} // namespace mrv
