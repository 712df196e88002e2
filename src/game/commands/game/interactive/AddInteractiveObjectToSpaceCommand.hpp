#pragma once
// Puts a destroyed prop back onto its point once its respawn time has run out.

#include "game/commands/AbstractAppCommand.hpp"

#include <cstdint>

namespace mrv {

class WorldPhysicsModel;
class WorldRoomModel;

class AddInteractiveObjectToSpaceCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<std::int32_t> pointId{this, "pointId"};
};

} // namespace mrv
