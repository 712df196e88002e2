/*
 * Takes the room through its rounds as the server's answers arrive. Room data fills the room once,
 * a countdown sets the delay, a start clears the world, rebuilds the props and respawns this
 * client's users, and a finish stores the results. Sub-rounds have a state of their own and clear
 * users, ragdolls and projectiles but leave the props standing. The handlers meet in the shared
 * room model, where results are written before the state turns to finished, so a reader that
 * reacts to that change finds them complete. Mission and arena rounds part ways at the room's game
 * type.
 */
#include "game/commands/game/events/RoundEventCommands.hpp"

#include "core/common/EnumError.hpp"
#include "devkit/ads/AdsModel.hpp"
#include "devkit/primitives/ByteArrayEx.hpp"
#include "devkit/social/SocialModel.hpp"
#include "game/commands/common/AdsCommands.hpp"
#include "game/commands/game/ExitWorldCommands.hpp"
#include "game/commands/game/events/MovementEventCommands.hpp"
#include "game/commands/game/initializers/WorldBuildCommands.hpp"
#include "game/commands/game/player/PlayerActionCommands.hpp"
#include "game/commands/game/player/PlayerItemCommands.hpp"
#include "game/commands/game/player/RoomRequestCommands.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/main/StatisticsCommands.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/gameItemsSpec/ItemSpecRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/profile/mission/ProfileMissionModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "game/models/world/WorldPhysicsModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {

// Zero stands for a room without a map spec, which lets callers look up a mission or build an
// event id without a null check of their own.
int roomMapId(const WorldRoomModel& room) { return room.mapSpec() ? room.mapSpec()->id() : 0; }

std::string gameTypeName(const WorldRoomModel& room) {
    return room.gameType() ? std::string(room.gameType()->name()) : std::string("UNKNOWN");
}

} // namespace

// Joins the game type's name and the map's id; a room with neither gives "UNKNOWN_0".
std::string roomEventId(const WorldRoomModel& room) {
    return gameTypeName(room) + "_" + std::to_string(roomMapId(room));
}

void HandleRoomDataResponseCommand::handleSuccessResult() {
    if (worldRoomModel->populated()) {
        log("HandleRoomDataResponseCommand", "Room data arrived for a room that is filled already; ignored");
        return;
    }
    const Json& room = JsonReader(responseData()).at("room");
    if (!room.is_object()) {
        log("HandleRoomDataResponseCommand", "Room data answer without a room");
        return;
    }
    // The request prefix and the mod are set before the room is filled, and they stay set if the
    // record then proves unreadable.
    socketRequestPrefixModel->setPrefixPart(lobbyRoomModel->id());
    worldRoomModel->setSelectedMod(appModel->selectedMod());
    try {
        worldRoomModel->setData(WorldRoomVo(room), userModel->id());
    } catch (const EnumError& e) {
        log("HandleRoomDataResponseCommand", "Unreadable room data: {}", e.what());
    }
}

void HandleGamePrepareStartCommand::execute() {
    try {
        // The frame carries milliseconds and the model keeps whole seconds. The division drops the
        // rest: 5500 becomes 5 and 999 becomes 0.
        roundModel->setNextRoundStartDelaySec(readInt() / 1000);
    } catch (const ByteBufferError& e) {
        log("HandleGamePrepareStartCommand", "Short countdown frame: {}", e.what());
    }
}

void HandleGameStartResponseCommand::execute() {
    WorldRoomModel& room = *worldRoomModel;
    WorldPhysicsModel& world = *worldPhysicsModel;
    // finishArena may have raised this flag at the end of the previous round; a new round begins
    // with it lowered.
    appModel->setReturnPlayerToLobbyOnRoundComplete(false);
    if (room.gameType() == &GameType::MISSION) {
        ProfileModel* profile = userModel->currentProfile();
        // Without a profile, or without a mission for this map's id, there is nothing to clear and
        // the start goes on.
        if (ProfileMissionModel* mission = profile ? profile->getMissionById(roomMapId(room)) : nullptr)
            mission->clearLatestRewards();
        socialModel->logEventFacebook("mission_started", Json{{"id", roomEventId(room)}});
    } else {
        socialModel->logEventFacebook("round_started", Json{{"id", roomEventId(room)}});
    }
    room.reset();
    world.resetUsers();
    world.hideRagDolls();
    world.removeExplosiveBodyObjectsFromSpace();
    // Joints are removed before the bodies they connect. The rebuild below runs the other way
    // round, bodies first, because a joint needs its bodies to exist.
    world.removeInteractiveJointObjects();
    world.removeInteractiveBodyObjects();
    if (commandMapper) {
        // The props are built anew each round from the level's records, some of which are only resolved here: a
        // level that fails them cannot be played, as one whose world cannot be built.
        try {
            commandMapper->execute<CreateInteractiveBodiesCommand>();
            commandMapper->execute<CreateJointsCommand>();
        } catch (const std::exception& e) {
            log("HandleGameStartResponseCommand",
                "The map cannot be played: its props cannot be built: {}; back to "
                "the lobby",
                e.what());
            leaveUnplayableMap(*commandMapper, *appModel, localeModel.get());
            // Leaving here keeps the round from being marked as started and the players from being
            // respawned in a map without its props.
            return;
        }
    }
    RoundModel& round = room.roundModel();
    // If a start arrives while the round still counts as started, the state passes through
    // finished first, so the new start is a real change and not the same value set again.
    if (round.currentState() == &RoundState::STARTED) round.setCurrentState(&RoundState::FINISHED);
    round.setCurrentState(&RoundState::STARTED);
    round.setNextRoundStartDelaySec(0);

    const Mod* mod = appModel->selectedMod();
    // In a single mod the work ends here: the weapon reset and the respawns below are for the
    // other mods.
    if ((mod && mod->isSingle()) || !commandMapper) return;
    // The ids are copied first because the commands run in the loop could change the player map,
    // and changing a map while walking it can invalidate the iterator. For the same reason each
    // player is looked up again by id.
    std::vector<std::int32_t> players;
    for (const auto& [id, player] : room.playerMap())
        players.push_back(id);
    for (std::int32_t id : players) {
        UserModel* local = userListModel->get(id);
        const auto player = room.getPlayerById(id);
        // Skips ids without an entry in the user list, spectators, and players no longer in the
        // room.
        if (!local || local->isSpectator() || !player) continue;
        // Set before the respawn below is run or put off, so the flag is already there when the
        // respawn happens.
        if (room.isContest()) player->setIsFirstContestRespawn(true);
        if (ProfileModel* profile = local->currentProfile()) {
            // Weapons picked up on the map do not carry over into the next round. The weapon
            // change is run only if some were removed, since only then may the weapon in hand be
            // gone, and only if the profile has a selected weapon to change to.
            const bool removed = profile->removeCollectedOnMapWeapons();
            profile->resetEquippedWeapons();
            if (removed && profile->selectedWeaponModelImmutable())
                runFeatureCommand(
                    commandMapper.get(), classKey<PlayerChangeWeaponCommand>(),
                    Json{{"userId", id}, {"weaponId", profile->selectedWeaponModelImmutable()->id()}, {"force", true}});
        }
        // While a video is showing the player is only marked; ImplementDelayedRespawnsCommand
        // takes care of the waiting players later.
        if (adsModel && adsModel->isShowingVideo())
            player->setDelayedRespawn(true);
        else
            runFeatureCommand(commandMapper.get(), classKey<PlayerRespawnCommand>(), Json{{"userId", id}});
    }
}

// The order matters: the mission or arena result and each user's finish data are stored first,
// then the state changes, then an item is granted. Saving comes last so that it includes the new
// reward tier and the item.
void HandleGameFinishResponseCommand::finish() {
    const Json& data = responseData();
    WorldRoomModel& room = *worldRoomModel;
    const MissionRewardType* grant = nullptr;
    if (room.gameType() == &GameType::MISSION)
        grant = finishMission(data);
    else
        finishArena(data);

    const Json& users = JsonReader(data).at("users");
    if (users.is_array()) {
        for (const Json& entry : users) {
            if (!entry.is_object()) continue;
            finishRecord_.setData(entry);
            // A user listed in the result who has already left the room is skipped.
            if (auto user = room.getUserById(JsonReader(entry).int32("id")))
                user->conditionModel().setGameFinishData(finishRecord_);
        }
    }
    room.roundModel().setCurrentState(&RoundState::FINISHED);
    if (grant) grantItem(*grant);
    runFeatureCommand(commandMapper.get(), classKey<SaveUserCommand>());
}

// Stores and reports the mission result, and returns the reward tier only when it beats the one
// the profile holds. With tier 2 on record, a result of 3 stars stores and returns tier 3, while 1
// star returns null. Null also comes back for a missing result, for stars outside 0 to 3, and when
// the profile has no such mission.
const MissionRewardType* HandleGameFinishResponseCommand::finishMission(const Json& data) {
    WorldRoomModel& room = *worldRoomModel;
    const Json& mission = JsonReader(data).at("mission");
    if (!mission.is_object()) {
        log("HandleGameFinishResponseCommand", "Mission round finished without a mission result; no reward");
        return nullptr;
    }
    auto result = std::make_shared<MissionCompleteVo>();
    result->setData(mission);
    room.setMissionCompleteData(result);
    const int stars = result->stars();
    // Zero stars or fewer count as failed, which shows an interstitial ad and is reported as
    // "failed".
    const bool success = stars > 0;
    if (commandMapper) {
        if (!success) commandMapper->execute<ShowAdsInterstitial>();
        commandMapper->execute<LogMissionProgressCommand>(Json{{"result", success ? "success" : "failed"}});
    }
    socialModel->logEventFacebook("mission_complete", Json{{"result_id", std::string(success ? "success" : "failed") +
                                                                             "_" + std::to_string(roomMapId(room))}});
    // Only 0 to 3 go on to the tier lookup. A result of 4 has by now been stored and reported as a
    // success, but it earns no tier.
    if (stars < 0 || stars > 3) {
        log("HandleGameFinishResponseCommand", "Mission result with {} stars has no reward tier", stars);
        return nullptr;
    }
    const MissionRewardType& tier = MissionRewardType::fromId(stars);
    ProfileModel* profile = userModel->currentProfile();
    ProfileMissionModel* profileMission = profile ? profile->getMissionById(roomMapId(room)) : nullptr;
    if (!profileMission || !MissionRewardType::newIsHigher(tier, profileMission->rewardReceived())) return nullptr;
    // The tier has to be stored before it is returned, because grantItem compares it with the
    // profile's stored tier by address.
    profileMission->setRewardReceived(tier);
    return &tier;
}

void HandleGameFinishResponseCommand::finishArena(const Json& data) {
    WorldRoomModel& room = *worldRoomModel;
    const int mainId = userModel->id();
    const auto player = room.getUserById(mainId);
    // Raises the flag when the main user has gone from level 0 to level 1; a step from 1 to 2
    // leaves it alone. HandleLevelUpResponseCommand writes the level into this record, so the
    // level-up must have been handled before the finish to count here.
    if (!appModel->returnPlayerToLobbyOnRoundComplete() && player) {
        const ConditionModel& condition = player->conditionModelImmutable();
        if (condition.prevLevel() == 0 && condition.level() == 1) appModel->setReturnPlayerToLobbyOnRoundComplete(true);
    }
    const int winner = JsonReader(data).int32("winner");
    bool won = false;
    // The meaning of "winner" depends on the game type. With one team it is a user id, so 7 means
    // user 7; otherwise, or without a game type, it is a team id.
    if (room.gameType() && room.gameType()->teamCount() == 1) {
        auto winnerUser = room.getUserById(winner);
        // A winner who is no longer in the room gives a null user, and the round is then not
        // counted as won even if the id matches.
        won = winnerUser && winner == mainId;
        room.roundModel().setWinner(winnerUser);
    } else {
        const Team* team = Team::fromId(winner);
        // The check for a team matters when nobody won: without it, a player who has no team would
        // equal the null team and be reported as a winner.
        won = player && team && player->identityModelImmutable().team() == team;
        room.roundModel().setWinnerTeam(team);
    }
    socialModel->logEventFacebook(
        "round_finished",
        Json{{"status_mapId_gameType",
              std::string(won ? "win" : "lose") + "_" + std::to_string(roomMapId(room)) + "_" + gameTypeName(room)}});
}

void HandleGameFinishResponseCommand::grantItem(const MissionRewardType& tier) {
    ProfileModel* profile = userModel->currentProfile();
    ProfileMissionModel* mission = profile ? profile->getMissionById(roomMapId(*worldRoomModel)) : nullptr;
    const MissionRewardVo* reward = mission ? mission->receivedRewardSpec() : nullptr;
    // Grants only a reward that is an item, and only while the mission's stored tier is the very
    // one finishMission returned.
    if (!reward || !reward->isItem() || &mission->rewardReceived() != &tier) return;
    // The first id that is not zero decides, in the order armor, artifact, skin. With armor 0,
    // artifact 0 and skin 5, skin 5 is added; when all three are zero the reward is taken as a
    // weapon.
    if (reward->armorId() != 0)
        profile->addArmorToInventory(reward->armorId());
    else if (reward->artifactId() != 0)
        profile->addArtifactToInventory(reward->artifactId());
    else if (reward->skinId() != 0)
        profile->addSkinToInventory(reward->skinId());
    else
        profile->addWeaponToInventory(reward->weaponId());
}

void HandleSubRoundStartResponseCommand::execute() {
    WorldRoomModel& room = *worldRoomModel;
    room.resetSubRound();
    // The number to play comes from the start number, which HandleSubRoundFinishResponseCommand
    // raises after a win.
    room.setSubRoundNumber(room.startSubRoundNumber());
    worldPhysicsModel->resetUsers();
    worldPhysicsModel->hideRagDolls();
    worldPhysicsModel->removeExplosiveBodyObjectsFromSpace();
    room.subRoundModel().setCurrentState(&RoundState::STARTED);
    room.subRoundModel().setNextRoundStartDelaySec(0);
    socialModel->logEventFacebook("sub_round_started", Json{{"id", roomEventId(room)}});
}

void HandleSubRoundFinishResponseCommand::finish() {
    WorldRoomModel& room = *worldRoomModel;
    JsonReader data(responseData());
    const Team* team = Team::fromId(data.int32("winTeam"));
    room.subRoundModel().setWinnerTeam(team);
    room.setTeamScore_1(data.int32("teamScore1"));
    room.setTeamScore_2(data.int32("teamScore2"));
    // Only a win by blue or red moves the count on. From 2, a red win makes the next sub-round
    // number 3; without a winner, number 2 is played again.
    if (team == &Team::BLUE || team == &Team::RED) room.setStartSubRoundNumber(room.startSubRoundNumber() + 1);
    room.setLastSubRound(data.boolean("lastRound"));
    // Winner, scores and the last-round mark are all in place before this change of state, for
    // anything that reads them in response to it.
    room.subRoundModel().setCurrentState(&RoundState::FINISHED);
    if (const auto player = room.getUserById(userModel->id())) {
        // As in finishArena, a sub-round without a winning team is never a win, not even for a
        // player without a team.
        const bool won = team && player->identityModelImmutable().team() == team;
        socialModel->logEventFacebook("sub_round_finished",
                                      Json{{"status_id", std::string(won ? "win" : "lose") + "_" + gameTypeName(room) +
                                                             "_" + std::to_string(roomMapId(room))}});
    }
}

void HandleLevelUpResponseCommand::execute() {
    // All five values are read before the first is used, so a short frame changes nothing. The
    // reads must keep the frame's order, in which gold comes before silver.
    std::int32_t userId = 0, level = 0, gold = 0, silver = 0, exp = 0;
    try {
        userId = readInt();
        level = readInt();
        gold = readInt();
        silver = readInt();
        exp = readInt();
    } catch (const ByteBufferError& e) {
        log("HandleLevelUpResponseCommand", "Short level-up frame: {}", e.what());
        return;
    }
    // The room record and the profile are updated separately, since a user may be in the room
    // without being in this client's user list.
    if (auto user = worldRoomModel->getUserById(userId)) {
        ConditionModel& condition = user->conditionModel();
        condition.setLevel(level, exp);
        condition.setSilver(silver, false);
        condition.setGold(gold, false);
    }
    UserModel* user = userListModel->get(userId);
    if (user && user->currentProfile()) user->currentProfile()->setLevel(level);
    // The id is published for whichever user levelled up, while the event below is logged only for
    // users in this client's list.
    factory->mapToValue(typeKey<IntKind>(), userId, "userId");
    if (user)
        socialModel->logEventFacebook("level_up",
                                      Json{{"userId_level", std::to_string(userId) + "_" + std::to_string(level)}});
}

} // namespace mrv
