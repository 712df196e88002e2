#pragma once
// A fighter's fighting components: aiming and the weapon in hand (armed), the cool-downs, queued attack
// points and muzzle (attacking) and the reload timer (reloading). A fighter this client drives gets the
// player variants: the accuracy model with the aim cursor and the close ray, a fresh muzzle on every
// step, and the word that a reload has finished. They hold state and timers only; commands decide when
// to shoot, throw, punch or reload, and the fighter's view supplies the muzzle.

#include "core/common/Enum.hpp"
#include "game/models/world/body/user/component/AbstractUserControllable.hpp"
#include "game/models/world/vec/Vector2.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace mrv {

class AccuracyFactor;
class DelayedCall;
class Tween;
class Weapon;

struct AttackingMessage {
    static constexpr MessageType UNARMED_ATTACK{"UNARMED_ATTACK"};
    static constexpr MessageType ATTACK{"ATTACK"};
    static constexpr MessageType THROW_GRENADE{"THROW_GRENADE"};
    /// The fighter's view answers at once with `updateFirePoint` and `updateAimPosition`.
    static constexpr MessageType UPDATE_FIRE_POINT{"UPDATE_FIRE_POINT"};
};

struct ReloadingMessage {
    static constexpr MessageType RELOAD{"RELOAD"};
};

struct PlayerReloadingMessage {
    static constexpr MessageType RELOAD_COMPLETE{"RELOAD_COMPLETE"};
};

struct PlayerArmedMessage {
    static constexpr MessageType WEAPON_CHANGED{"WEAPON_CHANGED"};
};

/// A point in world coordinates, as the fighter's view hands out its muzzle.
struct FirePoint {
    double x = 0;
    double y = 0;
};

/// A ray: an origin and a direction, both as the six numbers the world's ray cast takes.
class AimRay {
public:
    Vector2 origin;
    Vector2 direction{1, 0};
    /// The point at true distance d from the origin along the direction.
    void pointAt(double d, FirePoint& out) const;
};

class Aiming : public AbstractUserControllable {
public:
    using AbstractUserControllable::AbstractUserControllable;

    /// The views call it with the muzzle they draw: the ray starts there and turns to the aim angle.
    virtual void updateAimPosition(const FirePoint& firePoint, double firePointX, double firePointY) const;
    double aimAngle() const { return aimAngle_; }
    /// One reused answer each; copy what you need before the next call.
    const FirePoint& getRayPointAt(double distance) const;
    const Vector2& getRayVecAt(double distance) const;
    double rayOriginX() const { return aimRay_.origin.x(); }
    double rayOriginY() const { return aimRay_.origin.y(); }
    double rayOriginAngle() const { return aimRay_.origin.angle(); }
    double rayDirectionX() const { return aimRay_.direction.x(); }
    double rayDirectionY() const { return aimRay_.direction.y(); }
    double rayDirectionAngle() const { return aimRay_.direction.angle(); }

    void setAimAngle(double value) { aimAngle_ = value; }
    /// The direction turns to the aim angle plus the error; the next `updateAimPosition` removes it.
    void updateAimErrorAngle(double errorAngle);

protected:
    /// The one answer point, shared with the close ray of the player variant.
    FirePoint& rayPoint() const { return rayPoint_; }

private:
    double aimAngle_ = 0;
    mutable AimRay aimRay_;
    mutable FirePoint rayPoint_;
    mutable Vector2 rayVec_;
};

class Armed : public Aiming {
public:
    using Aiming::Aiming;

    /// Null until set.
    const Weapon* currentWeapon() const { return currentWeapon_; }
    virtual const Armed& setCurrentWeapon(const Weapon* value);
    const Armed& removeWeapon() {
        currentWeapon_ = nullptr;
        return *this;
    }

private:
    const Weapon* currentWeapon_ = nullptr;
};

class PlayerArmed : public Armed {
public:
    /// How long a restore takes, seconds.
    static constexpr double RESTORE_TIME = 1;

    explicit PlayerArmed(UserBodyModel& owner);
    ~PlayerArmed() override;

    std::int32_t accuracy() const { return accuracy_; }
    double aimPositionX() const { return aimPosition_.x; }
    double aimPositionY() const { return aimPosition_.y; }
    bool isAiming() const { return isAiming_; }
    bool isRestoringAccuracy() const { return isRestoringAccuracy_; }
    const AccuracyFactor& accuracyFactor() const { return *accuracyFactor_; }
    std::int32_t minAccuracy() const { return minAccuracy_; }
    /// 100 minus the weapon's full spread over the category's factor; needs a current weapon.
    double maxAccuracy() const;
    double closeRayOriginX() const { return closeRay_.origin.x(); }
    double closeRayOriginY() const { return closeRay_.origin.y(); }
    double closeRayOriginAngle() const { return closeRay_.origin.angle(); }
    double closeRayDirectionX() const { return closeRay_.direction.x(); }
    double closeRayDirectionY() const { return closeRay_.direction.y(); }
    double closeRayDirectionAngle() const { return closeRay_.direction.angle(); }
    /// The same reused point as `getRayPointAt`.
    const FirePoint& getCloseRayPointAt(double distance) const;
    double closeRayDistance() const { return closeRayDistance_; }

    void updateAimPosition(const FirePoint& firePoint, double firePointX, double firePointY) const override;
    const Armed& setCurrentWeapon(const Weapon* value) override;

    PlayerArmed& updateAccuracyAccordingAccuracyType();
    PlayerArmed& setAccuracyToMin();
    PlayerArmed& setAccuracyToMax();
    PlayerArmed& setMinAccuracyValue(std::int32_t value);
    PlayerArmed& setAccuracyFactor(const AccuracyFactor& value);
    PlayerArmed& setIsAiming(bool value) {
        isAiming_ = value;
        return *this;
    }
    PlayerArmed& restoreAccuracy();
    PlayerArmed& weaponAccuracyDrop();
    /// The single entry of every change: the posture rule pulls a crouching fighter's value halfway
    /// towards the maximum.
    PlayerArmed& setAccuracy(std::int32_t value);

    void dispose() override;

protected:
    void removedFromHierarchy() override;

private:
    void stopRestore();

    std::int32_t accuracy_ = 0;
    std::int32_t minAccuracy_ = 0;
    std::int32_t maxSpread_ = 0;
    std::int32_t weaponSpecSpread_ = 0;
    const AccuracyFactor* accuracyFactor_;
    bool isRestoringAccuracy_ = false;
    bool isAiming_ = false;
    std::unique_ptr<Tween> accuracyTween_;
    mutable AimRay closeRay_;
    mutable double closeRayDistance_ = 0;
    mutable FirePoint aimPosition_;
};

class Attacking : public AbstractUserControllable {
public:
    static constexpr double UNARMED_COOL_DOWN_DELAY = 0.5;
    static constexpr double GRENADE_COOL_DOWN_DELAY = 1;
    /// The stand-in muzzle, from the fighter's origin: ahead in the facing direction, and up.
    static constexpr double STAND_IN_MUZZLE_AHEAD = 15;
    static constexpr double STAND_IN_MUZZLE_UP = 28;

    explicit Attacking(UserBodyModel& owner);
    ~Attacking() override;

    bool isCoolingDown() const { return weaponCooling_ || grenadeCooling_ || unarmedCooling_; }
    bool isWeaponCoolingDown() const { return weaponCooling_; }
    bool isGrenadeCoolingDown() const { return grenadeCooling_; }
    bool isUnarmedCoolingDown() const { return unarmedCooling_; }
    const std::vector<double>& attackPointsX() const { return pointsX_; }
    const std::vector<double>& attackPointsY() const { return pointsY_; }
    const std::vector<double>& attackPointsAngle() const { return pointsAngle_; }
    const std::vector<bool>& attackPointsRagDollHit() const { return pointsRagdoll_; }
    /// The views hand over their muzzle: the drawn one by reference, and for player bodies where it
    /// would be when aiming level.
    const Attacking& updateFirePoint(const FirePoint& firePointGlobalPosition, double firePointGlobalX,
                                     double firePointGlobalY) const;
    /// Null until a view has given one.
    const FirePoint* firePointGlobalPosition() const { return firePoint_; }
    double firePointGlobalX() const { return firePointX_; }
    double firePointGlobalY() const { return firePointY_; }

    void setWeaponCoolDownTime(double value);
    void pushAttack(double hitPointX, double hitPointY, double angle, bool ragDollHit = false);
    /// Starts the weapon cool-down and sends ATTACK; listeners read the queued points, which are then
    /// emptied.
    void implementAttack();
    void implementUnarmedAttack();
    /// Asks the fighter's view for the muzzle; where no view answers (a run without display) a stand-in
    /// muzzle at chest height, a little ahead of the fighter, takes its place.
    void requestUpdateFirePoint();
    void throwGrenade();
    void startUnarmedCoolDownDelay();

    void dispose() override;

protected:
    void removedFromHierarchy() override;

private:
    struct CoolDown {
        bool* flag;
        std::unique_ptr<DelayedCall> call;
    };
    void start(CoolDown& coolDown, double delay);
    void stop(CoolDown& coolDown);

    bool weaponCooling_ = false;
    bool grenadeCooling_ = false;
    bool unarmedCooling_ = false;
    double weaponCoolDownTime_ = 0;
    CoolDown weapon_;
    CoolDown grenade_;
    CoolDown unarmed_;
    std::vector<double> pointsX_, pointsY_, pointsAngle_;
    std::vector<bool> pointsRagdoll_;
    mutable const FirePoint* firePoint_ = nullptr;
    mutable double firePointX_ = 0;
    mutable double firePointY_ = 0;
    mutable std::uint32_t firePointUpdates_ = 0;
    FirePoint standInFirePoint_;
};

class PlayerAttacking : public Attacking {
public:
    using Attacking::Attacking;

    /// Asks the view for a fresh muzzle on every step.
    void update() override;
};

class Reloading : public AbstractUserControllable {
public:
    explicit Reloading(UserBodyModel& owner);
    ~Reloading() override;

    bool isReloading() const { return isReloading_; }
    double reloadDelayTime() const { return reloadDelayTime_; }

    /// False also cancels a running reload, with no completion.
    Reloading& setIsReloading(bool value);
    /// A running reload keeps its length.
    Reloading& setReloadDelay(double seconds) {
        reloadDelayTime_ = seconds;
        return *this;
    }
    /// Only while reloading: starts the timer and sends RELOAD.
    Reloading& startReloadDelay();

    void dispose() override;

protected:
    virtual void reloadComplete();
    void removedFromHierarchy() override;

private:
    bool isReloading_ = false;
    double reloadDelayTime_ = 0;
    std::unique_ptr<DelayedCall> reloadDelay_;
};

class PlayerReloading : public Reloading {
public:
    using Reloading::Reloading;

protected:
    void reloadComplete() override;
};

using IAiming = Aiming;
using IAimingImmutable = const Aiming;
using IArmed = Armed;
using IArmedImmutable = const Armed;
using IPlayerArmed = PlayerArmed;
using IPlayerArmedImmutable = const PlayerArmed;
using IAttacking = Attacking;
using IAttackingImmutable = const Attacking;
using IPlayerAttacking = PlayerAttacking;
using IPlayerAttackingImmutable = const PlayerAttacking;
using IReloading = Reloading;
using IReloadingImmutable = const Reloading;
using IPlayerReloading = PlayerReloading;
using IPlayerReloadingImmutable = const PlayerReloading;

} // namespace mrv
