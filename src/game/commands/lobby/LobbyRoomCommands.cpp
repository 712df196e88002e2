/*
 * Turns the lobby's selections into join and create requests, and stores the room the server
 * answers with as the selected room. Room creation passes through createRoom, which picks the
 * socket action, renews the request prefix and sends the record; mission and debug rooms reach it
 * through runCreateRoom, contests call it directly. The answer handlers write only to the selected
 * room model. Opening the map is a separate step, for which the guard at the end checks that the
 * latest answer really holds a room.
 */
#include "game/commands/lobby/LobbyRoomCommands.hpp"

#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/TradeEnums.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <exception>

namespace mrv {

namespace {

// Every record the lobby creates its rooms with names its rooms this way.
constexpr const char* kRoomName = "-";

std::int32_t roomId(const Json& room) { return JsonReader(room).int32("id"); }
std::int32_t roomMapId(const Json& room) { return JsonReader(room).int32("mapId"); }

} // namespace

void JoinOrCreateRoomCommand::execute() {
    const GameType* type = appModel->selectedGameType();
    // A missing game type also replaces a list the player did choose. The filled-in list is stored
    // in the app model, so it remains the selection after this request, and the code below has a
    // list to read.
    if (!appModel->selectedMapIdList() || !type) {
        auto ids = std::make_shared<std::vector<int>>();
        if (const Mod* mod = appModel->selectedMod())
            for (const auto& [id, map] : gameItemsSpecModel->getMapMap(*mod))
                ids->push_back(id);
        appModel->setSelectedMapIdList(std::move(ids));
    }
    auto& vo = *communicatorVoPoolFactory->singleton<JoinOrCreateRoomVo>();
    vo.mapIdList.assign(appModel->selectedMapIdList()->begin(), appModel->selectedMapIdList()->end());
    const bool oneTeam = type && type->teamCount() == 1;
    // A missing game type counts as more than one team. With bots on, a one-team type takes the
    // single-team count and the others the multi-team count; with bots off it is 0.
    vo.maxBotCount = !settingsModel->enableBots() ? 0
                     : oneTeam                    ? appModel->singeTeamBotCount()
                                                  : appModel->multiTeamBotCount();
    if (prefixModel) prefixModel->setPrefixPart(userModel->id());
    sendJsonRequest(SocketAction::getJoinOrCreateAction(type).id(), vo.json());
}

void JoinRoomCommand::execute() {
    const SocketAction* action = nullptr;
    // Both lookups may throw, the type by its id and the action by type and contest flag, so both
    // stand inside the try.
    try {
        action = &SocketAction::getJoinAction(&GameType::fromId(*gameType), *isContest);
    } catch (const std::exception& e) {
        // A room of a type that cannot be joined (a mission, an unknown id): nothing is sent.
        log("JoinRoomCommand", "Room {} cannot be joined: {}", *roomId, e.what());
        return;
    }
    auto& vo = *communicatorVoPoolFactory->singleton<JoinRoomVo>();
    vo.roomId = *roomId;
    sendJsonRequest(action->id(), vo.json());
}

void AbstractCreateRoomCommand::createRoom(const CreateRoomVo& vo) {
    const SocketAction* action = nullptr;
    // The action is looked up before the prefix is touched, so a type without a create action
    // leaves the prefix as it was.
    try {
        action = &SocketAction::getCreateAction(vo.gameType, vo.isContest);
    } catch (const std::exception& e) {
        log("CreateRoomCommand", "No room is created: {}", e.what());
        return;
    }
    // The prefix part must be set before the prefix is read, since the value read is the stamp
    // sent with this request. Without a prefix model the stamp is 0.
    if (prefixModel) prefixModel->setPrefixPart(userModel->id());
    const double stamp = prefixModel ? prefixModel->prefix() : 0.0;
    sendJsonRequest(action->id(), vo.json(), stamp);
}

namespace {

/// The run's data of `CreateRoomCommand`: one named value, "vo".
struct CreateRoomData final : PropertySource {
    std::shared_ptr<const CreateRoomVo> vo;
    void describeProperties(PropertyVisitor& visitor) const override {
        // This name must match the one CreateRoomCommand injects its record by.
        visitor.property("vo", Value::of<const CreateRoomVo>(vo));
    }
};

} // namespace

// With a mapper the record is sent by a separate CreateRoomCommand run; without one this command
// sends it itself. Both ways end in createRoom.
void AbstractCreateRoomCommand::runCreateRoom(std::shared_ptr<const CreateRoomVo> vo) {
    if (commandMapper)
        commandMapper->execute<CreateRoomCommand>(CreateRoomCommand::data(std::move(vo)));
    else
        createRoom(*vo);
}

Value CreateRoomCommand::data(std::shared_ptr<const CreateRoomVo> vo) {
    auto d = std::make_shared<CreateRoomData>();
    d->vo = std::move(vo);
    return Value::of<const CreateRoomData>(d);
}

void CreateMissionRoomCommand::execute() {
    // A fresh record: every field the mission does not name is 0 or false, whatever a contest sent before.
    auto vo = std::make_shared<CreateRoomVo>();
    // A game type already selected wins; the mission type is only the fallback.
    vo->gameType = appModel->selectedGameType() ? appModel->selectedGameType() : &GameType::MISSION;
    vo->mapId = *id;
    vo->name.emplace(kRoomName);
    runCreateRoom(std::move(vo));
}

void CreateTutorialRoomCommand::execute() {
    commandMapper->execute<SetInitialLaunchFlagToFalseCommand>();
    // The game type must be set before the mission command runs, because that command reads it
    // from the app model. A type left from an earlier choice would otherwise be used for the
    // tutorial room.
    appModel->setSelectedGameType(&GameType::MISSION);
    appModel->setSelectedModSilentForTutorial(&Mod::SINGLE);
    // The JSON value supplies the mission command's "id", so 100 becomes the record's map id.
    commandMapper->execute<CreateMissionRoomCommand>(Json{{"id", TUTORIAL_MISSION_ID}});
}

void CreateDebugRoomCommand::execute() {
    auto vo = std::make_shared<CreateRoomVo>();
    vo->mapId = appModel->mapIdFromStartUpArguments();
    vo->name.emplace(kRoomName);
    vo->gameType = &GameType::DEATHMATCH;
    vo->timeLimit = 240;
    vo->maxUserCount = 6;
    vo->maxBotCount = 6;
    vo->minLevel = 0;
    vo->maxLevel = 100;
    vo->spectate = true;
    vo->isContest = false;
    // The user model gets the same spectator flag as the record, before the request is sent.
    userModel->setIsSpectator(vo->spectate);
    runCreateRoom(std::move(vo));
}

void CreateContestCommand::execute() {
    const auto& maps = appModel->selectedMapIdList();
    // An empty list is refused as well as a null one, since front() needs an element.
    if (!maps || maps->empty()) {
        log("CreateContestCommand", "No map is selected; no contest is created.");
        return;
    }
    const ProfileModel* profile = userModel->currentProfileImmutable();
    const int level = profile ? profile->level() : 0;
    CreateRoomVo vo;
    vo.mapId = maps->front();
    vo.name = kRoomName;
    vo.gameType = appModel->selectedGameType();
    vo.maxUserCount = appModel->contestMaxUserCount();
    vo.maxBotCount = 0;
    // The level range is five either way, with the lower end held at 5 or above: level 20 gives 15
    // to 25, level 7 gives 5 to 12. Without a profile the level counts as 0.
    vo.minLevel = std::max(level - 5, 5);
    vo.maxLevel = level + 5;
    vo.isContest = true;
    vo.stakeSilver = *priceSilver;
    vo.stakeGold = *priceGold;
    // The record lives on the stack, so it goes straight to createRoom, which turns it into JSON
    // before returning; runCreateRoom would need a shared record.
    createRoom(vo);
}

void SelectGoldContestTypeCommand::execute() { appModel->setSelectedRoomCurrency(&Currency::GOLD); }
void SelectSilverContestTypeCommand::execute() { appModel->setSelectedRoomCurrency(&Currency::SILVER); }

// The pointer refers into the answer's own JSON, so it must be used while that answer exists and
// not be kept. It is null when the answer is no object, or when "room" is missing or no object.
const Json* AbstractHandleRoomResponseCommand::room() const {
    const Json& answer = responseData();
    if (!answer.is_object()) return nullptr;
    auto it = answer.find("room");
    return it != answer.end() && it->is_object() ? &*it : nullptr;
}

void HandleJoinRoomResponseCommand::handleSuccessResult() {
    if (const Json* r = room()) selectedRoomModel->setId(roomId(*r)).setMapId(roomMapId(*r));
}

void HandleCreateRoomResponseCommand::handleSuccessResult() {
    const Json* r = room();
    if (!r) return;
    // An unknown game type does not discard the room: id and map id are still stored, and the
    // selected room keeps its earlier game type.
    const GameType* type = nullptr;
    try {
        type = &GameType::fromId(JsonReader(*r).int32("gameType"));
    } catch (const std::exception& e) {
        log("HandleCreateRoomResponseCommand", "The room's game type is unknown: {}", e.what());
    }
    selectedRoomModel->setId(roomId(*r)).setMapId(roomMapId(*r));
    if (type) selectedRoomModel->setGameType(*type);
}

void HandleJoinOrCreateRoomResponseCommand::handleSuccessResult() {
    if (const Json* r = room()) selectedRoomModel->setId(roomId(*r)).setMapId(roomMapId(*r));
}

// Applies the same test as room(), but to the latest response model, as a guard has no answer of
// its own. {"room": {"id": 5}} allows; {"achievements": []} does not, nor does a model without
// JSON.
bool LatestResponseHoldsRoomGuards::allows() const {
    const auto& json = latestResponseModel->json();
    if (!json || !json->is_object()) return false;
    auto it = json->find("room");
    return it != json->end() && it->is_object();
}

} // namespace mrv
