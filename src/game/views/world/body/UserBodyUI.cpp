#include "game/views/world/body/UserBodyUI.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/Skin.hpp"
#include "game/enums/Weapon.hpp"
#include "game/models/room/user/SkinModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"

#include <cmath>
#include <numbers>

namespace mrv {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double headMaxDown = pi / 8;
constexpr double reloadPoseAngle = pi / 3;
constexpr double reloadPoseTime = 0.5;
constexpr double skinTurnTime = 0.1;
constexpr double positionSnapDistance = 50;
constexpr double damageKickAngle = pi / 5;
constexpr double damageKickIn = 0.05;
constexpr double damageKickOut = 0.2;
// Where a weapon clip made from the shared bundle is placed in the gun holder.
constexpr double bundleWeaponX = -2.05;
constexpr double bundleWeaponY = 2.8;

constexpr const char* legParts[] = {"leg 1 p 1", "leg 1 p 2", "leg 2 p 1", "leg 2 p 2"};
constexpr const char* bootParts[] = {"leg 1 p 3", "leg 2 p 3"};
constexpr const char* armParts[] = {"arm1part1", "arm1part2", "arm1part3", "arm2part1", "arm2part2", "arm2part3"};
constexpr const char* torsoParts[] = {"neck", "torso 1", "torso 2"};

/// An angle in (-pi, pi].
double normalised(double a) {
    a = std::remainder(a, 2 * pi);
    return a <= -pi ? a + 2 * pi : a;
}

bool onClock(const Animatable& a) {
    const FrameClock* clock = uiClock();
    return clock && clock->contains(a);
}

void offClock(Animatable& a) {
    if (FrameClock* clock = uiClock()) clock->remove(a);
}

void putOnClock(Animatable& a) {
    if (FrameClock* clock = uiClock()) clock->add(a);
}

/// Jumps a part to the skin's frame (or "default") only when that is not its frame already.
void dress(TimelineClip* part, const std::string& skin) {
    if (!part) return;
    static const std::string fallback = "default";
    const std::string& label = !skin.empty() && part->hasLabel(skin) ? skin : fallback;
    const auto& current = part->currentLabel();
    if (current && *current == label) return;
    if (part->hasLabel(label)) part->gotoAndStopFrameLabel(label);
}

void dress(TimelineClip* part, const char* label) {
    if (!part) return;
    const auto& current = part->currentLabel();
    if (current && *current == label) return;
    if (part->hasLabel(label)) part->gotoAndStopFrameLabel(label);
}

std::string skinName(const Skin* skin) { return skin ? std::string(skin->name()) : std::string(); }

} // namespace

UserBodyUI::UserBodyUI() = default;
UserBodyUI::~UserBodyUI() { stopTweens(); }

UserBodyUI& UserBodyUI::setSkinMovie(std::shared_ptr<TimelineClip> clip) {
    skinMovie_ = std::move(clip);
    if (!skinMovie_) return *this;
    setSkin(skinMovie_->canvasPtr());
    addedListener_ = skinMovie_->canvas().on(events::AddedToStage, [this](Event&) { addedToStage(); });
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
    setModel(model);
}

void UserBodyUI::setArmedState(std::string weapon, double aimAngle, bool reloading, bool coolingDown) {
    pose_.weapon = std::move(weapon);
    pose_.aimAngle = aimAngle;
    pose_.reloading = reloading;
    pose_.weaponCoolingDown = coolingDown;
}

void UserBodyUI::addedToStage() {
    if (!skinMovie_) return;
    body_ = skinMovie_->getClipByName("bodyAsset");
    if (!body_) {
        log("UserBodyUI", "The fighter clip has no bodyAsset");
        return;
    }
    flag_ = body_->getClipByName("flag");
    gunHolder_ = body_->getClipByName("gun");
    TimelineClip* headClip = body_->getClipByName("head");
    head_ = headClip ? &headClip->canvas() : nullptr;
    punch_ = gunHolder_ ? gunHolder_->getClipByName("punch") : nullptr;
    if (punch_)
        punch_->addMessageListener(BundleClipMessage::PLAYBACK_COMPLETE, [this](IMessage&) { onPunchComplete(); });
    if (auto* parent = body_->canvas().parent()) parent->removeChild(&body_->canvas());
    if (const auto* clips = skinMovie_->allClips()) {
        for (const auto& [name, clip] : *clips) {
            TimelineClip* c = clip.get();
            c->addMessageListener(BundleClipMessage::PLAYBACK_PROGRESS, [this, c](IMessage&) { applyLoopRule(*c); });
            c->stop();
            c->canvas().setVisible(false);
        }
    }
    if (TimelineClip* defence = body_->getClipByName("defence_effect")) defence->canvas().setVisible(false);
    if (flag_) flag_->canvas().setVisible(hasFlag_);
}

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
    if (!model() || !skin()) return;
    readPose();
    step(pose_);
}

void UserBodyUI::step(const FighterPose& pose) {
    if (!skinMovie_) return;
    DisplayObject& skinObject = skinMovie_->canvas();
    if (&pose != &pose_) pose_ = pose;
    skinObject.setVisible(!pose.dead);
    if (pose.dead) {
        if (onClock(damageTween_)) {
            offClock(damageTween_);
            if (bodyHolder_) bodyHolder_->canvas().setRotation(0);
        }
        return;
    }
    if (!body_) return;

    forceUpdateAnimation_ = !hasWeaponName_ || pose.weapon != weaponName_;
    if (forceUpdateAnimation_) weaponName_ = pose.weapon;
    hasWeaponName_ = true;

    chooseAnimation(pose);

    const double dx = positionX_ - skinObject.x(), dy = positionY_ - skinObject.y();
    if (positionTweenTime_ > 0 && std::hypot(dx, dy) < positionSnapDistance) {
        positionTween_.reset(skinMovie_->canvasPtr(), positionTweenTime_).moveTo(positionX_, positionY_);
        putOnClock(positionTween_);
    } else {
        offClock(positionTween_);
        skinObject.setPosition(positionX_, positionY_);
    }

    if (flag_ && flag_->canvas().visible() != hasFlag_) flag_->canvas().setVisible(hasFlag_);

    updateDirection(pose);
    updateAimingView(pose);
    turn(rotationTween_, skinObject, rotation_, skinTurnTime, nullptr);
    updateBodyParts(pose);
}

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
        const bool standingUp = currentAnimId_ == CROUCH_ANIMATION && !crouched;
        const bool crouchingDown = crouched && currentAnimId_ != CROUCH_ANIMATION &&
                                   currentAnimId_ != CROUCH_WALK_ANIMATION &&
                                   currentAnimId_ != CROUCH_WALK_BACK_ANIMATION;
        if (!standingUp && !crouchingDown) label = "last";
    }
    if (currentAnimId_ != name || forceUpdateAnimation_) {
        playAnimation(name, label);
        if (climbing && currentAnim_) {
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
    if (std::abs(pose.velocityY) < 10) {
        if (label && *label == "start")
            climbLegs_->gotoAndStopFrameLabel("loop");
        else if (!label || *label != "last")
            climbLegs_->stop();
    } else if (!climbLegs_->playing()) {
        climbLegs_->play();
    }
}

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
    if (bodyHolder_) {
        bodyHolder_->canvas().setRotation(0);
        offClock(damageTween_);
    }
    const bool punchWasPlaying = punch_ && onClock(*punch_);
    bodyHolder_ = currentAnim_->getClipByName("body");
    if (bodyHolder_) {
        body_->canvas().setVisible(true);
        if (auto* holder = dynamic_cast<DisplayObjectContainer*>(&bodyHolder_->canvas()))
            holder->addChild(body_->canvasPtr());
    }

    TimelineClip* weapon = gunHolder_ ? gunHolder_->getClipByName(weaponName_) : nullptr;
    if (!weapon && gunHolder_ && !weaponName_.empty()) {
        std::shared_ptr<TimelineClip> made;
        if (interObjectsSkinsBundle_) {
            try {
                made = interObjectsSkinsBundle_->getNewClip(weaponName_);
            } catch (const std::exception&) {
                made.reset();
            }
        }
        if (made) {
            DisplayObject& c = made->canvas();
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
    const bool reloadPose = pose.reloading && !pose.weaponCoolingDown;
    const double target = reloadPose ? reloadPoseAngle : fixGunArmAngle(pose.aimAngle, pose.rotatedLeft);
    turn(gunTween_, gun_->canvas(), target, reloadPose ? reloadPoseTime : aimTweenTime_, &UserBodyUI::onGunTurned);
}

void UserBodyUI::onGunTurned() {
    if (!gun_) return;
    lastGunRotation_ = normalised(gun_->canvas().rotation());
    updateHead();
}

void UserBodyUI::updateHead() {
    if (head_) head_->setRotation(std::min(lastGunRotation_, headMaxDown));
}

void UserBodyUI::turn(Tween& tween, DisplayObject& target, double to, double seconds, void (UserBodyUI::*after)()) {
    // The shorter way round, or a weapon swung across the facing line spins through a full turn.
    const double from = target.rotation();
    const double end = from + std::remainder(to - from, 2 * pi);
    if (seconds > 0) {
        tween.reset(target.weak_from_this(), seconds).animate(Tween::Property::Rotation, end);
        if (after) tween.onUpdate([this, after] { (this->*after)(); });
        putOnClock(tween);
    } else {
        offClock(tween);
        target.setRotation(end);
        if (after) (this->*after)();
    }
}

void UserBodyUI::updateBodyParts(const FighterPose& pose, TimelineClip* arm) {
    if (!body_ || !gun_ || !currentAnim_) return;
    TimelineClip* arms = arm ? arm : gun_;
    if (TimelineClip* headClip = body_->getClipByName("head")) {
        const char* emotion = "default";
        if (pose.dead)
            emotion = "dead";
        else if (pose.weaponCoolingDown)
            emotion = pose.damagePowerUp ? "critical" : "attack";
        dress(headClip->getClipByName("head"), emotion);
        dress(headClip->getClipByName("hat"), skins_.hat);
    }
    for (const char* part : armParts)
        dress(arms->getClipByName(part), skins_.torso);
    for (const char* part : torsoParts)
        dress(body_->getClipByName(part), skins_.torso);
    dress(body_->getClipByName("torso 3"), skins_.legs);
    TimelineClip* legs = currentAnim_;
    if (currentAnimId_ == CLIMB_ANIMATION)
        if (TimelineClip* climbLegs = currentAnim_->getClipByName("legs")) legs = climbLegs;
    for (const char* part : legParts)
        dress(legs->getClipByName(part), skins_.legs);
    for (const char* part : bootParts)
        dress(legs->getClipByName(part), skins_.boots);
}

UserBodyUI& UserBodyUI::attack() {
    if (!gun_) return *this;
    const std::string start = weaponName_ + "_attack";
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
    FighterPose pose = pose_;
    pose.reloading = true;
    updateAimingView(pose);
    return *this;
}

UserBodyUI& UserBodyUI::unarmedAttack() {
    playUnarmedAnimation();
    return *this;
}

void UserBodyUI::playUnarmedAnimation() {
    if (!punch_) return;
    if (gun_) gun_->gotoAndStopFrameNumber(0);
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
    if (skinMovie_->canvas().scaleX() < 0) angle = -angle;
    auto holder = bodyHolder_->canvas().weak_from_this();
    damageTween_.reset(holder, damageKickIn).animate(Tween::Property::Rotation, angle).onComplete([this, holder] {
        damageTween_.reset(holder, damageKickOut).animate(Tween::Property::Rotation, 0);
    });
    putOnClock(damageTween_);
    return *this;
}

UserBodyUI& UserBodyUI::setHasFlag(bool value) {
    hasFlag_ = value;
    if (flag_) flag_->canvas().setVisible(value);
    return *this;
}

UserBodyUI& UserBodyUI::updateFirePointGlobalPosition() {
    updateDirection(pose_);
    updateAimingView(pose_);
    if (!gun_ || !skinMovie_) return *this;
    calculateFirePointY();
    if (auto p = muzzleInWorld()) {
        firePoint_.x = p->x;
        firePoint_.y = p->y;
    }
    return *this;
}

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
    offClock(positionTween_);
    offClock(rotationTween_);
    offClock(gunTween_);
    offClock(damageTween_);
}

void UserBodyUI::clear() {
    positionX_ = positionY_ = 0;
    stopTweens();
    if (climbLegs_) climbLegs_->removeAllMessageListeners();
    climbLegs_ = nullptr;
    body_ = bodyHolder_ = gunHolder_ = flag_ = nullptr;
    head_ = nullptr;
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
    hasWeaponName_ = false;
    hasFlag_ = false;
    addedListener_ = {};
    skinMovie_.reset();
    BodyUI::clear();
}

} // namespace mrv
