/*
 * Posts play statistics as JSON through the shared HTTP model. The two tutorial commands pass on
 * an injected value, while the mission command builds its object from the room, the current
 * profile and the injected result. Nothing is queued here: a command that runs offline returns at
 * once and its record is dropped.
 */
#include "game/commands/main/StatisticsCommands.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/RoomRecords.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>

namespace mrv {

void LogTutorialStatsCommand::execute() {
    if (!networkMonitorModel->online()) return;
    httpModel->sendRequestWithJsonHeader(HTTPService::LOG_TUTORIAL_STATS.url(), *json, false);
}

void LogTutorialLaunchCommand::execute() {
    if (!networkMonitorModel->online()) return;
    httpModel->sendRequestWithJsonHeader(HTTPService::LOG_TUTORIAL_LAUNCH.url(), Json{{"joined", *joined}}, false);
}

int LogMissionProgressCommand::progressOf(const std::string& result, double fraction) {
    // Tested before the fraction is looked at, so a success reports 100 even when the fraction is
    // low or NaN.
    if (result == "success") return 100;
    // NaN has no integer value, so it must be caught before rounding; the clamp below could not
    // repair it.
    if (std::isnan(fraction)) return 0;
    // 0.375 gives 37.5 and so 38; 1.3 gives 130, clamped to 100. A failed round at 0.999 also
    // reports 100, so only the "result" entry tells a success apart.
    return std::clamp(roundHalfUp(fraction * 100), 0, 100);
}

void LogMissionProgressCommand::execute() {
    WorldRoomModel& room = *worldRoomModel;
    const int duration = room.roundModelImmutable().durationSec();
    log("LogMissionProgressCommand", "Round duration sec: {}", duration);
    if (duration <= SHORTEST_ROUND_SEC) {
        log("LogMissionProgressCommand", "Too short round. No need to log statistics...");
        return;
    }
    const ProfileModel* profile = userModel->currentProfileImmutable();
    // The null test must stay first, as the id is read through the pointer.
    if (!profile || profile->id() == OFFLINE_PROFILE_ID || !networkMonitorModel->online()) return;
    const auto& complete = room.missionCompleteData();
    Json object;
    object["profileId"] = profile->id();
    object["profileLevel"] = profile->level();
    // Missing map or completion data is sent as 0, so the object has the same keys for each round.
    object["missionId"] = room.mapSpec() ? room.mapSpec()->id() : 0;
    object["progress"] = progressOf(*result, room.missionProgress());
    object["stars"] = complete ? complete->stars() : 0;
    object["completionTime"] = complete ? complete->timeSec() : 0;
    object["result"] = *result;
    httpModel->sendRequestWithJsonHeader(HTTPService::LOG_MISSION_PROGRESS.url(), object, false);
}

} // namespace mrv
