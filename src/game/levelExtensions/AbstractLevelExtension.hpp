#pragma once
// Base of the per-map behaviour written in code: an observer that lives while its map is open, reads the round,
// the room and the world through read-only interfaces, and acts on the game only by asking the game context to
// run commands. It hears what the game context forwards to its views, and shows its hints on a banner of its own
// at the top of the game layer.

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
class AssetManager;
class DisplayObjectContainer;
class GameAudioView;
class HintUI;
class LayoutGroup;
class LocaleModel;

struct LevelExtensionMessage {
    static constexpr MessageType EXECUTE_COMMAND{"EXECUTE_COMMAND"};
};

class AbstractLevelExtension : public AbstractView {
public:
    AbstractLevelExtension();
    ~AbstractLevelExtension() override;

    /// Creates the hint banner, hidden; subclasses call it first.
    void init() override;
    void addedToHierarchy() override;
    void removedFromHierarchy() override;
    void dispose() override;

    bool isHintShown() const;
    /// The text the banner shows.
    std::string hintText() const;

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
    /// The banner with the text of the locale key; the banner hides with `hideHint`.
    void showHint(const std::string& key);
    void hideHint();
    /// A sound effect of the level, once at full volume; silent without the game audio (debug mode).
    void playSound(const std::string& id);

    Autowired<const WorldRoomModel> worldRoomModel{this};
    Autowired<const WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<const MapConsoleModel> mapConsoleModel{this, orElse()};
    Autowired<const UserListModel> userListModel{this, orElse()};
    Autowired<const CinematicModel> cinematicModel{this, orElse()};
    Autowired<const UserModel> userModel{this};
    Autowired<FrameClock> frameClock{this};
    Autowired<const LocaleModel> localeModel{this, orElse()};
    /// Absent in debug mode, where extensions play nothing.
    Autowired<GameAudioView> gameAudioView{this, orElse()};
    Autowired<DisplayObjectContainer> gameViewContainer{this, "gameViewContainer", orElse()};
    /// The level's own assets, searched first for its sounds.
    Autowired<AssetManager> levelAssets{this, orElse()};

private:
    void onRoundStateChanged();
    void onTeamChanged(IMessage& message);

    LevelExtensionCommandRequest request_;
    std::shared_ptr<LayoutGroup> hintLayer_;
    std::shared_ptr<HintUI> hintUI_;
    bool listening_ = false;
};

} // namespace mrv
