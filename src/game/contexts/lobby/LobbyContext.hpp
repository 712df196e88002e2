#pragma once
// The module context of everything the player sees between rounds. It owns the lobby's own models (the current
// lobby screen, the game server list, the shop operation waiting for the server, the lobby room list), maps what
// the lobby's commands and screens need, creates the screen mediators, installs the lobby table and chooses the
// first screen. On the very first launch it starts the tutorial, in debug mode a career login in the debug room.

#include "game/contexts/lobby/ILobbyContext.hpp"

#include <memory>
#include <vector>

namespace mrv {

class BusinessOperationModel;
class HttpClient;
class Runtime;
class SaveFileDialog;
class LobbyContextMessagesToCommandsMapping;
class LobbyFadeView;
class LobbyRoomListModel;
class SocketServerDataListModel;
class StateModel;

class LobbyContext final : public ILobbyContext {
public:
    LobbyContext();
    ~LobbyContext() override;

    void init() override;
    void addedToHierarchy() override;
    void disposeWithAllChildren() override;

    const StateModel& stateModel() const { return *stateModel_; }

private:
    void createModels();
    void mapValues();
    void createViews();
    void setInitialState();
    void launchTutorial();
    void launchMapInDebugMode();
    void fadeOutComplete();

    Autowired<bool> showMigrationPopup{this, "showMigrationPopup", orElse(false)};
    /// The game's client and runtime, for the lobby's commands that fetch or read the time.
    Autowired<HttpClient> http{this, orElse()};
    Autowired<Runtime> nativeStage{this, "nativeStage", orElse()};
    /// The desktop's save dialog, for the profile card's picture.
    Autowired<SaveFileDialog> saveFileDialog{this, orElse()};

    bool showSocketServers_ = false;
    /// What the lobby's first uncovering starts, chosen at creation; it runs once.
    enum class FirstStart { Nothing, Tutorial, DebugMap };
    FirstStart firstStart_ = FirstStart::Nothing;
    std::shared_ptr<StateModel> stateModel_;
    std::shared_ptr<SocketServerDataListModel> socketServerDataListModel_;
    std::shared_ptr<BusinessOperationModel> businessOperationModel_;
    std::shared_ptr<LobbyRoomListModel> roomListModel_;
    std::unique_ptr<LobbyContextMessagesToCommandsMapping> table_;
    std::shared_ptr<LobbyFadeView> fadeView_;
};

/// Enters the lobby's classes in the class registry.
void registerLobbyClasses(class ClassRegistry& registry);

} // namespace mrv
