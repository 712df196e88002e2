#pragma once
// Draws one fighter of the running round over a pooled "char" clip: it follows the body (smoothed), picks
// the animation from the fighter's movement each frame, mirrors itself to the side the fighter faces, turns
// the weapon and the head toward the aim, dresses every part in the fighter's skins, plays the weapon's
// attack and reload, the punch and the hit kick, and finds the fire point where shots and tracers start.

#include "core/common/Disposable.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/views/world/body/BodyUI.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Tween.hpp"

#include <memory>
#include <optional>
#include <string>

namespace mrv {

class ConditionModel;
class DelayedCall;
class GlowFilter;
class MapItemType;
class SkinModel;
class Team;
class TimelineClip;
class TimelineClipBundle;
class Timer;
class UserBodyModel;

/// The power-up timer that floats over a fighter: the icon of the power-up and a ring whose frames show the
/// time gone. Built once per fighter view and reused with every fighter the view shows.
class UserPowerUpUI {
public:
    explicit UserPowerUpUI(std::shared_ptr<TimelineClip> clip);
    ~UserPowerUpUI();

    DisplayObject& canvas() const;
    void reset();
    void prepareDamageTimer(int seconds) { prepare(damage_, seconds); }
    void prepareDefenceTimer(int seconds) { prepare(defence_, seconds); }
    void prepareInvisibilityTimer(int seconds) { prepare(invisibility_, seconds); }
    void prepareSpeedTimer(int seconds) { prepare(speed_, seconds); }
    /// One second on: the ring moves on, and the display empties once the ring reaches its last frame.
    void updateTimerProgress();

    TimelineClip* progress() const { return progress_; }
    DisplayObject* damage() const { return damage_; }
    DisplayObject* defence() const { return defence_; }
    DisplayObject* invisibility() const { return invisibility_; }
    DisplayObject* speed() const { return speed_; }

private:
    void prepare(DisplayObject* icon, int seconds);

    std::shared_ptr<TimelineClip> clip_;
    DisplayObject *damage_ = nullptr, *defence_ = nullptr, *invisibility_ = nullptr, *speed_ = nullptr;
    TimelineClip* progress_ = nullptr;
    double oneTickShift_ = 0;
    int ticksCount_ = 0;
};

/// The enemy flag on a carrier's back, over the upper body's "flag" clip: the other team's cloth and the stick.
class UserFlagUI {
public:
    explicit UserFlagUI(TimelineClip& flag);

    void setHasFlag(bool value, const Team* team);
    /// Whether a flag shows: one of the cloths and the stick.
    bool showsFlag() const;
    void playOrStopRedFlag();
    void playOrStopBlueFlag();

    TimelineClip* redFlag() const { return redFlag_; }
    TimelineClip* blueFlag() const { return blueFlag_; }
    DisplayObject* stick() const { return stick_; }

private:
    TimelineClip* redFlag_ = nullptr;
    TimelineClip* blueFlag_ = nullptr;
    DisplayObject* stick_ = nullptr;
    DisplayObject* base_ = nullptr;
};

/// What the fighter view reads of its fighter's components each frame.
struct FighterPose {
    bool climbing = false;
    bool climbingLeft = false;
    bool jumping = false;
    bool moving = false;
    bool passingDistance = false;
    bool leftDirection = false;
    bool rotatedLeft = false;
    bool crouching = false;
    bool dead = false;
    bool reloading = false;
    bool weaponCoolingDown = false;
    std::string weapon;
    double aimAngle = 0;
    double velocityY = 0;
};

/// The skin names the parts are dressed in; an empty name dresses the part in "default".
struct FighterSkinNames {
    std::string hat, torso, legs, boots;
};

class UserBodyUI : public BodyUI {
public:
    /// The respawn blink: the alpha toggles every 0.1 s for 3 s.
    static constexpr double BLINK_STEP = 0.1;
    static constexpr double BLINK_TIME = 3;
    static constexpr double BLINK_ALPHA = 0.3;
    static constexpr double INVISIBLE_ALPHA = 0.1;

    static constexpr const char* STAY_ANIMATION = "stay";
    static constexpr const char* RUN_ANIMATION = "run";
    static constexpr const char* RUN_BACK_ANIMATION = "runBack";
    static constexpr const char* JUMP_ANIMATION = "jump";
    static constexpr const char* CLIMB_ANIMATION = "climb";
    static constexpr const char* ATTACK_ANIMATION = "attack";
    static constexpr const char* RELOAD_ANIMATION = "reload";
    static constexpr const char* CROUCH_ANIMATION = "crouch";
    static constexpr const char* CROUCH_WALK_ANIMATION = "crouchWalk";
    static constexpr const char* CROUCH_WALK_BACK_ANIMATION = "crouchWalkBack";

    UserBodyUI();
    ~UserBodyUI() override;

    /// The clip bundle of weapons that a skin clip lacks; the factory injects it.
    void setInterObjectsSkinsBundle(const TimelineClipBundle* bundle) { interObjectsSkinsBundle_ = bundle; }

    UserBodyUI& setSkinMovie(std::shared_ptr<TimelineClip> clip);
    TimelineClip* skinMovie() const { return skinMovie_.get(); }
    UserBodyUI& setSkinModel(const SkinModel* skins);
    UserBodyUI& setSkinNames(FighterSkinNames names);
    void setUserBodyModel(const UserBodyModel* model);
    const UserBodyModel* userBodyModel() const { return userBodyModel_; }
    /// Whether the view is in use (it holds a skin clip).
    bool isBusy() const { return skinMovie_ != nullptr; }

    /// Reads the fighter's components and steps once; the users layer calls it on every world update.
    void update() override;
    /// The frame step on given inputs.
    void step(const FighterPose& pose);
    /// The weapon part of the inputs, which the fighter's armed and attacking components supply.
    void setArmedState(std::string weapon, double aimAngle, bool reloading = false, bool coolingDown = false);

    UserBodyUI& attack();
    UserBodyUI& reload();
    UserBodyUI& unarmedAttack();
    /// The hit kick: the upper body tips away from the attacker.
    UserBodyUI& damaged(bool attackerOnTheLeft);
    UserBodyUI& setHasFlag(bool value);
    /// The fighter's condition record, read for its flag and power-up every frame.
    UserBodyUI& setConditionModel(const ConditionModel* condition);
    UserBodyUI& isMainPlayer(bool value);
    /// Builds the power-up timer display over a "power_up_timers" clip; done once per view.
    UserBodyUI& setPowerUpTimer(std::shared_ptr<TimelineClip> clip);
    /// The timer display's canvas, or null before `setPowerUpTimer`.
    DisplayObject* powerUpTimerCanvas() const;
    UserBodyUI& activatePowerUp(const MapItemType* type, int seconds);
    UserBodyUI& deactivatePowerUps();
    UserBodyUI& applyRespawnInvulnerability();
    UserBodyUI& respawnFlashComplete();
    const MapItemType* activePowerUp() const { return activePowerUp_; }
    UserPowerUpUI* powerUp() const { return powerUp_.get(); }
    UserFlagUI* flag() const { return flagUI_.get(); }
    TimelineClip* defenceEffect() const { return defenceEffect_; }
    /// The muzzle in the coordinates of the skin's parent (the world), the same object for the view's life.
    const FirePoint& firePointGlobalPosition() const { return firePoint_; }
    /// The muzzle as if the weapon pointed straight ahead; 0 in views of fighters of other clients.
    double firePointGlobalX() const { return firePointX_; }
    double firePointGlobalY() const { return firePointY_; }
    UserBodyUI& updateFirePointGlobalPosition();

    void setPositionTransformTweenDuration(double seconds) { positionTweenTime_ = seconds; }
    void setAimAngleTransformTweenDuration(double seconds) { aimTweenTime_ = seconds; }
    double positionTransformTweenDuration() const { return positionTweenTime_; }
    double aimAngleTransformTweenDuration() const { return aimTweenTime_; }

    const std::string& currentAnimId() const { return currentAnimId_; }
    TimelineClip* currentAnim() const { return currentAnim_; }
    TimelineClip* gun() const { return gun_; }
    TimelineClip* bodyHolder() const { return bodyHolder_; }
    DisplayObject* head() const { return head_; }
    double lastGunRotation() const { return lastGunRotation_; }

protected:
    virtual void addedToStage();
    void clear() override;
    void setPositionX(double value) override { positionX_ = value; }
    void setPositionY(double value) override { positionY_ = value; }
    void setRotation(double value) override { rotation_ = value; }

private:
    void readPose();
    void chooseAnimation(const FighterPose& pose);
    void playAnimation(const std::string& name, const char* label = nullptr);
    void updateDirection(const FighterPose& pose);
    void updateAimingView(const FighterPose& pose);
    void onGunTurned();
    void updateHead();
    double fixGunArmAngle(double angle, bool rotatedLeft) const;
    void updateBodyParts(const FighterPose& pose, TimelineClip* arm = nullptr);
    /// `after` runs on each step of the turn; a plain function, so that the tween keeps it without allocating.
    void turn(Tween& tween, DisplayObject& target, double to, double seconds, void (*after)(UserBodyUI&));
    void applyLoopRule(TimelineClip& clip);
    void updateClimbLegs(const FighterPose& pose);
    void onPunchComplete();
    void stopTweens();
    void statusStep();
    void blinkToggle();
    FrameClock& animationClock() const;

    const TimelineClipBundle* interObjectsSkinsBundle_ = nullptr;
    std::shared_ptr<TimelineClip> skinMovie_;
    const UserBodyModel* userBodyModel_ = nullptr;
    FighterSkinNames skins_;
    FighterPose pose_;
    bool hasPose_ = false;

    TimelineClip* body_ = nullptr;
    TimelineClip* bodyHolder_ = nullptr;
    TimelineClip* gunHolder_ = nullptr;
    TimelineClip* gun_ = nullptr;
    TimelineClip* punch_ = nullptr;
    TimelineClip* flag_ = nullptr;
    TimelineClip* climbLegs_ = nullptr;
    TimelineClip* currentAnim_ = nullptr;
    DisplayObject* head_ = nullptr;
    std::string currentAnimId_;
    std::string weaponName_;
    bool hasWeaponName_ = false;
    bool forceUpdateAnimation_ = false;
    bool rotatedLeft_ = false;
    bool hasFlag_ = false;

    const ConditionModel* condition_ = nullptr;
    bool isMainPlayer_ = false;
    std::unique_ptr<UserFlagUI> flagUI_;
    std::unique_ptr<UserPowerUpUI> powerUp_;
    TimelineClip* defenceEffect_ = nullptr;
    const MapItemType* activePowerUp_ = nullptr;
    std::unique_ptr<Timer> activeItemTimer_;
    Listener activeItemTick_;
    std::unique_ptr<DelayedCall> flashInterval_;
    std::unique_ptr<DelayedCall> flashDelayedCall_;
    std::shared_ptr<GlowFilter> damageGlow_;

    double lastGunRotation_ = 0;
    double positionTweenTime_ = 0.05;
    double aimTweenTime_ = 0.05;
    double positionX_ = 0, positionY_ = 0, rotation_ = 0;
    FirePoint firePoint_;

protected:
    /// The unrotated muzzle, which only a player's view computes.
    virtual void calculateFirePointY() {}
    /// The muzzle marker's position in the coordinates of the skin's parent (the world).
    std::optional<Point> muzzleInWorld() const;
    virtual void playUnarmedAnimation();
    TimelineClip* punch() const { return punch_; }
    TimelineClip* upperBody() const { return body_; }
    double firePointX_ = 0, firePointY_ = 0;

private:
    Tween rotationTween_{0.1};
    Tween positionTween_{0.05};
    Tween gunTween_{0.05};
    Tween damageTween_{0.2};
    Listener addedListener_;
};

using IUserBodyUI = UserBodyUI;

/// One fighter skin clip ("char") of the run's pool of skins: a skin clip is costly to build, so six are made
/// before the first round and the fighter views take them in turn. In use while the clip is on a layer.
class UserSkinMovieUI final : public AbstractDisposable {
public:
    explicit UserSkinMovieUI(std::shared_ptr<TimelineClip> clip);
    ~UserSkinMovieUI() override;

    const std::shared_ptr<TimelineClip>& clip() const { return clip_; }
    bool isBusy() const;

private:
    std::shared_ptr<TimelineClip> clip_;
};

using IUserSkinMovieUI = UserSkinMovieUI;

} // namespace mrv
