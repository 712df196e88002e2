/*
 * Carries out one death from start to end. The run data described by KillUserVo is injected by
 * name into KillUserCommand, which hands the fighter's position and speed to the ragdoll, takes
 * the body out of the space, marks the user dead on both body and room record, and then updates
 * the counters and the feed. The ragdoll must copy the body before the body is reset.
 * HandleRespawnCommand later clears both death marks.
 */
#include "game/commands/game/events/KillUserCommand.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/BodyPart.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Weapon.hpp"
#include "game/enums/WeaponCategory.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

// These names must match the injection names in KillUserCommand, or a value is not found there.
void KillUserVo::describeProperties(PropertyVisitor& visitor) const {
    visitor.property("deadUserId", deadUserId);
    visitor.property("killerUserId", killerUserId);
    visitor.property("bodyPartId", bodyPartId);
    visitor.property("attackAngle", attackAngle);
    visitor.property("attackX", attackX);
    visitor.property("attackY", attackY);
    visitor.property("isCritical", isCritical);
    // Without a weapon the property is left out, and the command's optional injection supplies the
    // empty default.
    if (weapon) visitor.property("weapon", Value::ref(*weapon));
}

void KillUserCommand::execute() {
    const std::int32_t deadId = *deadUserId;
    const std::int32_t killerId = *killerUserId;
    const Weapon* fatalWeapon = weapon.get();
    // With no weapon the push is 300 * 3 = 900; otherwise the weapon's category scales the base of
    // 300.
    const double multiplier =
        fatalWeapon ? fatalWeapon->category().deathImpulseMultiplier() : DEFAULT_IMPULSE_MULTIPLIER;
    const double impulse = BASE_DEATH_IMPULSE * multiplier;
    // A kill without an attack point (a health-update death) falls without a push.
    const bool pushed = *attackX != 0 || *attackY != 0;
    const double angle = *attackAngle;
    const BodyPart* part = BodyPart::all().findById(*bodyPartId);
    if (!part) {
        log("KillUserCommand", "Unknown body part {}; the kill goes to the torso", *bodyPartId);
        part = &BodyPart::TORSO;
    }

    WorldPhysicsModel& world = *worldPhysicsModel;
    const auto body = world.userBodyObjectByUserId(deadId);
    const auto user = worldRoomModel->getUserById(deadId);
    const auto ragdoll = world.ragDollCompoundByUserId(deadId);
    // Body and room record are both required, and this test comes before any change. A missing
    // ragdoll only skips the ragdoll step.
    if (!body || !user) {
        log("KillUserCommand", "User {} has no fighter or room record to kill", deadId);
        return;
    }
    if (ragdoll) {
        // The ragdoll is turned to the fighter's facing before it is placed and pushed. A body
        // moving at 40 gives it a speed of 80.
        if (body->rotatableImmutable().isRotatedLeft() != ragdoll->directionIsLeft()) ragdoll->flipHorizontal();
        ragdoll->setPositionXY(body->positionX(), body->positionY());
        ragdoll->setVelocityXY(body->velocityX() * RAGDOLL_SPEED_FACTOR, body->velocityY() * RAGDOLL_SPEED_FACTOR);
        if (pushed) ragdoll->impulseToBodyPart(part, impulse, 0, angle);
        world.addCompoundObjectToSpace(*ragdoll);
    }
    world.removeBodyObjectFromSpace(*body);

    Dying& dying = body->dying();
    // The killer and body part are stored before kill(), so they are already in place for anything
    // that reacts to it.
    dying.setKilledBy(world.userBodyObjectByUserId(killerId));
    dying.setKilledIntoBodyPart(part);
    dying.kill();
    // This overwrites the place of death, so it has to follow the copy to the ragdoll above.
    body->resetPositionToInitial();
    dying.setIsDead(true);
    body->reloading().setIsReloading(false);
    body->moving().stopHorizontal();
    body->climbable().stopClimbing();
    // HandleHealthUpdateResponseCommand tests this mark and ignores further updates for a dead
    // user, which keeps one death from being processed twice.
    user->conditionModel().setIsDead(true);
    if (const auto player = world.playerBodyObjectByUserId(deadId)) player->playerArmed().setIsAiming(false);

    WorldRoomModel& room = *worldRoomModel;
    const std::int32_t me = userModel->id();
    if (deadId == me) {
        // The tests against zero keep both counters from going negative. A death of the local user
        // costs a life and never a bot.
        if (room.playerLives() > 0) room.decreasePlayerLives();
    } else if (room.totalBots() > 0) {
        room.decreaseTotalBots();
    }

    // Other players' kills are left out of the feed except in ELIMINATION, where each kill is
    // written.
    if (deadId == me || killerId == me || room.gameType() == &GameType::ELIMINATION) {
        const auto killer = room.getUserById(killerId);
        // A killer who left the room has no nick to show.
        feedLine_["killerNick"] = killer ? killer->identityModelImmutable().nick().value_or("") : std::string();
        feedLine_["victimNick"] = user->identityModelImmutable().nick().value_or("");
        const AttackType* type = fatalWeapon ? fatalWeapon->attackType() : nullptr;
        // A health-update death has no weapon, so the type is a JSON null; its killer and victim
        // ids are equal, so isSuicide is true.
        feedLine_["attackType"] = type ? Json(std::string(type->name())) : Json();
        feedLine_["isHeadShot"] = part == &BodyPart::HEAD;
        feedLine_["isSuicide"] = killerId == deadId;
        feedLine_["isCritical"] = *isCritical;
        mapConsoleModel->addMessage(MapConsoleMessageType::KILL, &feedLine_);
    }
}

} // namespace mrv
