#include "game/commands/game/cinematic/CinematicCommands.hpp"

#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace mrv {

void PlayCinematicCommand::execute() {
    // Built into locals first: the on-complete list may hold a cinematic of its own, so this command can run
    // again before the model has taken what this run built.
    CinematicWayPointList points;
    const Json& source = *wayPoints;
    if (source.is_array()) {
        for (const Json& point : source) {
            // The points come from a level's record: one that is no place and time leaves the cinematic out,
            // rather than the error ending the frame (or the program, from a contact's delivery).
            try {
                points.push_back(std::make_shared<const CinematicWayPointVo>(point));
            } catch (const std::invalid_argument& error) {
                log("PlayCinematicCommand", "A cinematic with a bad way point is not started: {}", error.what());
                return;
            }
        }
    }
    if (points.empty()) {
        log("PlayCinematicCommand", "A cinematic without way points is not started");
        return;
    }
    MapCommandVoList commands = MapCommandVo::listFrom(*onComplete);
    ICinematicModel& model = *cinematicModel;
    model.setExitMapOnComplete(*exitMapOnComplete);
    model.setOnCompleteCommandList(std::move(commands));
    model.setWayPointList(std::move(points));
    model.start();
}

void GotoNextCinematicPointCommand::execute() {
    ICinematicModel& model = *cinematicModel;
    if (model.currentPointIsLast()) {
        model.stop();
        model.complete();
    } else {
        model.gotoNextWayPoint();
    }
}

} // namespace mrv
