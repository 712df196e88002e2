#include "game/server/commands/RoundHandlers.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundModel.hpp"

namespace mrv {

const SocketAction& HandleGameStartRequestCommand::getAction() const { return SocketAction::GAME_START; }

void HandleGameStartRequestCommand::execute() {
    // Queued before a quit or a disconnect: there is no room to start a round in.
    if (!roomModel->mapSpec()) return;
    std::shared_ptr<WorldRoomModel> room =
        std::static_pointer_cast<WorldRoomModel>(std::shared_ptr<Injectable>(roomModel->shared_from_this()));
    writeResponseData();
    passResponseBytes();
    if (!room->mapSpec()) return;
    room->reset();
    RoundModel& round = room->roundModel();
    if (round.currentState() == &RoundState::STARTED) round.setCurrentState(&RoundState::FINISHED);
    if (!room->mapSpec()) return;
    round.setNextRoundStartDelaySec(0);
    round.setCurrentState(&RoundState::STARTED);
}

const SocketAction& GameFinishCommand::getAction() const { return SocketAction::GAME_FINISH; }

void GameFinishCommand::writeResponse() {
    if (roomModel->roundModelImmutable().currentState() != &RoundState::STARTED) return;
    Json users = Json::array();
    for (const auto& user : roomModel->userListImmutable()) {
        Json record = user->json();
        record["id"] = user->identityModelImmutable().id();
        users.push_back(std::move(record));
    }
    Json data{{"users", std::move(users)}};
    if (const GameType* type = roomModel->gameType(); type && type != &GameType::MISSION)
        data["winner"] = winnerId(*type);
    addMissionData(data);
    responseJson = Json{{"actionId", getAction().id()}, {"data", std::move(data)}};
}

int GameFinishCommand::winnerId(const GameType& type) const {
    // Without it the round panels would name nobody: the most frags win a deathmatch (fewer deaths break a tie),
    // the higher score a team round; a level score is a draw (team 0).
    if (type.teamCount() == 1) {
        const RoomUserModel* best = nullptr;
        for (const auto& user : roomModel->userListImmutable()) {
            const StatsModel& s = user->statsModelImmutable();
            if (!best || s.frags() > best->statsModelImmutable().frags() ||
                (s.frags() == best->statsModelImmutable().frags() && s.deaths() < best->statsModelImmutable().deaths()))
                best = user.get();
        }
        return best ? best->identityModelImmutable().id() : 0;
    }
    const int blue = roomModel->teamScore_1(), red = roomModel->teamScore_2();
    return blue > red ? 1 : red > blue ? 2 : 0;
}

void GameFinishCommand::passResponseBytes() {
    if (responseJson.is_null()) return;
    std::shared_ptr<WorldRoomModel> room =
        std::static_pointer_cast<WorldRoomModel>(std::shared_ptr<Injectable>(roomModel->shared_from_this()));
    AbstractHandleJSONRequestCommand::passResponseBytes();
    if (room->mapSpec() && room->roundModelImmutable().currentState() == &RoundState::STARTED)
        room->roundModel().setCurrentState(&RoundState::FINISHED);
}

void MissionFinishCommand::addMissionData(Json& data) {
    data["mission"] = Json{{"progress", *progress}, {"stars", *stars}, {"time", *time}};
}

} // namespace mrv
