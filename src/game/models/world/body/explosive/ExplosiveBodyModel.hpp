#pragma once
// A pooled projectile body (grenades, shells, rockets): launched by one fighter in one attack, found by
// the attack's id while it flies. Its filter follows the thrower's side, so it meets the ground, crates
// and the hit areas of the other side but never solid fighters, ladders, items, rays or other projectiles;
// it passes through its own thrower. One of its two explosive components is attached at a time.

#include "game/models/world/body/controllable/ControllableBodyModel.hpp"

#include <cstdint>
#include <memory>

namespace mrv {

class Explosive;
class PlayerExplosive;
class Team;
class Weapon;

class ExplosiveBodyModel : public ControllableBodyModel {
public:
    static constexpr std::int32_t TEAM_BLUE_INTERACTION_GROUP = 32;
    static constexpr std::int32_t TEAM_BLUE_INTERACTION_MASK = -7932;
    static constexpr std::int32_t TEAM_RED_INTERACTION_GROUP = 512;
    static constexpr std::int32_t TEAM_RED_INTERACTION_MASK = -8060;
    static constexpr std::int32_t TEAM_NONE_INTERACTION_GROUP = 1024;
    static constexpr std::int32_t TEAM_NONE_INTERACTION_MASK = -7804;

    /// Which explosive component is attached.
    enum class ComponentKind { Explosive, PlayerExplosive };

    using ControllableBodyModel::ControllableBodyModel;
    ~ExplosiveBodyModel() override;

    void init() override;

    std::int32_t attackId() const { return attackId_; }
    /// Null when clear.
    const Weapon* weapon() const { return weapon_; }
    std::int32_t attackerId() const { return attackerId_; }
    /// Null until first set; kept when the attack values are cleared.
    const Team* attackerTeam() const { return attackerTeam_; }
    PlayerExplosive& playerExplosive() const { return *playerExplosive_; }
    /// The player variant when attached, else the plain one.
    Explosive& activeExplosiveComponent() const;

    ExplosiveBodyModel& setExplosiveComponentImplementation(ComponentKind kind);
    ExplosiveBodyModel& setAttackId(std::int32_t value) {
        attackId_ = value;
        return *this;
    }
    ExplosiveBodyModel& setWeapon(const Weapon* value);
    ExplosiveBodyModel& setAttackerId(std::int32_t value) {
        attackerId_ = value;
        return *this;
    }
    ExplosiveBodyModel& clearAttackValues();
    /// A different side rebuilds the filter of every shape.
    ExplosiveBodyModel& setAttackerTeam(const Team* value);

    bool onBodyPreCollision(PhysicsVec normal, PhysicsShape* otherShape = nullptr,
                            PhysicsBody* otherBody = nullptr) override;

protected:
    MaterialVo getNewMaterial() const override;
    InteractionFilter getNewFilter() const override;
    void alignBody() override {}
    void removedFromHierarchy() override;

private:
    std::int32_t attackId_ = 0;
    const Weapon* weapon_ = nullptr;
    std::int32_t attackerId_ = 0;
    const Team* attackerTeam_ = nullptr;
    std::shared_ptr<Explosive> explosive_;
    std::shared_ptr<PlayerExplosive> playerExplosive_;
    bool playerAttached_ = false;
};

using IExplosiveBodyModel = ExplosiveBodyModel;
using IExplosiveBodyModelImmutable = const ExplosiveBodyModel;

} // namespace mrv
