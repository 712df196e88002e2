/*
 * Swaps six of the fighter's components for their player variants by overriding the hooks that
 * create them. Each hook makes the object, keeps a pointer of the player type and returns the same
 * object as the base type. Code that needs the player-only methods thus reaches them without a
 * cast, and both views share one state.
 */
#pragma once
// The body of a fighter this client drives itself: the local player and, offline, its bots. It carries
// the player variants of six components (armed, climbing, attacking, dying, reloading, collecting); the
// fighter's own getters hand out the same objects.

#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"

namespace mrv {

class PlayerBodyModel : public UserBodyModel {
public:
    using UserBodyModel::UserBodyModel;

    // These getters dereference without a test, so they may be called only after the matching hook
    // below has run.
    const PlayerArmed& playerArmedImmutable() const { return *playerArmed_; }
    const PlayerClimbing& playerClimbableImmutable() const { return *playerClimbing_; }
    const PlayerDying& playerDyingImmutable() const { return *playerDying_; }
    const PlayerReloading& playerReloadingImmutable() const { return *playerReloading_; }
    const PlayerAttacking& playerAttackableImmutable() const { return *playerAttacking_; }
    const PlayerCollecting& playerCollectingImmutable() const { return *playerCollecting_; }
    // The body being const does not make its components const: a const body still hands out
    // changeable ones here, so read-only callers should take the getters above.
    PlayerArmed& playerArmed() const { return *playerArmed_; }
    PlayerClimbing& playerClimbable() const { return *playerClimbing_; }
    PlayerDying& playerDying() const { return *playerDying_; }
    PlayerReloading& playerReloading() const { return *playerReloading_; }
    PlayerAttacking& playerAttackable() const { return *playerAttacking_; }
    PlayerCollecting& playerCollecting() const { return *playerCollecting_; }

protected:
    // Each call makes a new component and redirects the typed pointer to it. A second call would
    // leave earlier holders with an object that playerArmed no longer returns; the same goes for
    // the hooks below. As virtual functions they reach these overrides only once the base
    // constructor is done.
    std::shared_ptr<Armed> getArmed() override {
        playerArmed_ = std::make_shared<PlayerArmed>(*this);
        return playerArmed_;
    }
    std::shared_ptr<Climbing> getClimbable() override {
        playerClimbing_ = std::make_shared<PlayerClimbing>(*this, 100);
        return playerClimbing_;
    }
    std::shared_ptr<Attacking> getAttackable() override {
        playerAttacking_ = std::make_shared<PlayerAttacking>(*this);
        return playerAttacking_;
    }
    std::shared_ptr<Collecting> getCollecting() override {
        playerCollecting_ = std::make_shared<PlayerCollecting>(*this);
        return playerCollecting_;
    }
    std::shared_ptr<Reloading> getReloading() override {
        playerReloading_ = std::make_shared<PlayerReloading>(*this);
        return playerReloading_;
    }
    std::shared_ptr<Dying> getDying() override {
        playerDying_ = std::make_shared<PlayerDying>(*this);
        return playerDying_;
    }

private:
    // Null until the hooks run. Ownership is shared with whoever received the component from the
    // hook, so these pointers keep it alive as long as the body exists, unless the hook runs
    // again.
    std::shared_ptr<PlayerArmed> playerArmed_;
    std::shared_ptr<PlayerClimbing> playerClimbing_;
    std::shared_ptr<PlayerDying> playerDying_;
    std::shared_ptr<PlayerReloading> playerReloading_;
    std::shared_ptr<PlayerAttacking> playerAttacking_;
    std::shared_ptr<PlayerCollecting> playerCollecting_;
};

using IPlayerBodyModel = PlayerBodyModel;
using IPlayerBodyModelImmutable = const PlayerBodyModel;

} // namespace mrv
