#pragma once
// The runners of level scripts: the map's initial commands (once the server has confirmed the player's team in a
// single-player map), a player's on-die list, and a cinematic's completion list.

#include "game/commands/game/interactive/AbstractDelayedCommand.hpp"

namespace mrv {

class WorldRoomModel;
class CinematicModel;

class ExecuteMapInitialCommandsCommand final : public AbstractDelayedCommand {
protected:
    const MapCommandVoList* getCommandList() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
    MapCommandVoList list_;
};

class ExecutePlayerLevelConfigCommand final : public AbstractDelayedCommand {
protected:
    const MapCommandVoList* getCommandList() override;

private:
    Autowired<Json> mapCommandList{this, "mapCommandList", orElse(Json())};
    MapCommandVoList list_;
};

class ExecuteCinematicOnCompleteCommandListCommand final : public AbstractDelayedCommand {
protected:
    const MapCommandVoList* getCommandList() override;

private:
    Autowired<CinematicModel> cinematicModel{this};
};

} // namespace mrv
