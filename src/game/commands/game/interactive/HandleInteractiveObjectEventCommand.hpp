#pragma once
// Runs the level commands of a prop's latest event (attacked, touched, sensed), credited to the user who
// caused it.

#include "game/commands/game/interactive/AbstractDelayedCommand.hpp"

#include <string>

namespace mrv {

class WorldPhysicsModel;

class HandleInteractiveObjectEventCommand final : public AbstractDelayedCommand {
protected:
    std::shared_ptr<const MapCommandVoList> getCommandList() override;

private:
    Autowired<std::string> targetId{this, "targetId", orElse(std::string())};
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
};

} // namespace mrv
