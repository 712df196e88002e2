#pragma once
// Base of the per-map behaviour written in code: an observer that lives while its map is open, reads the round,
// the room and the world through read-only interfaces, and acts on the game only by asking the game context to
// run commands. It hears what the game context forwards to its views.

#include "core/mvc/view/View.hpp"
#include "game/commands/game/ExecuteLevelExtensionCommand.hpp"

namespace mrv {

class WorldRoomModel;
class WorldPhysicsModel;
class MapConsoleModel;
class UserListModel;
class CinematicModel;
class UserModel;
class RoomUserModel;
class FrameClock;

struct LevelExtensionMessage {
    static constexpr MessageType EXECUTE_COMMAND{"EXECUTE_COMMAND"};
};

class AbstractLevelExtension : public AbstractView {
public:
    void addedToHierarchy() override;
    void removedFromHierarchy() override;
    void dispose() override;

protected:
    virtual void roundStarted() {}
    virtual void roundFinished() {}
    /// A room user's team changed.
    virtual void userTeamSpecified(const RoomUserModel&) {}

    /// Asks the game context to run the command with the parameters, at once.
    void executeCommand(TypeKey command, Json params = Json::object());
    /// The same for a command that level scripts name by alias; an unknown alias is logged.
    void executeCommandByAlias(std::string_view alias, Json params = Json::object());
    void clearMappingData();

    Autowired<const WorldRoomModel> worldRoomModel{this};
    Autowired<const WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<const MapConsoleModel> mapConsoleModel{this, orElse()};
    Autowired<const UserListModel> userListModel{this, orElse()};
    Autowired<const CinematicModel> cinematicModel{this, orElse()};
    Autowired<const UserModel> userModel{this};
    Autowired<FrameClock> frameClock{this};

private:
    void onRoundStateChanged();
    void onTeamChanged(IMessage& message);

    LevelExtensionCommandRequest request_;
    bool listening_ = false;
};

} // namespace mrv
