/*
 * A launched body that explodes through one of two components, both built once in init and swapped
 * in and out of the component list. Because the weapon is handed to both, a swap does not lose it.
 * The attacker's team selects the collision filter, and the attacker's id lets the body pass
 * through its thrower. Leaving the hierarchy wipes the launch's values, so they must be set again
 * for the next launch.
 */
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"

#include "game/enums/Team.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace mrv {

ExplosiveBodyModel::~ExplosiveBodyModel() = default;

void ExplosiveBodyModel::init() {
    ControllableBodyModel::init();
    // Continuous against every body it meets: a shell covers a fighter's width in one step and would
    // otherwise pass through it (and through thin walls and ragdoll limbs).
    body().setBullet(true);
    explosive_ = std::make_shared<Explosive>(*this);
    playerExplosive_ = std::make_shared<PlayerExplosive>(*this, frameClock());
    setControllableComponents({explosive_});
}

// Needs init to have run, since the chosen component is dereferenced without a test.
Explosive& ExplosiveBodyModel::activeExplosiveComponent() const {
    return playerAttached_ ? static_cast<Explosive&>(*playerExplosive_) : *explosive_;
}

ExplosiveBodyModel& ExplosiveBodyModel::setExplosiveComponentImplementation(ComponentKind kind) {
    const bool player = kind == ComponentKind::PlayerExplosive;
    if (player == playerAttached_) return *this;
    // The old component goes before the new one comes, so the two are not listed together and one
    // contact does not reach both. Asking for the kind already attached returned above, without
    // resetting it.
    removeControllableComponent(player ? Component(explosive_) : Component(playerExplosive_));
    addControllableComponent(player ? Component(playerExplosive_) : Component(explosive_));
    playerAttached_ = player;
    return *this;
}

ExplosiveBodyModel& ExplosiveBodyModel::setWeapon(const Weapon* value) {
    weapon_ = value;
    // The components take the launch's weapon now, so a fuse that ends in the air explodes with it.
    if (explosive_) explosive_->takeWeapon(value);
    if (playerExplosive_) playerExplosive_->takeWeapon(value);
    return *this;
}

// The team and its filter stay as they are, and the components are not told that the weapon is
// gone.
ExplosiveBodyModel& ExplosiveBodyModel::clearAttackValues() {
    attackId_ = 0;
    weapon_ = nullptr;
    attackerId_ = 0;
    return *this;
}

ExplosiveBodyModel& ExplosiveBodyModel::setAttackerTeam(const Team* value) {
    if (value == attackerTeam_) return *this;
    // The order matters: getNewFilter reads attackerTeam_, replaceFilter stores its answer, and
    // setInteractionFilter copies the stored filter to the engine shapes.
    attackerTeam_ = value;
    replaceFilter(getNewFilter());
    setInteractionFilter();
    return *this;
}

// Teams are compared by address, so only the shared Team objects match; a null team falls through
// to group and mask 0.
InteractionFilter ExplosiveBodyModel::getNewFilter() const {
    if (attackerTeam_ == &Team::BLUE)
        return InteractionFilter::uniform(TEAM_BLUE_INTERACTION_GROUP, TEAM_BLUE_INTERACTION_MASK);
    if (attackerTeam_ == &Team::RED)
        return InteractionFilter::uniform(TEAM_RED_INTERACTION_GROUP, TEAM_RED_INTERACTION_MASK);
    if (attackerTeam_ == &Team::NOT_SPECIFIED)
        return InteractionFilter::uniform(TEAM_NONE_INTERACTION_GROUP, TEAM_NONE_INTERACTION_MASK);
    return InteractionFilter::uniform(0, 0);
}

MaterialVo ExplosiveBodyModel::getNewMaterial() const { return MaterialVo::with(1, 50, 100, 1, 0.01); }

bool ExplosiveBodyModel::onBodyPreCollision(PhysicsVec normal, PhysicsShape* otherShape, PhysicsBody* otherBody) {
    // It leaves through its thrower.
    const auto* user = dynamic_cast<const UserBodyModel*>(modelOf(otherBody));
    // Bodies that are not fighters, such as border walls without a model, give a null user and go
    // on to the base rule.
    if (user && user->userId() == attackerId_) return false;
    return ControllableBodyModel::onBodyPreCollision(normal, otherShape, otherBody);
}

void ExplosiveBodyModel::removedFromHierarchy() {
    clearAttackValues();
    // Done here directly because the base resets only listed components, and the player one may be
    // swapped out at this moment.
    if (playerExplosive_) playerExplosive_->cancelFuse();
    ControllableBodyModel::removedFromHierarchy();
}

} // namespace mrv
