/*
 * Starts and finishes rounds, keeping the server's round state in step with what the client has
 * been told. Both handlers send their answer first and change the state afterwards, so they hold
 * the room and look at it again, as the client may have quit meanwhile. An empty `responseJson` is
 * how the finish step signals that there was nothing to finish.
 */
#include "game/server/commands/RoundHandlers.hpp"

#include "game/enums/RoundEnums.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"

namespace mrv {

const SocketAction& HandleGameStartRequestCommand::getAction() const { return SocketAction::GAME_START; }

void HandleGameStartRequestCommand::execute() {
    // Queued before a quit or a disconnect: there is no room to start a round in.
    if (!roomModel->mapSpec()) return;
    std::shared_ptr<WorldRoomModel> room = holdRoom();
    writeResponseData();
    passResponseBytes();
    if (!room->mapSpec()) return;
    room->reset();
    RoundModel& round = room->roundModel();
    // A restart during a running round passes through FINISHED, so the old round ends before the
    // new one starts.
    if (round.currentState() == &RoundState::STARTED) round.setCurrentState(&RoundState::FINISHED);
    // Checked again, since ending the old round can also lead to a quit.
    if (!room->mapSpec()) return;
    round.setNextRoundStartDelaySec(0);
    round.setCurrentState(&RoundState::STARTED);
}

const SocketAction& GameFinishCommand::getAction() const { return SocketAction::GAME_FINISH; }

void GameFinishCommand::writeResponse() {
    // Only a running round can finish; a repeated request leaves the answer null and
    // passResponseBytes() then sends nothing.
    if (roomModel->roundModelImmutable().currentState() != &RoundState::STARTED) return;
    Json users = Json::array();
    for (const auto& user : roomModel->userListImmutable()) {
        Json record = user->json();
        record["id"] = user->identityModelImmutable().id();
        users.push_back(std::move(record));
    }
    // No "winner": an offline arena round names none.
    Json data{{"users", std::move(users)}};
    // Must come before `data` is moved into the answer.
    addMissionData(data);
    responseJson = Json{{"actionId", getAction().id()}, {"data", std::move(data)}};
}

void GameFinishCommand::passResponseBytes() {
    if (responseJson.is_null()) return;
    std::shared_ptr<WorldRoomModel> room = holdRoom();
    AbstractHandleJSONRequestCommand::passResponseBytes();
    // The client's handlers may have ended the round or quit during the answer; the state is then
    // left alone.
    if (room->mapSpec() && room->roundModelImmutable().currentState() == &RoundState::STARTED)
        room->roundModel().setCurrentState(&RoundState::FINISHED);
}

void MissionFinishCommand::addMissionData(Json& data) {
    data["mission"] = Json{{"progress", *progress}, {"stars", *stars}, {"time", *time}};
}

} // namespace mrv
