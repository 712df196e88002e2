/*
 * Sets up the single room, describes it, assigns teams and clears it again, all through the JSON
 * steps of the base: read, write, pass. Both ways of making a room run one shared writeResponse(),
 * and the subclasses supply only the map, game type and limits. That step fills the server's room
 * model first and then answers with the model's own JSON. Later requests work on the same model,
 * where a null mapSpec() means that there is no room. Quit does its clearing in the pass step,
 * before its answer leaves.
 */
#include "game/server/commands/RoomHandlers.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/Team.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/map/MapRecords.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/item/RoomItemRecords.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundLimits.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/server/commands/UserHandlers.hpp"
#include "platform/runtime/Random.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// Career and single modes have item lists of their own; every other mode uses the arena list. The
// reference points into `spec`, so the caller must keep the spec alive while walking it.
const ItemSpecMap& itemsFor(const MapSpecVo& spec, const Mod& mod) {
    if (&mod == &Mod::CAREER) return spec.mapItemsSlayerMap();
    if (&mod == &Mod::SINGLE) return spec.mapItemsSingleMap();
    return spec.mapItemsArenaMap();
}

// A limit the client leaves out becomes 2147483647, the same value as NO_LIMIT.
int limitOr(const Json& request, std::string_view key) { return JsonReader(request).int32(key, 2147483647); }

} // namespace

// --- Join-or-create and create -----------------------------------------------------------------------------------

void AbstractHandleJoinOrCreateRequestCommand::writeResponse() {
    // Asked for once and kept, because the join-or-create version draws at random and a second
    // call could name another map.
    const int id = mapId();
    // Without a mode from login, the map is looked up as an ARENA_SP one.
    const Mod* mod = roomModel->selectedMod() ? roomModel->selectedMod() : &Mod::ARENA_SP;
    std::shared_ptr<MapSpecVo> spec = gameItemsSpecModel->getMapSpecById(id, *mod);
    if (!spec) {
        // Maps of the offline modes only (the tutorial) are found whatever mode the client logged in with.
        mod = &Mod::SINGLE;
        spec = gameItemsSpecModel->getMapSpecById(id, *mod);
    }
    // Thrown before the room is touched, so a refused request leaves the room model as it was.
    if (!spec) throw std::runtime_error("Unknown map id: " + std::to_string(id));

    WorldRoomModel& room = *roomModel;
    // The mode that found the map is stored, not always the one from login: a map found by the
    // fallback makes this a SINGLE room, which team selection later depends on.
    room.setSelectedMod(mod);
    room.setMapId(id);
    room.setGameType(&gameType());
    room.setName(std::string(ROOM_NAME));
    room.setId(ROOM_ID);
    room.setMaxUserCount(maxUserCount(*spec));
    room.setMaxBotCount(limitOr(requestJson, "maxBotCount"));
    room.roundModel().setTimeLimit(timeLimit());
    room.roundModel().setScoreLimit(scoreLimit());

    std::vector<std::shared_ptr<const RoomItemVo>> items;
    // Each point gets one type, drawn anew for every room: a spec with three types uses index 0, 1
    // or 2. A point with no types still gets its item, with a null type, which the pick-up handler
    // ignores.
    for (const auto& [pointId, itemSpec] : itemsFor(*spec, *mod)) {
        const auto& types = itemSpec->types();
        RoomItemVoBuilder item;
        item.pointId = itemSpec->pointId();
        item.type =
            types.empty() ? nullptr : types[static_cast<std::size_t>(random->nextInt(std::int64_t(types.size())))];
        items.push_back(item.build());
    }
    room.createRoomItems(items);
    std::vector<std::shared_ptr<const RoomInteractiveObjectVo>> objects;
    for (const auto& [pointId, objectSpec] : spec->interactiveObjectMap()) {
        RoomInteractiveObjectVoBuilder object;
        object.pointId = objectSpec->pointId();
        objects.push_back(object.build());
    }
    room.createRoomInteractiveObjects(objects);

    // Runs before the room's JSON is taken, so that the answer shows the room with the player in
    // it. A spectator gets no room user.
    if (!JsonReader(requestJson).boolean("spectate"))
        commandMapper->execute<CreateRoomUserCommand>(Json{{"userId", UserIDModel::PLAYER_USER_ID}});

    AbstractHandleJSONRequestCommand::writeResponse();
    // Added after the base call, which builds the "data" object this writes into.
    responseJson["data"]["room"] = roomModel->json();
}

// One handler serves several actions, so the answer repeats the action of the request in hand.
const SocketAction& HandleJoinOrCreateRequestCommand::getAction() const { return requestModel->action(); }

// Picks one id of the client's list at random; a list of one, such as [7], always gives 7. A
// missing, empty or non-numeric choice ends in a refusal.
int HandleJoinOrCreateRequestCommand::mapId() {
    const Json& list = JsonReader(requestJson).at("mapIdList");
    if (!list.is_array() || list.empty()) throw std::runtime_error("Empty \"mapIdList\"");
    const Json& pick = list[static_cast<std::size_t>(random->nextInt(std::int64_t(list.size())))];
    if (!pick.is_number()) throw std::runtime_error("Bad map id in \"mapIdList\"");
    return pick.get<int>();
}

// Actions not named here fall through to deathmatch, so a new game type needs its own line, or it
// also gets deathmatch's limits below.
const GameType& HandleJoinOrCreateRequestCommand::gameType() const {
    const SocketAction& a = requestModel->action();
    if (&a == &SocketAction::JOIN_OR_CREATE_TDM) return GameType::TEAM_DEATHMATCH;
    if (&a == &SocketAction::JOIN_OR_CREATE_ELM) return GameType::ELIMINATION;
    if (&a == &SocketAction::JOIN_OR_CREATE_CTF) return GameType::CAPTURE_THE_FLAG;
    return GameType::DEATHMATCH;
}

// Time and score limits complement each other: deathmatch has a time limit and a score limit of 0,
// the other types a score limit and a time of 0.
int HandleJoinOrCreateRequestCommand::timeLimit() const {
    return &gameType() == &GameType::DEATHMATCH ? RoundLimits::DEATHMATCH_TIME_SEC : 0;
}

int HandleJoinOrCreateRequestCommand::scoreLimit() const {
    const GameType& t = gameType();
    if (&t == &GameType::DEATHMATCH) return 0;
    return &t == &GameType::TEAM_DEATHMATCH ? RoundLimits::TEAM_DEATHMATCH_SCORE : RoundLimits::OTHER_SCORE;
}

// All types but deathmatch, elimination and capture the flag included, take the map's team
// deathmatch capacity.
int HandleJoinOrCreateRequestCommand::maxUserCount(const MapSpecVo& spec) const {
    return &gameType() == &GameType::DEATHMATCH ? spec.maxUsersDM() : spec.maxUsersTDM();
}

const SocketAction& HandleCreateRequestCommand::getAction() const { return requestModel->action(); }

int HandleCreateRequestCommand::mapId() { return JsonReader(requestJson).int32("mapId"); }

const GameType& HandleCreateRequestCommand::gameType() const {
    const SocketAction& a = requestModel->action();
    if (&a == &SocketAction::CREATE_TDM) return GameType::TEAM_DEATHMATCH;
    if (&a == &SocketAction::CREATE_MISSION) return GameType::MISSION;
    return GameType::DEATHMATCH;
}

// Created rooms take both limits straight from the request; limitOr() fills in only the user count
// below and the bot count.
int HandleCreateRequestCommand::timeLimit() const { return JsonReader(requestJson).int32("timeLimit"); }
int HandleCreateRequestCommand::scoreLimit() const { return JsonReader(requestJson).int32("scoreLimit"); }
// The map's own capacity is not consulted: the client's number counts, or 2147483647 without one.
int HandleCreateRequestCommand::maxUserCount(const MapSpecVo&) const { return limitOr(requestJson, "maxUserCount"); }

// --- Join, room data, teams, quit ----------------------------------------------------------------------------------

const SocketAction& HandleJoinRoomRequestCommand::getAction() const { return requestModel->action(); }

// Only echoes the room id. The answer is built whole instead of through the base, so it has no
// "result", and the room model is not changed.
void HandleJoinRoomRequestCommand::writeResponse() {
    responseJson =
        Json{{"actionId", getAction().id()}, {"data", Json{{"roomId", JsonReader(requestJson).int32("roomId")}}}};
}

const SocketAction& HandleRoomDataRequestCommand::getAction() const { return SocketAction::ROOM_DATA; }

void HandleRoomDataRequestCommand::writeResponse() {
    // Queued before a quit or a disconnect: nobody waits for it any more.
    if (!roomModel->mapSpec()) return;
    AbstractHandleJSONRequestCommand::writeResponse();
    responseJson["data"]["room"] = roomModel->json();
}

const SocketAction& HandleSelectTeamRequestCommand::getAction() const { return SocketAction::SELECT_TEAM; }

void HandleSelectTeamRequestCommand::writeResponse() {
    const int playerId = JsonReader(requestJson).int32("playerId");
    std::shared_ptr<RoomUserModel> user = roomModel->getUserById(playerId);
    // An id that is not in the room gets no team, and no team answer is written for it.
    if (!user) return;
    user->identityModel().setTeam(&Team::NOT_SPECIFIED);
    // This stays the answer for game types outside the two cases below, such as deathmatch in an
    // arena mode.
    const Team* team = &Team::NOT_SPECIFIED;
    if (roomModel->selectedMod() == &Mod::SINGLE)
        team = playerId == UserIDModel::PLAYER_USER_ID ? &Team::BLUE : &Team::RED;
    else if (roomModel->gameType() == &GameType::TEAM_DEATHMATCH)
        // Every user joins before asking: the player alone gets BLUE, the second user RED, and so on.
        team = roomModel->userCount() % 2 == 0 ? &Team::RED : &Team::BLUE;
    user->identityModel().setTeam(team);
    AbstractHandleJSONRequestCommand::writeResponse();
    responseJson["data"]["userId"] = playerId;
    responseJson["data"]["team"] = team->id();
}

const SocketAction& HandleQuitRequestCommand::getAction() const { return SocketAction::QUIT; }

// The answer goes last because the client's handlers run inside that call. They find the room
// already empty, and a room they set up from there is not wiped by the clearing.
void HandleQuitRequestCommand::passResponseBytes() {
    // Without a personal-data request first there is no account to give its weapons back to.
    if (currentUser) {
        if (ProfileModel* profile = currentUser->currentProfile()) profile->restoreUnequippedOnMapWeapons();
        // The player's account outlives the room; the other users go with it.
        userListModel->clearAllExcept(currentUser->id());
    } else {
        userListModel->clear();
    }
    roomModel->clear();
    userIdModel->reset();
    AbstractHandleJSONRequestCommand::passResponseBytes();
}

} // namespace mrv
