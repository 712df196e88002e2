#pragma once
// The context that plays a round on the client. It owns the game world, the room, the event feed, the users
// driven on this client and the cinematic model, the level extension of the current map, one controller per
// local bot, and the game table. The main context creates it once and adds it to its hierarchy for every map
// entry: each entry loads (or reuses) the level's files, asks for the room data and, when the room is filled,
// builds the world and installs the rest of the table; the return to the lobby clears what the entry made.

#include "game/contexts/ContextMessage.hpp"
#include "game/contexts/game/IGameContext.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace mrv {

class AbstractAchievementObserver;
class AbstractLevelExtension;
class ContextViewContainer;
class DisplayObjectContainer;
class AppModel;
class CinematicModel;
class FrameClock;
class GameAudioView;
class GameContextMessagesToCommandsMapping;
class GameItemsSpecModel;
class GameResourcesModel;
class CinematicView;
class MapInteractiveBodiesView;
class MapRagDollsView;
class MapUsersView;
class RoundInfoView;
class IdentityModel;
class InGameUIView;
class LobbyRoomModel;
class MapConsoleModel;
class PlayerControlViews;
class Runtime;
class SettingsModel;
class UserListModel;
class UserModel;
class WorldPhysicsModel;
class WorldView;
class AbstractManipulatorView;
class BotManipulatorView;
struct ManipulatorRuleTables;
class MapTerrainView;
class WorldRoomModel;

class GameContext final : public IGameContext {
public:
    static constexpr int TUTORIAL_MAP_ID = 100;
    static constexpr int MAP_FRAME_RATE = 40;
    static constexpr int LOBBY_FRAME_RATE = 60;

    GameContext();
    ~GameContext() override;

    void init() override;
    /// Loads the selected room's level unless the loaded one has the same resource id, then asks for the room.
    IGameContext& loadLevelResources() override;

    void addedToHierarchy() override;
    void removedFromHierarchy() override;
    /// The developer's overlay of the physics world over the screen; building a round never asks for it.
    void createPhysicsDebugView();

    // Read-only views of what the context owns, for its neighbours and tests.
    const WorldPhysicsModel& worldPhysicsModelImmutable() const { return *worldPhysicsModel_; }
    const WorldRoomModel& worldRoomModelImmutable() const { return *worldRoomModel_; }
    const MapConsoleModel& mapConsoleModelImmutable() const { return *mapConsoleModel_; }
    const UserListModel& userListModelImmutable() const { return *userListModel_; }
    const CinematicModel& cinematicModelImmutable() const { return *cinematicModel_; }
    const GameResourcesModel* levelResourcesModel() const { return levelResourcesModel_.get(); }
    const AbstractLevelExtension* mapExtension() const { return mapExtension_.get(); }
    /// Whether the world was built for the current entry (and not left since).
    bool running() const { return running_; }
    const PlayerControlViews* playerControls() const { return playerControls_.get(); }
    /// The round panels' mediator.
    RoundInfoView* roundInfoView() const { return roundInfoView_.get(); }
    /// The HUD's mediator, made with the context.
    const InGameUIView* inGameUIView() const { return inGameUIView_.get(); }
    /// The controllers of the bots this client drives, by user id.
    const std::map<std::int32_t, std::shared_ptr<BotManipulatorView>>& botControllers() const;
    const std::vector<std::shared_ptr<AbstractAchievementObserver>>& achievementObservers() const {
        return achievementObserverList_;
    }

private:
    void mapModuleValues();
    void createModels();
    void requestRoomData();
    void levelFilesIn();
    void roomPopulated();
    void buildWorld();
    void startLevelExtension();
    void startMusic();
    void createAchievementObservers();
    void createDisplayContainers();
    void createViews();
    void playerAdded();
    void botTeamSpecified(IMessage& message);
    void alternativeControlsChanged();
    void removeBotControllers();
    void roundStateChanged();
    void appMapChanged();
    void stopDelayedCommands();
    void failEntry(const std::string& why);

    Autowired<Runtime> nativeStage{this, "nativeStage", orElse()};
    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer", orElse()};
    Autowired<Json> interObjectsPhysJson{this, "interObjectsPhysJson", orElse(Json::object())};
    Autowired<bool> useKeyboardInput{this, "useKeyboardInput", orElse(false)};
    Autowired<bool> useMouseInput{this, "useMouseInput", orElse(false)};
    Autowired<bool> useMovementJoystickInput{this, "useMovementJoystickInput", orElse(false)};
    Autowired<bool> useAimingJoystickInput{this, "useAimingJoystickInput", orElse(false)};
    Autowired<std::string> engineStaticBaseURL{this, "engineStaticBaseURL", orElse(std::string())};

    std::unique_ptr<GameContextMessagesToCommandsMapping> messagesToCommandsMapping_;
    // Player control: the input views and one controller per bot of this client.
    std::unique_ptr<PlayerControlViews> playerControls_;
    void playerRemoved();
    std::shared_ptr<WorldPhysicsModel> worldPhysicsModel_;
    std::shared_ptr<WorldRoomModel> worldRoomModel_;
    std::shared_ptr<MapConsoleModel> mapConsoleModel_;
    std::shared_ptr<UserListModel> userListModel_;
    std::shared_ptr<CinematicModel> cinematicModel_;
    std::shared_ptr<GameResourcesModel> levelResourcesModel_;
    std::shared_ptr<AbstractLevelExtension> mapExtension_;
    std::shared_ptr<WorldView> worldView_;
    std::shared_ptr<MapTerrainView> mapTerrainView_;
    std::shared_ptr<MapUsersView> mapUsersView_;
    std::shared_ptr<MapInteractiveBodiesView> mapInteractiveBodiesView_;
    std::shared_ptr<MapRagDollsView> mapRagDollsView_;
    std::shared_ptr<CinematicView> cinematicView_;
    std::shared_ptr<RoundInfoView> roundInfoView_;
    std::shared_ptr<InGameUIView> inGameUIView_;
    std::shared_ptr<GameAudioView> audioView_;
    // Identities of local bots whose team is awaited, held until it is specified or the map is left.
    std::vector<std::shared_ptr<IdentityModel>> awaitedBotIdentities_;
    std::shared_ptr<AppFactory> mapExtensionFactory_;
    std::vector<std::shared_ptr<AbstractAchievementObserver>> achievementObserverList_;
    std::shared_ptr<DisplayObjectContainer> worldContainer_, mapObjectsContainer_, mapItemsContainer_,
        effectsContainer_;
    bool running_ = false;
    bool building_ = false;
};

using IGameContextImpl = GameContext;

} // namespace mrv
