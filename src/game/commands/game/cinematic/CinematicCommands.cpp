#include "game/commands/game/cinematic/CinematicCommands.hpp"

#include "platform/runtime/Log.hpp"

namespace mrv {

void PlayCinematicCommand::execute() {
    // Built into locals first: the on-complete list may hold a cinematic of its own, so this command can run
    // again before the model has taken what this run built.
    CinematicWayPointList points;
    const Json& source = *wayPoints;
    if (source.is_array()) {
        for (const Json& point : source)
            points.push_back(std::make_shared<const CinematicWayPointVo>(point));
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
