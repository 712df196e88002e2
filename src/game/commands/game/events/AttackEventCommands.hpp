#pragma once
// The answers to attacks, sent to every client of the room, the attacker's own included: they move and animate
// the attacker's fighter, launch and burst projectiles, push ragdolls and props, set each victim's health,
// armour and deaths, kill the fighters whose health reached zero and set the killer's score and both team
// scores from the kill summary. A fighter this client drives has played its attack already, so its echo only
// applies the hit results and what the request left to the answer.
//
// A frame that ends early, or names a body part or multi-kill that does not exist, is logged and the rest of
// it dropped; the kill queue is empty after every answer.

#include "game/commands/game/events/KillUserCommand.hpp"
#include "game/commands/game/events/MovementEventCommands.hpp"
#include "game/models/world/vec/Vector2.hpp"

#include <vector>

namespace mrv {

class BodyPart;
class UserModel;
class Weapon;

/// Base of the answers that carry hit results: the kill queue and the kill step.
class AbstractHandleAttackResponseCommand : public HandleMovementCommand {
public:
    AbstractHandleAttackResponseCommand();
    void execute() override;

protected:
    /// An attack moves and turns the attacker but never changes its running, crouching or climbing.
    void handleAction(std::int32_t) override {}

    /// Applies one hit result; queues the victim for death when its health reached zero.
    void applyDamageToUser(const Weapon* weapon, double damagePointX, double damagePointY, double hitPointX,
                           double hitPointY, double shotAngle, std::int32_t hitUserId, const BodyPart& hitBodyPart,
                           std::int32_t hitUserHP, std::int32_t hitUserArmor, std::int32_t hitUserDeaths,
                           bool isCriticalHit);
    /// Runs the queued kills, then reads the kill summary; nothing is read when no one died.
    void killUsersWithNegativeHP();
    bool listContainsKilledUser(std::int32_t userId) const;
    /// Reads the short hit results that follow the victim count and applies those of victims with a body,
    /// from `fromX`, `fromY` (the explosion or the attacker), at the torso.
    void readAndApplyShortHitResults(const Weapon* weapon, double fromX, double fromY);

    Autowired<UserModel> userModel{this};

private:
    std::vector<KillUserVo> usersToKillList_;
};

/// A shot that hit nobody (online only): the shooter's pellets shown on this client.
class HandleBulletShotMissResponseCommand : public AbstractHandleAttackResponseCommand {
protected:
    void readAndApplyResponse() override;
    /// The part between the head and the first pellet.
    virtual void readBulletShotData();
    /// One pellet; a remote shooter's pellet is cast again here to find what it pushes.
    virtual void readBulletShotResponseAndPushAttack(bool isLocallyControlled);
    virtual void afterPellets() {}

    const Weapon* weapon_ = nullptr;
    double hitPointX_ = 0, hitPointY_ = 0, shotAngle_ = 0;

private:
    int pelletCount_ = 0;
};

/// A shot with one hit result per pellet and, when it killed, the kill summary.
class HandleBulletShotResponseCommand final : public HandleBulletShotMissResponseCommand {
protected:
    void readBulletShotData() override;
    void readBulletShotResponseAndPushAttack(bool isLocallyControlled) override;
    void afterPellets() override { killUsersWithNegativeHP(); }
};

/// A projectile launched: a pooled projectile body flies from the attack point.
class HandleExplosiveAttackStartResponseCommand final : public HandleMovementCommand {
protected:
    void readAndApplyResponse() override;
    void handleAction(std::int32_t) override {}
};

/// A projectile burst: props and ragdolls are pushed, victims hurt, the kills run.
class HandleExplosiveAttackFinishResponseCommand final : public AbstractHandleAttackResponseCommand {
protected:
    void readAndApplyResponse() override;

private:
    Vector2 impulse_;
};

/// A punch begins: the fighter plays it, the local player's own included.
class HandleUnarmedAttackStartCommand final : public HandleMovementCommand {
protected:
    void readAndApplyResponse() override;
    void handleAction(std::int32_t) override {}
};

/// A punch's victims.
class HandleUnarmedAttackFinishResponseCommand final : public AbstractHandleAttackResponseCommand {
protected:
    void readAndApplyResponse() override;
};

/// A melee blow's victims (online only).
class HandleMeleeAttackFinishResponseCommand final : public AbstractHandleAttackResponseCommand {
protected:
    void readAndApplyResponse() override;
};

/// An exploding prop: pushes the others and the ragdolls, hurts without a weapon, and schedules its respawn.
/// A prop id the world lacks changes nothing.
class HandleExplodeInteractiveObjectResponseCommand final : public AbstractHandleAttackResponseCommand {
protected:
    void readAndApplyResponse() override;

private:
    Vector2 impulse_;
};

} // namespace mrv
