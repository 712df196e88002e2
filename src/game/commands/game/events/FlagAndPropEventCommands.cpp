/*
 * Applies the server's flag and prop answers to the room and physics models. The handlers built on
 * HandleMovementCommand override readAndApplyResponse() and call the base version at the point
 * where the movement block sits in their frame, so the order of reads is the wire order. The two
 * that override execute() stand alone and catch a short frame themselves. Who carries a flag is
 * held in two places, a mark on the user's condition and the collector on the flag, and the flag
 * handlers update both.
 */
#include "game/commands/game/events/FlagAndPropEventCommands.hpp"

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/item/RoomItemModels.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

/// The flag that the user's team attacks, in a room with flags.
std::shared_ptr<RoomFlagModel> attackedFlag(WorldRoomModel& room, const RoomUserModel& user) {
    // The key is the user's own team, not the opposing one. A room without flags gives null, so
    // callers test the result before using it.
    return room.hasFlags() ? room.getFlagByTeam(user.identityModelImmutable().team()) : nullptr;
}

} // namespace

void HandleEnemyFlagPickedResponseCommand::readAndApplyResponse() {
    // The base call takes the movement block off the stream. When it returns early for a locally
    // controlled fighter, only the base part ends, so the flag is still recorded for that user.
    HandleMovementCommand::readAndApplyResponse();
    const auto user = worldRoomModel->getUserById(userId_);
    if (!user) return;
    user->conditionModel().setHasFlag(true);
    if (const auto flag = attackedFlag(*worldRoomModel, *user)) flag->setCollectedBy(user);
}

void HandleEnemyFlagDeliveredResponseCommand::readAndApplyResponse() {
    // These five integers come before the movement block, so they are read before the base call;
    // in the other order the scores would be decoded as a position.
    const std::int32_t exp = readInt();
    readInt(); // not used by the client
    const std::int32_t level = readInt();
    const std::int32_t teamScore1 = readInt();
    const std::int32_t teamScore2 = readInt();
    HandleMovementCommand::readAndApplyResponse();
    const auto user = worldRoomModel->getUserById(userId_);
    if (!user) return;
    WorldRoomModel& room = *worldRoomModel;
    // Both totals are stored before enemyFlagDelivered(), so whatever reads them from that call on
    // sees the new score.
    room.setTeamScore_1(teamScore1);
    room.setTeamScore_2(teamScore2);
    room.enemyFlagDelivered();
    ConditionModel& condition = user->conditionModel();
    // Going from level 4 to 5 with 1200 experience calls setLevel(5, 1200) and then setExp(1200);
    // an unchanged level calls setExp alone.
    if (level != condition.level()) condition.setLevel(level, exp);
    condition.setExp(exp);
    condition.setHasFlag(false);
    if (const auto flag = attackedFlag(room, *user)) flag->setCollectedBy(nullptr);
}

void HandleEnemyFlagLostResponseCommand::execute() {
    std::int32_t userId = 0;
    try {
        userId = readInt();
        // The values are dropped, but reading them makes a truncated frame throw before any state
        // changes.
        readInt();   // team
        readFloat(); // x
        readFloat(); // y
    } catch (const ByteBufferError& e) {
        log("HandleEnemyFlagLostResponseCommand", "Flag loss ends early: {}", e.what());
        return;
    }
    const auto user = worldRoomModel->getUserById(userId);
    if (!user || !worldPhysicsModel->userBodyObjectByUserId(userId)) return;
    user->conditionModel().setHasFlag(false);
    if (const auto flag = attackedFlag(*worldRoomModel, *user)) flag->setCollectedBy(nullptr);
}

void HandleRemoveInteractiveBodyModelCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    readUTF(); // the removing client took the prop out already
}

void HandleEnableOrDisableInteractiveBodyModelCommand::readAndApplyResponse() {
    HandleMovementCommand::readAndApplyResponse();
    const std::string objectId = readUTF();
    const std::string shapeId = readUTF();
    // Only the byte 1 enables; any other value disables.
    const bool enable = readByte() == 1;
    const auto prop = worldPhysicsModel->interactiveBodyObjectById(objectId);
    if (!prop) return;
    // A shape id limits the switch to that shape and leaves the prop's place in the space alone;
    // an empty id adds or removes the whole prop.
    if (!shapeId.empty())
        prop->enableShape(shapeId, enable);
    else if (enable)
        worldPhysicsModel->addInteractiveBodyObjectToSpace(prop);
    else
        worldPhysicsModel->removeInteractiveBodyObjectFromSpace(prop);
}

void HandleUpdateInteractiveObjectPhysicsCommand::execute() {
    try {
        const std::string objectId = readUTF();
        const double x = readFloat();
        const double y = readFloat();
        const double vx = readFloat();
        const double vy = readFloat();
        const double angular = readFloat();
        const bool permanentLinear = readByte() == 1;
        const bool permanentAngular = readByte() == 1;
        // The prop is looked up after the last read, so a frame that ends early leaves its motion
        // untouched.
        const auto prop = worldPhysicsModel->interactiveBodyObjectById(objectId);
        if (!prop) return;
        prop->setPositionXY(x, y);
        prop->setVelocityXY(vx, vy, permanentLinear);
        prop->setAngularVelocity(angular, permanentAngular);
    } catch (const ByteBufferError& e) {
        log("HandleUpdateInteractiveObjectPhysicsCommand", "Prop motion ends early: {}", e.what());
    }
}

} // namespace mrv
