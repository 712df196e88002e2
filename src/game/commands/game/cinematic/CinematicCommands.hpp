#pragma once
// The level-script commands of cinematics: starting a scripted camera run through way points, and moving it on
// each time the camera has reached its point.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/cinematic/CinematicModel.hpp"

namespace mrv {

/// Plays a cinematic: "wayPoints" [{x, y, time, finalDelay}], "onComplete" map commands, "exitMapOnComplete".
class PlayCinematicCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "inter_cinematic";
    static constexpr std::string_view DESCRIPTION = "Starts playing cinematic. Params: wayPoints {x, y, time}";

    void execute() override;

private:
    Autowired<ICinematicModel> cinematicModel{this};
    Autowired<Json> wayPoints{this, "wayPoints"};
    Autowired<Json> onComplete{this, "onComplete", orElse(Json())};
    Autowired<bool> exitMapOnComplete{this, "exitMapOnComplete", orElse(false)};
};

/// Goes on to the next way point, or stops and completes the cinematic after the last.
class GotoNextCinematicPointCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<ICinematicModel> cinematicModel{this};
};

} // namespace mrv
