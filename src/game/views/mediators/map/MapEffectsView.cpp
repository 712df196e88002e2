/*
 * Answers combat messages with effect items borrowed from the UI factory's pools and places them
 * in the shared containers of the world. Every borrowed item is noted once in the list of its
 * kind. World updates step the smoke trails, blood sprays and projectile views from those lists,
 * while tracers, muzzle flashes and explosions are only started here. clear() walks the same lists
 * to detach or reset the items and then forgets them.
 */
#include "game/views/mediators/map/MapEffectsView.hpp"

#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/AttackType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/explosive/ExplosiveComponents.hpp"
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/CombatComponents.hpp"
#include "game/models/world/body/user/component/LifeComponents.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"
#include "game/views/mediators/world/WorldViewMessage.hpp"
#include "game/views/world/effects/ClipEffects.hpp"
#include "game/views/world/effects/ParticleEffects.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

namespace {

// Pools hand out the same items in turn, so one pointer can be taken many times in a round. A
// duplicate entry would be stepped twice per world update. With a pool of 3 idle sprays, the
// fourth hit gets the first spray back and the list stays at 3 entries.
template <typename T>
void appendOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

} // namespace

MapEffectsView::MapEffectsView() = default;
MapEffectsView::~MapEffectsView() = default;

void MapEffectsView::init() {
    AbstractMapView::init();
    addMessageListener(AttackingMessage::ATTACK, this, &MapEffectsView::onAttack);
    addMessageListener(ExplosiveMessage::EXPLODE, this, &MapEffectsView::onExplosiveExplode);
    addMessageListener(InteractiveExplosiveMessage::EXPLODE, this, &MapEffectsView::onPropExplode);
    addMessageListener(WorldViewMessage::UPDATE_WORLD, this, &MapEffectsView::onUpdateWorld);
    addMessageListener(SufferingMessage::DAMAGED, this, &MapEffectsView::onDamaged);
    addMessageListener(WorldPhysicsModelMessage::PLAYER_REMOVED, this, &MapEffectsView::onFighterRemoved);
    addMessageListener(WorldPhysicsModelMessage::USER_REMOVED, this, &MapEffectsView::onFighterRemoved);
}

// Takes a spray and marks it with a user id, by which onFighterRemoved finds it later. Returns
// null when the pool has none to give. The caller still has to set the position and start it; the
// raw pointer stays good because the pool owns the item.
ImpactBloodEffectUI* MapEffectsView::bloodFor(std::int32_t userId) {
    auto spray = takeFromPool<ImpactBloodEffectUI>();
    if (!spray) return nullptr;
    spray->setContainer(*effectsContainer);
    spray->setUserId(userId);
    appendOnce(bulletImpactBloodUIList_, spray.get());
    return spray.get();
}

// The sender of the message is the source of all data. The cast gives null for a missing sender or
// one of another type, and then nothing is drawn.
void MapEffectsView::onDamaged(IMessage& message) {
    const auto* suffering = dynamic_cast<const Suffering*>(message.target());
    const UserBodyModel* victim = suffering ? suffering->userObjectImmutable() : nullptr;
    if (!victim) return;
    // A health update carries no hit point: nothing to spray from.
    const double x = suffering->attackX(), y = suffering->attackY();
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // Without an attacker the spray flies to the right.
    const UserBodyModel* attacker = suffering->sufferedBy();
    const bool left = attacker && attacker->rotatableImmutable().isRotatedLeft();
    if (ImpactBloodEffectUI* spray = bloodFor(victim->userId())) spray->setPosition(x, y, left).play();
}

// Serves the removal of the player and of other users alike. The sprays are reset but stay listed,
// so they can be taken again and are still stepped. Sprays from ragdoll hits carry the shooter's
// id, so they end with the shooter, not with the ragdoll.
void MapEffectsView::onFighterRemoved() {
    const auto body = worldPhysicsModel->latestUserRemoved();
    if (!body) return;
    for (ImpactBloodEffectUI* spray : bulletImpactBloodUIList_)
        if (spray->userId() == body->userId()) spray->reset();
}

// The bundle is an optional injection and may be null. Of the pools only the tracers' is asked;
// the other kinds rely on takeFromPool returning null when theirs has nothing.
bool MapEffectsView::hasClips() const {
    if (interObjectsSkinsBundle && uiFactory->hasPoolForType(classKey<BulletUI>()) &&
        uiFactory->getPoolInstanceCount(classKey<BulletUI>()) > 0)
        return true;
    log("MapEffectsView", "No effect clips to draw with");
    return false;
}

void MapEffectsView::onContextViewContainerShown() {
    if (!hasClips()) return;
    // Views are bound to the projectile bodies up front, when the layer appears, not when a shot
    // is fired. If there are 10 bodies and the pool gives out 6 views, the loop ends there and the
    // other 4 bodies get neither view nor trail.
    for (const auto& body : worldPhysicsModel->explosiveBodyObjectListImmutable()) {
        auto view = takeFromPool<ExplosiveUI>();
        if (!view) break;
        // A projectile view makes its clip on its first use and keeps it.
        if (!view->skin()) view->setSkin(interObjectsSkinsBundle->getNewClip("explosive"));
        view->setBodyModel(body.get());
        // Index 0 puts the projectile beneath everything already in the container.
        mapObjectsContainer->addChildAt(view->skin()->canvasPtr(), 0);
        appendOnce(explosiveUIList_, view.get());
        // A missing trail does not end the loop: the projectile is then drawn without smoke.
        if (auto trail = takeFromPool<ExplosionSmokeEffectUI>()) {
            trail->setContainer(*effectsContainer);
            trail->setModel(body.get());
            appendOnce(smokeEffectUIList_, trail.get());
        }
    }
}

void MapEffectsView::onAttack(IMessage& message) {
    const auto* attacking = dynamic_cast<const Attacking*>(message.target());
    const UserBodyModel* attacker = attacking ? attacking->userObjectImmutable() : nullptr;
    if (!attacker || !hasClips()) return;
    const auto& xs = attacking->attackPointsX();
    const auto& ys = attacking->attackPointsY();
    const auto& angles = attacking->attackPointsAngle();
    // The shortest list sets the count, so every index below is in range: sizes 5, 5 and 4 give 4
    // bullets, and one empty list gives none.
    const std::size_t n = std::min({xs.size(), ys.size(), angles.size()});
    // The room model is optional. Without it, or without a record of the attacker, the shot is
    // drawn as a normal one.
    const RoomUserModel* record = worldRoomModel ? worldRoomModel->getUserByIdImmutable(attacker->userId()) : nullptr;
    const bool critical = record && record->conditionModelImmutable().activeItemType() == &MapItemType::POWER_UP_DAMAGE;
    const Armed& aiming = attacker->armedImmutable();
    const auto& ragdollHits = attacking->attackPointsRagDollHit();
    for (std::size_t i = 0; i < n; ++i) {
        // This list may be shorter than n; a bullet beyond its end counts as no ragdoll hit.
        if (i < ragdollHits.size() && ragdollHits[i]) {
            if (ImpactBloodEffectUI* spray = bloodFor(attacker->userId()))
                spray->setPosition(xs[i], ys[i], attacker->rotatableImmutable().isRotatedLeft()).play();
        }
        auto tracer = takeFromPool<BulletUI>();
        // Without a tracer the rest of the shot is dropped, and if this happens at the first
        // bullet there is no muzzle flash either.
        if (!tracer) break;
        tracer->setInitX(aiming.rayOriginX()).setInitY(aiming.rayOriginY()).setHitX(xs[i]).setHitY(ys[i]);
        tracer->setAngle(angles[i]).setCritical(critical);
        // A tracer still attached from an earlier shot is already in place and listed, so only its
        // values change.
        if (!tracer->skinMovie().canvas().parent()) {
            effectsContainer->addChild(tracer->skinMovie().canvasPtr());
            appendOnce(bulletUIList_, tracer.get());
        }
        tracer->animate();
        // One flash serves the whole shot: 8 bullets make 8 tracers but a single flash, at the ray
        // origin and turned to the first bullet's angle.
        if (i == 0) {
            auto flash = takeFromPool<MuzzleClipEffect>();
            if (!flash) continue;
            appendOnce(muzzleEffectUIList_, flash.get());
            flash->setPosition(aiming.rayOriginX(), aiming.rayOriginY());
            flash->setAngle(angles[0]);
            flash->show();
            if (!flash->canvas().parent()) effectsContainer->addChild(flash->canvas().shared_from_this());
        }
    }
}

// An explosive without an attack type draws nothing, while one whose type merely names no effect
// still gets an explosion.
void MapEffectsView::onExplosiveExplode(IMessage& message) {
    const auto* explosive = dynamic_cast<const Explosive*>(message.target());
    if (!explosive || !explosive->attackType()) return;
    explosionAt(explosive->controllableObjectImmutable(), explosive->attackType()->explosionEffectName().value_or(""));
}

void MapEffectsView::onPropExplode(IMessage& message) {
    const auto* explosive = dynamic_cast<const InteractiveExplosive*>(message.target());
    if (explosive) explosionAt(explosive->controllableObjectImmutable(), {});
}

// The position is read once, so the explosion stays where it began even if the body moves or goes
// away.
void MapEffectsView::explosionAt(const BodyModel* body, const std::string& variant) {
    if (!body) return;
    auto explosion = takeFromPool<ExplosionClipEffectUI>();
    if (!explosion) return;
    appendOnce(explosionEffectUIList_, explosion.get());
    explosion->setPosition(body->positionX(), body->positionY());
    explosion->play(variant);
    if (!explosion->canvas().parent()) effectsContainer->addChild(explosion->canvas().shared_from_this());
}

void MapEffectsView::onUpdateWorld() {
    // Effects step by one nominal frame, whatever the measured time.
    const double step = 1.0 / 40;
    // One loop serves three lists of different lengths. With 2 trails, 5 sprays and 3 projectiles,
    // n is 5 and from index 3 on only sprays are stepped, each by 0.025.
    const std::size_t n =
        std::max({smokeEffectUIList_.size(), bulletImpactBloodUIList_.size(), explosiveUIList_.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (i < smokeEffectUIList_.size()) smokeEffectUIList_[i]->update(step);
        if (i < bulletImpactBloodUIList_.size()) bulletImpactBloodUIList_[i]->update(step);
        if (i < explosiveUIList_.size()) explosiveUIList_[i]->update(step);
    }
}

// Items are detached or reset but never disposed, because the pools lend them out again. The lists
// are emptied only after the loops that need them, and a second call finds them empty.
void MapEffectsView::clear() {
    for (MuzzleClipEffect* flash : muzzleEffectUIList_)
        flash->canvas().removeFromParent();
    for (ExplosionClipEffectUI* explosion : explosionEffectUIList_)
        explosion->canvas().removeFromParent();
    for (ExplosiveUI* view : explosiveUIList_)
        if (view->skin()) view->skin()->canvas().removeFromParent();
    for (BulletUI* tracer : bulletUIList_)
        tracer->skinMovie().canvas().removeFromParent();
    for (ExplosionSmokeEffectUI* trail : smokeEffectUIList_)
        trail->reset();
    for (ImpactBloodEffectUI* spray : bulletImpactBloodUIList_)
        spray->reset();
    smokeEffectUIList_.clear();
    bulletImpactBloodUIList_.clear();
    bulletUIList_.clear();
    muzzleEffectUIList_.clear();
    explosionEffectUIList_.clear();
    explosiveUIList_.clear();
    AbstractMapView::clear();
}

} // namespace mrv
