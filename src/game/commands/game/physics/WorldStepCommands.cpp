/*
 * Steps the physics world by the real time elapsed, then adjusts the local player's accuracy from
 * the state that step left behind. A separate command stills a projectile and takes it out of the
 * space.
 */
#include "game/commands/game/physics/WorldStepCommands.hpp"

#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "platform/runtime/Clock.hpp"

namespace mrv {

void UpdateWorldCommand::execute() {
    const std::int64_t now = clock->sinceStartMs();
    // Milliseconds become seconds: updates at 1000 and 1016 ms give a step of 0.016.
    const double step = lastUpdateTimeMs_ ? static_cast<double>(now - *lastUpdateTimeMs_) / 1000.0 : FIRST_STEP_SEC;
    lastUpdateTimeMs_ = now;
    WorldPhysicsModel& world = *worldPhysicsModel;
    world.interact(step);
    const UserModel& user = *userModel;
    if (user.isSpectator()) return;
    PlayerBodyModel* player = world.playerBodyObjectByUserId(user.id()).get();
    if (!player) return;
    const bool moving = player->movingImmutable().isMoving();
    const bool jumping = player->jumpableImmutable().isJumping();
    const bool climbing = player->climbableImmutable().isClimbing();
    // There are three outcomes: a still fighter whose weapon has cooled down regains accuracy, a
    // moving, jumping or climbing one loses it, and a still one in cool-down keeps what it has.
    if (!moving && !jumping && !climbing && !player->attackableImmutable().isWeaponCoolingDown())
        player->playerArmed().restoreAccuracy();
    else if (moving || jumping || climbing)
        player->playerArmed().weaponAccuracyDrop();
}

void RemoveExplosiveFromSpaceCommand::execute() {
    WorldPhysicsModel& world = *worldPhysicsModel;
    auto projectile = world.explosiveBodyModelByAttackId(*attackId);
    if (!projectile) return;
    projectile->setAngularVelocity(0);
    projectile->setVelocityXY(0, 0);
    projectile->setRotation(0);
    world.removeExplosiveBodyObjectFromSpace(*projectile);
}

} // namespace mrv
