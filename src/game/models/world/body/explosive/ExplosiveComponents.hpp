#pragma once
// The explosive component of a projectile: it decides when the projectile is ready to explode (on
// touching another fighter, or anything for weapons that go off on touch) and where it exploded. The
// player variant, for projectiles this client threw, adds the 3 s fuse and reports to the server.

#include "core/common/Enum.hpp"
#include "game/models/world/body/controllable/AbstractPhysControllable.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class AttackType;
class DelayedCall;
class ExplosiveBodyModel;
class FrameClock;
class Weapon;

struct ExplosiveMessage {
    /// Data: "attackId".
    static constexpr MessageType READY_TO_EXPLODE{"EXPLOSIVE_READY_TO_EXPLODE"};
    static constexpr MessageType EXPLODE{"EXPLOSIVE_EXPLODE"};
};

struct PlayerExplosiveMessage {
    /// Data: "userId" (the thrower), "attackId".
    static constexpr MessageType READY_TO_EXPLODE{"PLAYER_EXPLOSIVE_READY_TO_EXPLODE"};
};

struct ExplosionPoint {
    double x = 0;
    double y = 0;
};

class Explosive : public AbstractPhysControllable {
public:
    explicit Explosive(ExplosiveBodyModel& owner);

    const ExplosionPoint& explosionPosition() const { return explosionPosition_; }
    /// The weapon and attack type of the current launch; null before the first one.
    const AttackType* attackType() const { return attackType_; }
    const Weapon* weapon() const { return weapon_; }

    /// The body hands over each launch's weapon as it is set, so a fuse ending in the air still knows it.
    void takeWeapon(const Weapon* weapon);
    Explosive& explode();

    void beginCollision() override;

protected:
    virtual void readyToExplode();
    ExplosiveBodyModel& explosiveBodyObject() const;

private:
    const AttackType* attackType_ = nullptr;
    const Weapon* weapon_ = nullptr;
    ExplosionPoint explosionPosition_;
};

class PlayerExplosive : public Explosive {
public:
    static constexpr double EXPLOSION_DELAY = 3;

    PlayerExplosive(ExplosiveBodyModel& owner, FrameClock* frameClock);
    ~PlayerExplosive() override;

    /// Remembers the thrower and (re)starts the 3 s fuse.
    PlayerExplosive& startExplosionDelay(std::int32_t attackerId);
    void cancelFuse();

    void dispose() override;

protected:
    void readyToExplode() override;
    void removedFromHierarchy() override;

private:
    std::int32_t attackerId_ = 0;
    FrameClock* frameClock_;
    std::unique_ptr<DelayedCall> explosionDelay_;
};

using IExplosive = Explosive;
using IExplosiveImmutable = const Explosive;
using IPlayerExplosive = PlayerExplosive;
using IPlayerExplosiveImmutable = const PlayerExplosive;

} // namespace mrv
