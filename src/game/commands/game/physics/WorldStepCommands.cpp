#include "game/commands/game/physics/WorldStepCommands.hpp"

#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "platform/runtime/Clock.hpp"

namespace mrv {

void UpdateWorldCommand::execute() {
    const std::int64_t now = clock->sinceStartMs();
    const double step = lastUpdateTimeMs_ ? static_cast<double>(now - *lastUpdateTimeMs_) / 1000.0 : FIRST_STEP_SEC;
    lastUpdateTimeMs_ = now;
    worldPhysicsModel->interact(step);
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
