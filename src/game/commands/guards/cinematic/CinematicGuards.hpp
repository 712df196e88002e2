#pragma once
// Whether the latest cinematic of the map leaves the map when it completes (false before any cinematic).

#include "core/mvc/command/Command.hpp"
#include "game/models/cinematic/CinematicModel.hpp"

#include <string_view>

namespace mrv {

class CinematicExitsMapOnCompleteGuards final : public AbstractGuards {
public:
    bool allows() const override { return cinematicModel->exitMapOnComplete(); }

private:
    Autowired<ICinematicModel> cinematicModel{this};
};

/// "check_cinematic_not_exit_map_on_complete".
class CinematicNotExitsMapOnCompleteGuards final : public AbstractGuards {
public:
    static constexpr std::string_view ALIAS = "check_cinematic_not_exit_map_on_complete";
    bool allows() const override { return !cinematicModel->exitMapOnComplete(); }

private:
    Autowired<ICinematicModel> cinematicModel{this};
};

} // namespace mrv
