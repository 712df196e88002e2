/*
 * Works out who is touched by an explosion in three separate passes, which keep no state between
 * calls. Fighters are only recorded, in a result list that grows and is not cleared here. Ragdolls
 * and props are pushed at once, with a strength that falls in a straight line to nothing at the
 * edge of reach. The prop pass also attacks each prop before pushing it, so it can change the
 * world while it runs.
 */
#include "game/models/world/body/explosive/ExplosionHelper.hpp"

#include "core/factory/AppFactory.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"

#include <cmath>

namespace mrv {

void ExplosionHelper::populateRequestList(const std::map<std::int32_t, std::shared_ptr<UserBodyModel>>& bodyList,
                                          const std::map<int, std::shared_ptr<const RoomUserModel>>& roomModelList,
                                          const BodyModel& explosiveModel, const AppFactory& hitVoFactory,
                                          ExplosionHitVoList& result) {
    const double cx = explosiveModel.worldCenterOfMassX();
    const double cy = explosiveModel.worldCenterOfMassY();
    for (const auto& [userId, body] : bodyList) {
        if (!body || body->isDead()) continue;
        // Reach is a square around the centre of mass, not a circle: a fighter 130 away on both
        // axes is listed, though about 184 away in a straight line. Written as a negated "less
        // than", the test also drops a not-a-number distance.
        if (!(std::abs(body->worldCenterOfMassX() - cx) < USER_REACH)) continue;
        if (!(std::abs(body->worldCenterOfMassY() - cy) < USER_REACH)) continue;
        if (body->dyingImmutable().recentlyRespawned()) {
            const auto room = roomModelList.find(userId);
            const bool powerUp = room != roomModelList.end() && room->second &&
                                 room->second->conditionModelImmutable().hasActivePowerUpItem();
            if (!powerUp) continue;
        }
        // Measured between positions, unlike the reach test above, so the recorded value can
        // exceed USER_REACH.
        const double distance =
            std::hypot(body->positionX() - explosiveModel.positionX(), body->positionY() - explosiveModel.positionY());
        std::shared_ptr<ExplosionHitVo> hit = hitVoFactory.get<ExplosionHitVo>();
        hit->hitUserId = body->userId();
        hit->distance = distance;
        result.push_back(std::move(hit));
    }
}

void ExplosionHelper::applyImpulseToRagDolls(double explosionPointX, double explosionPointY,
                                             const std::map<std::int32_t, std::shared_ptr<RagdollCompound>>& ragDollMap,
                                             Vector2& impulseVector) {
    for (const auto& [userId, ragdoll] : ragDollMap) {
        BodyModel* torso = ragdoll ? ragdoll->torso() : nullptr;
        if (!torso) continue;
        const double dx = torso->positionX() - explosionPointX;
        const double dy = torso->positionY() - explosionPointY;
        const double d = std::hypot(dx, dy);
        if (!(d < IMPULSE_REACH)) continue;
        // At dx 15 and dy 20, d is 25 and the power 40 * 75 = 3000; just inside the edge it is
        // close to 0. A torso exactly on the point gets the full 4000, along the x axis, since
        // atan2(0, 0) is 0.
        const double power = IMPULSE_FACTOR * (IMPULSE_REACH - d);
        // The caller's vector is reused for each ragdoll, so y is zeroed to wipe the previous push
        // before the new length is turned to its angle.
        impulseVector.setX(power).setY(0).setAngle(std::atan2(dy, dx));
        ragdoll->impulseToTorso(impulseVector.x(), impulseVector.y(), impulseVector.angle());
    }
}

void ExplosionHelper::applyImpulseToInteractiveObjects(
    double explosionPointX, double explosionPointY,
    const std::vector<std::shared_ptr<InteractiveBodyModel>>& interactiveBodyObjectList, std::int32_t userId,
    const std::string& objectId) {
    // The attack may run level commands that change the list: walk by index over what was there.
    const std::size_t count = interactiveBodyObjectList.size();
    // The count taken at the start keeps out props added by an attack; the second test guards
    // against a list that has shrunk.
    for (std::size_t i = 0; i < count && i < interactiveBodyObjectList.size(); ++i) {
        // The pointer is copied, not referenced, so the prop outlives its own removal from the
        // list during the attack.
        const std::shared_ptr<InteractiveBodyModel> prop = interactiveBodyObjectList[i];
        if (!prop || prop->isDisposed() || !prop->isInSpace() || prop->id() == objectId) continue;
        const double dx = prop->positionX() - explosionPointX;
        const double dy = prop->positionY() - explosionPointY;
        const double d = std::hypot(dx, dy);
        if (!(d < IMPULSE_REACH)) continue;
        prop->attack(userId);
        // The attack may have disposed of the prop or taken it out of the space, so both are
        // tested again before the push. The push itself uses the offset measured before the
        // attack.
        if (prop->isDisposed() || !prop->isInSpace()) continue;
        prop->setImpulse(dx, dy, std::atan2(dy, dx), IMPULSE_FACTOR * (IMPULSE_REACH - d));
    }
}

} // namespace mrv
