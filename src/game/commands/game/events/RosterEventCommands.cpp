/*
 * Applies the server's answers about who is in the room to the room record, the physics world and
 * the user list. A join builds a room user from the answer's record, adds it to the room and then
 * has its body built; a leave takes away projectiles, body and ragdoll before the room user. The
 * bot variants reuse both paths and change the bot count through a hook at the end. A bot this
 * client asked for enters the user list through its own answer, and the join consults that list to
 * choose between a player and a plain user. Frames without the fields they need are logged and
 * dropped before anything changes.
 */
#include "game/commands/game/events/RosterEventCommands.hpp"

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/commands/game/initializers/WorldBuildCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Team.hpp"
#include "game/models/eventFeed/MapConsoleModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/TransformModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/user/UserRecords.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "game/models/world/body/explosive/ExplosiveBodyModel.hpp"
#include "game/models/world/body/player/PlayerBodyModel.hpp"
#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/compound/ragdoll/RagdollCompound.hpp"
#include "game/utils/PopulateUserUtils.hpp"
#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

void HandleOtherUserJoinedCommand::handleUnknownResult() {
    const Json& record = JsonReader(responseData()).at("user");
    if (!record.is_object() || !JsonReader(record).at("id").is_number()) {
        log("HandleOtherUserJoinedCommand", "Join frame without a user");
        return;
    }
    const std::int32_t id = JsonReader(record).int32("id");
    WorldRoomModel& room = *worldRoomModel;
    if (room.getUserById(id)) {
        log("HandleOtherUserJoinedCommand", "User {} joined twice; the second join is ignored", id);
        return;
    }
    // Reading the record can throw. Nothing has been added to the room by then, so an unreadable
    // user leaves no trace and never reaches the body command or joined().
    std::shared_ptr<RoomUserModel> user;
    try {
        user = std::make_shared<RoomUserModel>(std::make_shared<const RoomUserVo>(record));
        modelFactory->injectDependencies(*user);
        user->init();
    } catch (const std::exception& e) {
        log("HandleOtherUserJoinedCommand", "Unreadable user {}: {}", id, e.what());
        return;
    }
    // The user starts at the origin, at rest and with direction 1. These values are set before the
    // body command below runs, so the body is not built from an undefined transform.
    TransformModel& transform = user->transformModel();
    transform.setX(0).setY(0).setArmRotation(0).setDirection(1).setVx(0).setVy(0);
    transform.setIsClimbing(false).setIsCrouching(false);
    if (room.selectedMod() && room.selectedMod()->isArena()) user->randomizeSkin();
    // The user list decides the kind. A bot this client asked for counts as a player only if
    // HandleCreateBotResponseCommand has listed it before this join arrives; otherwise it is added
    // as a plain user.
    if (userListModel->contains(id))
        room.addPlayer(user);
    else
        room.addUser(user);
    // The command receives nothing but the id, so the room user has to be in the room first, where
    // that id can find it.
    if (commandMapper) commandMapper->execute<CreateUserBodyModelCommand>(Json{{"userId", id}});
    feedLine_["nick"] = user->identityModelImmutable().nick().value_or("");
    mapConsoleModel->addMessage(MapConsoleMessageType::USER_JOINED, &feedLine_);
    joined();
}

// Reached only at the end of a completed join, so a repeated or unreadable bot join does not raise
// the count.
void HandleBotJoinedCommand::joined() { worldRoomModel->increaseBotCount(); }

void HandleOtherUserLeftCommand::execute() {
    std::int32_t userId = 0;
    try {
        userId = readInt();
    } catch (const ByteBufferError& e) {
        log("HandleOtherUserLeftCommand", "Leave frame ends early: {}", e.what());
        return;
    }
    WorldPhysicsModel& world = *worldPhysicsModel;
    // A copy: resetting a projectile must not disturb the world's reused list.
    const auto projectiles = world.explosiveBodyModelByAttackerIdList(userId);
    // Projectiles are found by the attacker's id and not through the body, so they go even when
    // the user has no body.
    for (const auto& projectile : projectiles) {
        projectile->resetPositionToInitial();
        world.removeExplosiveBodyObjectFromSpace(*projectile);
    }
    if (const auto body = world.userBodyObjectByUserId(userId)) {
        // A fighter this client drives is found by both lookups. The player lookup therefore
        // decides which removal is used, and the plain one is left for remote fighters.
        if (const auto player = world.playerBodyObjectByUserId(userId))
            world.removePlayerBodyObject(player);
        else
            world.removeUserBodyObject(body);
        if (const auto ragdoll = world.ragDollCompoundByUserId(userId)) {
            ragdoll->hide();
            world.removeRagDollCompoundObject(ragdoll);
        }
        WorldRoomModel& room = *worldRoomModel;
        if (const auto user = room.getUserById(userId)) {
            // The nick is read while the user is still in the room; a user without one is
            // announced with an empty nick.
            feedLine_["nick"] = user->identityModelImmutable().nick().value_or("");
            mapConsoleModel->addMessage(MapConsoleMessageType::USER_LEFT, &feedLine_);
            if (room.getPlayerById(userId))
                room.removePlayer(*user);
            else
                room.removeUser(*user);
        }
    }
    left();
}

void HandleBotLeftCommand::left() { worldRoomModel->decreaseBotCount(); }

void HandleChatCommand::handleUnknownResult() {
    const Json& chat = JsonReader(responseData()).at("chatMessage");
    // When the chat is not an object, the sender takes that same value, so the one is_object test
    // below rejects both cases and guards the reads behind it.
    const Json& sender = chat.is_object() ? JsonReader(chat).at("user") : chat;
    if (!sender.is_object() || !JsonReader(sender).at("id").is_number() ||
        !JsonReader(chat).at("message").is_string()) {
        log("HandleChatCommand", "Chat frame without a sender or a message");
        return;
    }
    if (const auto body = worldPhysicsModel->userBodyObjectByUserId(JsonReader(sender).int32("id")))
        body->chatting().chat(JsonReader(chat).str("message"));
}

void HandleCreateBotResponseCommand::handleSuccessResult() {
    // A copy, because the missing catalogue items are written into it before the user is built
    // from it.
    Json user = JsonReader(responseData()).at("user");
    if (!user.is_object() || !JsonReader(user).at("id").is_number()) {
        log("HandleCreateBotResponseCommand", "Bot answer without a user");
        return;
    }
    if (user.contains("currentProfile") && user["currentProfile"].is_object())
        PopulateUserUtils::populateWithMissingItems(&user["currentProfile"], *gameItemsSpecModel, true);
    try {
        // A fresh model: the factory's mapped user model is the account's own.
        auto bot = std::make_shared<UserModel>();
        modelFactory->injectDependencies(*bot);
        bot->init();
        bot->setData(UserVo(user));
        // Adding comes last, so a record that throws on the way leaves the user list as it was.
        userListModel->add(bot);
    } catch (const std::exception& e) {
        log("HandleCreateBotResponseCommand", "Unreadable bot user: {}", e.what());
    }
}

void HandleSelectTeamResponseCommand::handleSuccessResult() {
    JsonReader data(responseData());
    // A missing team, one that is not a number and an id that matches no team all end as null, so
    // the single check below covers them.
    const Team* team = data.at("team").is_number() ? Team::fromId(data.int32("team")) : nullptr;
    if (!data.at("userId").is_number() || !team) {
        log("HandleSelectTeamResponseCommand", "Team answer without a user or a team: {}", responseData().dump());
        return;
    }
    const std::int32_t userId = data.int32("userId");
    // Room user and body are updated independently: either may be absent without holding back the
    // other.
    if (auto user = worldRoomModel->getUserById(userId)) user->identityModel().setTeam(team);
    if (auto body = worldPhysicsModel->userBodyObjectByUserId(userId)) body->setTeam(team);
    // Published after both updates, so whatever reads the id next finds the team already in place.
    factory->mapToValue(typeKey<IntKind>(), userId, "userId");
}

} // namespace mrv
