/*
 * Asks the server for contest rooms, keeps its answer as the room list, and picks and spectates
 * one of those rooms. The commands pass data to each other only through the shared models: the
 * list must be filled before a random room can be selected, and a room selected before spectating
 * sends its id.
 */
#include "game/commands/lobby/LobbyRoomListCommands.hpp"

#include "game/commands/lobby/LobbyRoomCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

void GetRoomListCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<RoomListVo>();
    vo.mod = appModel->selectedMod();
    vo.isContest = true;
    sendJsonRequest(SocketAction::ROOM_LIST.id(), vo.json());
}

void HandleRoomListResponseCommand::handleSuccessResult() { roomListModel->setData(LobbyRoomListVo(responseData())); }

void SelectRandomRoomCommand::execute() {
    const auto& rooms = roomListModel->list();
    if (rooms.empty()) return;
    Random& r = random ? *random : own_;
    // The empty check above must stay first, since size() - 1 would wrap around on an empty list.
    // With 5 rooms the index is capped at 4, the last room.
    const std::size_t index = std::min(rooms.size() - 1, std::size_t(r.nextInt(std::int64_t(rooms.size()))));
    // The snapshot carries no contest, stakes or banks: a spectator risks nothing.
    selectedRoomModel->setData(rooms[index]->snapshot());
}

void SpectateRoomCommand::execute() {
    auto& vo = *communicatorVoPoolFactory->singleton<SpectateRoomVo>();
    vo.roomId = selectedRoomModel->id();
    sendJsonRequest(SocketAction::SPECTATE.id(), vo.json());
}

void HandleSpectateRoomResponseCommand::handleSuccessResult() { userModel->setIsSpectator(true); }

void PlayNextMissionCommand::execute() {
    const int id = appModel->nextMissionId();
    // Cleared before the room is created, so one stored id starts one mission and an id set during
    // that command is kept.
    appModel->setNextMissionId(0);
    if (id == 0) return;
    commandMapper->executeCommand(classKey<CreateMissionRoomCommand>(), Json{{"id", id}});
}

void ReplayContestScreenWizardStepsCommand::execute() {
    if (!wizardModel) {
        log("ReplayContestScreenWizardStepsCommand", "No guided tour is loaded");
        return;
    }
    wizardModel->replayContestScreenSteps();
}

} // namespace mrv
