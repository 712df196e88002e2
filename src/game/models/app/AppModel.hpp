/*
 * Keeps plain values behind const getters and chained setters; code given the const alias can only
 * read. Injected start-up values are read straight through, while the other fields start from the
 * defaults below and change through setters. The force-update flag is both: init copies the
 * injected setting into a field that can be changed later. Modes, game types, currencies and lobby
 * states are held by raw pointer and not owned, so those objects must outlive their selection.
 */
#pragma once
// The one app-wide state record: the chosen mode and game type, the map being played (0 in the lobby), the app
// lock, foreground state, login states, bot counts and contest values for the next room, the values a round
// hands back to the lobby, and the start-up flags that guards and views read in one place.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mrv {

// Forward declarations are enough, since the model only stores and returns pointers to these
// types.
class Mod;
class GameType;
class Currency;
class LobbyState;

// Bot counts, the contest's user limit, the map list and the values kept for the return to the
// lobby have no message here, so readers must fetch them when needed.
struct AppModelMessage {
    static constexpr MessageType SELECTED_MOD_CLEARED{"SELECTED_MOD_CLEARED"};
    static constexpr MessageType SELECTED_MOD_CHANGED{"SELECTED_MOD_CHANGED"};
    static constexpr MessageType SELECTED_GAME_TYPE_CHANGED{"SELECTED_GAME_TYPE_CHANGED"};
    // The constant's name and its text differ: the message text says LEVEL, which matters to
    // anything that matches or searches by text.
    static constexpr MessageType APP_MAP_CHANGED{"APP_LEVEL_CHANGED"};
    static constexpr MessageType EXIT_STATE_CHANGED{"EXIT_STATE_CHANGED"};
    static constexpr MessageType APP_ACTIVE_CHANGED{"APP_ACTIVE_CHANGED"};
    static constexpr MessageType APP_LOCKED_CHANGED{"APP_LOCKED_CHANGED"};
    static constexpr MessageType IS_LOGGED_IN_TO_SOCKET_CHANGED{"IS_LOGGED_IN_TO_SOCKET_CHANGED"};
    static constexpr MessageType IS_LOGGED_IN_TO_API_CHANGED{"IS_LOGGED_IN_TO_API_CHANGED"};
    static constexpr MessageType SOCKET_RESTART_DELAY_UPDATED{"SOCKET_RESTART_DELAY_UPDATED"};
    static constexpr MessageType CANCEL_SOCKET_RESTART{"CANCEL_SOCKET_RESTART"};
    static constexpr MessageType IS_CREATING_CONTEST_CHANGED{"IS_CREATING_CONTEST_CHANGED"};
    static constexpr MessageType SELECTED_MAP_CURRENCY_UPDATED{"SELECTED_MAP_CURRENCY_UPDATED"};
};

class AppModel final : public AbstractModel {
public:
    // Upper bound for both bot counts, applied by clampBots in their setters.
    static constexpr int MAX_BOT_COUNT = 5;

    // Read-only side.
    const Mod* selectedMod() const { return selectedMod_; }
    // Null while no game type is selected.
    const GameType* selectedGameType() const { return selectedGameType_; }
    int currentMapId() const { return currentMapId_; }
    bool exitState() const { return exitState_; }
    bool appActive() const { return appActive_; }
    bool locked() const { return locked_; }
    // True only while locked is true as well, because setLocked stores the two together.
    bool silentLocked() const { return silentLocked_; }
    // Dereferences an injected value, as the other starred getters do, so the model must have been
    // injected before this is called.
    bool isPresentationMode() const { return *isPresentationMode_; }
    bool isDebugMode() const { return *isDebugMode_; }
    int mapIdFromStartUpArguments() const { return *mapIdFromStartUpArguments_; }
    int idleTimeoutSeconds() const { return *idleTimeoutSeconds_; }
    bool isLoggedInToSocket() const { return isLoggedInToSocket_; }
    bool isLoggedInToAPI() const { return isLoggedInToAPI_; }
    int singeTeamBotCount() const { return singleTeamBotCount_; }
    int multiTeamBotCount() const { return multiTeamBotCount_; }
    bool forceUpdate() const { return forceUpdate_; }
    const std::string& updateGameImageURL() const { return *updateGameImageURL_; }
    int socketServerRestartInSec() const { return socketServerRestartInSec_; }
    bool loadAssetsFromStorage() const { return loadAssetsFromStorage_; }
    /// The file a relative asset path names: under the storage folder while assets load from a downloaded
    /// bundle, else under the application folder.
    std::filesystem::path getFilePath(const std::string& path) const;
    bool isCreatingContest() const { return isCreatingContest_; }
    // Null until a list is set. The vector stays editable even through the const model, because a
    // shared pointer does not pass constness on to what it points to.
    const std::shared_ptr<std::vector<int>>& selectedMapIdList() const { return selectedMapIdList_; }
    const Currency* selectedRoomCurrency() const { return selectedRoomCurrency_; }
    bool wizardEnabled() const { return *wizardEnabled_; }
    bool gdprEnabled() const { return *gdprEnabled_; }
    int contestMaxUserCount() const { return contestMaxUserCount_; }
    bool returnPlayerToLobbyOnRoundComplete() const { return returnPlayerToLobbyOnRoundComplete_; }
    bool changeModToCareer() const { return changeModToCareer_; }
    int nextMissionId() const { return nextMissionId_; }
    const LobbyState* lobbyStateAfterPersonalDataPopulated() const { return lobbyStateAfterData_; }
    // Refers to the stored value itself, so a later set changes what the reference shows; copy it
    // to keep it.
    const Value& lobbyStateDataAfterPersonalDataPopulated() const { return lobbyStateDataAfterData_; }
    bool showRegisterWindow() const { return showRegisterWindow_; }

    // Writable side; every setter returns the model.
    AppModel& setSelectedMod(const Mod* mod);
    AppModel& setSelectedModSilentForTutorial(const Mod* mod);
    AppModel& setSelectedGameType(const GameType* type);
    AppModel& clearSelectedGameType();
    AppModel& clearCurrentMap();
    AppModel& setCurrentMapId(int id);
    AppModel& setExitState(bool value);
    AppModel& setAppActive(bool value);
    /// Takes or releases the lock; a second lock request while locked changes nothing, unlocking clears silence.
    AppModel& setLocked(bool locked, bool silent = false);
    AppModel& clearSelectedMod();
    AppModel& setIsLoggedInToSocket(bool value);
    AppModel& setIsLoggedInToAPI(bool value);
    AppModel& setSingleTeamBotCount(int count);
    AppModel& setMultiTeamBotCount(int count);
    AppModel& setSocketServerRestartInSec(int seconds);
    AppModel& cancelSocketServerRestart();
    AppModel& updateForceUpdateFlag(bool value);
    AppModel& setLoadAssetsFromStorage(bool value);
    AppModel& setIsCreatingContest(bool value);
    AppModel& setSelectedMapIdList(std::shared_ptr<std::vector<int>> list);
    AppModel& setSelectedRoomCurrency(const Currency* currency);
    AppModel& setContestMaxUserCount(int count);
    AppModel& setReturnPlayerToLobbyOnRoundComplete(bool value);
    AppModel& setChangeModToCareer(bool value);
    AppModel& setNextMissionId(int id);
    AppModel& setLobbyStateAfterPersonalDataPopulated(const LobbyState* state);
    AppModel& setLobbyStateDataAfterPersonalDataPopulated(Value data);
    AppModel& setShowRegisterWindow(bool value);

    // Needs injection to have run, since it reads the injected setting. Calling it again would
    // discard a value given through updateForceUpdateFlag.
    void init() override { forceUpdate_ = *forceUpdateSetting_; }

private:
    // Returns the count to store, lowered to the maximum if needed; it changes no field itself.
    int clampBots(int count) const;

    Autowired<bool> isPresentationMode_{this, "isPresentationMode", orElse(false)};
    Autowired<bool> isDebugMode_{this, "isDebugMode", orElse(false)};
    Autowired<int> mapIdFromStartUpArguments_{this, "mapIdFromStartUpArguments", orElse(0)};
    // No fallback is given here, nor for forceUpdate, wizardEnabled and gdprEnabled, so these four
    // depend on a value being provided under their names.
    Autowired<int> idleTimeoutSeconds_{this, "idleTimeoutSeconds"};
    Autowired<bool> forceUpdateSetting_{this, "forceUpdate"};
    Autowired<std::string> updateGameImageURL_{this, "updateGameImageURL", orElse(std::string())};
    Autowired<bool> wizardEnabled_{this, "wizardEnabled"};
    Autowired<bool> gdprEnabled_{this, "gdprEnabled"};
    // Both folders fall back to the working directory, so with neither provided getFilePath gives
    // the same path whichever way the storage flag is set.
    Autowired<std::string> applicationFolder_{this, "applicationFolder", orElse(std::string("."))};
    Autowired<std::string> storageFolder_{this, "storageFolder", orElse(std::string("."))};

    const Mod* selectedMod_ = nullptr;
    const GameType* selectedGameType_ = nullptr;
    // Starting at 0 means that a first setCurrentMapId(0) sends nothing.
    int currentMapId_ = 0;
    bool exitState_ = false;
    // Starts true, so the first message goes out when the value turns false.
    bool appActive_ = true;
    bool locked_ = false;
    bool silentLocked_ = false;
    bool isLoggedInToSocket_ = false;
    bool isLoggedInToAPI_ = false;
    // These two defaults do not pass through clampBots, so a changed default must itself stay
    // within MAX_BOT_COUNT.
    int singleTeamBotCount_ = 3;
    int multiTeamBotCount_ = 5;
    // False until init copies the injected setting into it.
    bool forceUpdate_ = false;
    int socketServerRestartInSec_ = 0;
    bool loadAssetsFromStorage_ = false;
    bool isCreatingContest_ = false;
    std::shared_ptr<std::vector<int>> selectedMapIdList_;
    const Currency* selectedRoomCurrency_ = nullptr;
    int contestMaxUserCount_ = 4;
    bool returnPlayerToLobbyOnRoundComplete_ = false;
    bool changeModToCareer_ = false;
    int nextMissionId_ = 0;
    // Stored apart from its data below: setting one leaves the other as it was, so change both
    // together or a new state may be paired with old data.
    const LobbyState* lobbyStateAfterData_ = nullptr;
    Value lobbyStateDataAfterData_;
    bool showRegisterWindow_ = true;
};

using IAppModel = AppModel;
using IAppModelImmutable = const AppModel;

} // namespace mrv
