#pragma once
// The runners of level scripts: the map's initial commands (once the server has confirmed the player's team in a
// single-player map), a player's on-die list, and a cinematic's completion list.

#include "game/commands/game/interactive/AbstractDelayedCommand.hpp"

namespace mrv {

class WorldRoomModel;
class CinematicModel;

class ExecuteMapInitialCommandsCommand final : public AbstractDelayedCommand {
protected:
    std::shared_ptr<const MapCommandVoList> getCommandList() override;

private:
    Autowired<WorldRoomModel> worldRoomModel{this};
};

class ExecutePlayerLevelConfigCommand final : public AbstractDelayedCommand {
protected:
    std::shared_ptr<const MapCommandVoList> getCommandList() override;

private:
    Autowired<Json> mapCommandList{this, "mapCommandList", orElse(Json())};
    // The records of the list last run, read again only when a death brings another list.
    Json readFrom_;
    std::shared_ptr<const MapCommandVoList> list_;
};

class ExecuteCinematicOnCompleteCommandListCommand final : public AbstractDelayedCommand {
protected:
    std::shared_ptr<const MapCommandVoList> getCommandList() override;

private:
    Autowired<CinematicModel> cinematicModel{this};
};

} // namespace mrv
