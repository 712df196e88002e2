#pragma once
// A locally driven fighter's attacks. Fire hands over by the weapon's kind: a firearm's shot is decided here,
// pellet by pellet (spread by the current accuracy, a ray through the world filtered by the shooter's team,
// ragdolls and props pushed at once) and reported in one request; rockets, launcher grenades and hand
// grenades are started here and finished when their projectile is ready to explode; a melee weapon reports
// the fighters within reach at once; a punch is started, and finished at its animation's hit frame. The
// server (remote online, in process offline) decides the damage. The ray casts also serve the close-range
// test, the bots' line of sight and the drawing of other fighters' misses.

#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"
#include "platform/physics/PhysicsTypes.hpp"

#include <vector>

namespace mrv {

class AttackType;
class Team;
class BodyModel;
class Weapon;

/// The collision group and mask of a fighter's rays and shots, by its team (none counts as no team).
RayFilter rayFilterOf(const Team* team);

/// The fighters within an explosion's reach around the body, in at most 20 records of the model factory's pool.
void collectExplosionHits(const WorldPhysicsModel& world, const WorldRoomModel& room, const BodyModel& explosive,
                          const AppFactory& modelFactory, ExplosionHitVoList& out);

/// Casts a fighter's aim ray, 750 long; the result stays in the world until the next cast.
class UserRayCastCommand : public AbstractAppCommand {
public:
    static constexpr double DISTANCE = 750;
    void execute() override;

protected:
    struct Ray {
        double originX, originY, originAngle, directionX, directionY, directionAngle, distance;
    };
    virtual Ray ray(const UserBodyModel& body) const;

    Autowired<IWorldPhysicsModel> worldPhysicsModel{this};
    Autowired<int> userId{this, "userId", orElse(0)};
};

/// For a fighter this client drives: the aim ray, or with `isCloseRay` the short ray that finds what
/// stands right in front of the gun.
class PlayerRayCastCommand final : public UserRayCastCommand {
protected:
    Ray ray(const UserBodyModel& body) const override;

private:
    Autowired<bool> isCloseRay{this, "isCloseRay"};
};

/// Ends the attacker's spawn protection and fires by the weapon's kind.
class PlayerAttackCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

class PlayerBulletShotCommand final : public PlayerMovementCommand {
public:
    static constexpr double MISS_DISTANCE = 1000;
    static constexpr double IMPULSE = 200;
    static constexpr std::size_t MAX_PELLETS = 50;

protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    bool usePrefix() const override { return hit_; }
    const ByteArrayEx& voBytes(MovementVo& vo) override;
    std::int32_t getActionId() const override;
    bool actionAllows() const override;

public:
    void execute() override;

private:
    Autowired<IWorldRoomModel> worldRoomModel{this};
    Autowired<Random> random{this};
    /// Holds the pool of shot records.
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
    bool hit_ = false;
};

/// Throws a hand grenade: 30 degrees higher for the player's own fighter under the alternative controls.
class PlayerThrowGrenadeCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this, orElse()};
    Autowired<ISettingsModelImmutable> settingsModel{this};
};

class PlayerExplosiveAttackStartCommand final : public PlayerMovementCommand {
public:
    void execute() override;

protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    std::int32_t getActionId() const override;
    bool actionAllows() const override { return true; }

private:
    const Weapon* weaponUsed_ = nullptr;
    Autowired<IWorldRoomModel> worldRoomModel{this};
    Autowired<const Weapon> weapon{this, "weapon", orElse()};
    Autowired<bool> considerAutoAim{this, "considerAutoAim", orElse(false)};
};

class PlayerExplosiveAttackFinishCommand final : public PlayerMovementCommand {
public:
    void execute() override;

protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    std::int32_t getActionId() const override;
    bool actionAllows() const override { return true; }

private:
    Autowired<int> attackId{this, "attackId", orElse(0)};
    Autowired<IWorldRoomModel> worldRoomModel{this};
    /// Holds the pool of explosion hit records.
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

class PlayerMeleeAttackFinishCommand final : public PlayerMovementCommand {
public:
    static constexpr double REACH = 30;

protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    std::int32_t getActionId() const override;
    bool actionAllows() const override { return true; }
};

class PlayerUnarmedAttackStartCommand final : public PlayerMovementCommand {
public:
    void execute() override;

protected:
    std::int32_t getActionId() const override;
    bool actionAllows() const override { return true; }
};

class PlayerUnarmedAttackFinishCommand final : public PlayerMovementCommand {
protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    std::int32_t getActionId() const override;
    bool actionAllows() const override { return true; }

private:
    Autowired<IWorldRoomModel> worldRoomModel{this};
};

/// Whether a pellet or punch that reaches this fighter counts: not the attacker, and not under spawn
/// protection unless it carries an active power-up.
bool hitCounts(const WorldRoomModel& room, const UserBodyModel& target, std::int32_t attackerId);

} // namespace mrv
