/*
 * Stores app-wide values and announces those that have a message. The messages carry no data, so
 * the value is stored first and a listener reads it back from the model. Setters come in three
 * kinds: some return early when the value is unchanged, some announce on each call even if nothing
 * changed, and some store silently. Check which kind a setter is before relying on its message.
 */
#include "game/models/app/AppModel.hpp"

#include "platform/runtime/Log.hpp"

namespace mrv {

// The flag is read on each call, so changing it redirects later lookups but not paths already
// handed out. An absolute path replaces the folder instead of being appended to it, as the
// standard path operator does.
std::filesystem::path AppModel::getFilePath(const std::string& path) const {
    return std::filesystem::path(loadAssetsFromStorage_ ? *storageFolder_ : *applicationFolder_) / path;
}

AppModel& AppModel::setSelectedMod(const Mod* mod) {
    selectedMod_ = mod;
    notify(AppModelMessage::SELECTED_MOD_CHANGED);
    return *this;
}

// Makes the same change as setSelectedMod but sends no message, so listeners of
// SELECTED_MOD_CHANGED do not react.
AppModel& AppModel::setSelectedModSilentForTutorial(const Mod* mod) {
    selectedMod_ = mod;
    return *this;
}

AppModel& AppModel::clearSelectedMod() {
    selectedMod_ = nullptr;
    notify(AppModelMessage::SELECTED_MOD_CLEARED);
    return *this;
}

AppModel& AppModel::setSelectedGameType(const GameType* type) {
    selectedGameType_ = type;
    notify(AppModelMessage::SELECTED_GAME_TYPE_CHANGED);
    return *this;
}

// Unlike clearSelectedMod this sends nothing; code that depends on the game type has to read it
// again.
AppModel& AppModel::clearSelectedGameType() {
    selectedGameType_ = nullptr;
    return *this;
}

AppModel& AppModel::setCurrentMapId(int id) {
    // Setting 0 while the map is already 0 stops here silently, whereas clearCurrentMap would
    // still announce.
    if (id == currentMapId_) return *this;
    currentMapId_ = id;
    notify(AppModelMessage::APP_MAP_CHANGED);
    return *this;
}

AppModel& AppModel::clearCurrentMap() {
    // Announced every time: clearing while already in the lobby still brings the lobby up.
    currentMapId_ = 0;
    notify(AppModelMessage::APP_MAP_CHANGED);
    return *this;
}

AppModel& AppModel::setExitState(bool value) {
    if (value == exitState_) return *this;
    exitState_ = value;
    notify(AppModelMessage::EXIT_STATE_CHANGED);
    return *this;
}

AppModel& AppModel::setAppActive(bool value) {
    if (value == appActive_) return *this;
    appActive_ = value;
    notify(AppModelMessage::APP_ACTIVE_CHANGED);
    return *this;
}

AppModel& AppModel::setLocked(bool locked, bool silent) {
    if (locked == locked_) return *this;
    locked_ = locked;
    // Silence is not kept without a lock: setLocked(false, true) stores false for both. It is
    // written before the message, so a listener can already tell a silent lock from an ordinary
    // one.
    silentLocked_ = locked && silent;
    notify(AppModelMessage::APP_LOCKED_CHANGED);
    return *this;
}

// Has no check for an unchanged value, so a repeated login is announced again.
AppModel& AppModel::setIsLoggedInToSocket(bool value) {
    isLoggedInToSocket_ = value;
    notify(AppModelMessage::IS_LOGGED_IN_TO_SOCKET_CHANGED);
    return *this;
}

AppModel& AppModel::setIsLoggedInToAPI(bool value) {
    isLoggedInToAPI_ = value;
    notify(AppModelMessage::IS_LOGGED_IN_TO_API_CHANGED);
    return *this;
}

int AppModel::clampBots(int count) const {
    // A count of 7 is logged and becomes 5; 5 and below pass as they are.
    if (count <= MAX_BOT_COUNT) return count;
    logd("AppModel", "Maximum bot count is {}", MAX_BOT_COUNT);
    return MAX_BOT_COUNT;
}

AppModel& AppModel::setSingleTeamBotCount(int count) {
    singleTeamBotCount_ = clampBots(count);
    return *this;
}

AppModel& AppModel::setMultiTeamBotCount(int count) {
    multiTeamBotCount_ = clampBots(count);
    return *this;
}

AppModel& AppModel::setSocketServerRestartInSec(int seconds) {
    socketServerRestartInSec_ = seconds;
    notify(AppModelMessage::SOCKET_RESTART_DELAY_UPDATED);
    return *this;
}

// Only announces; the stored delay keeps its last value.
AppModel& AppModel::cancelSocketServerRestart() {
    notify(AppModelMessage::CANCEL_SOCKET_RESTART);
    return *this;
}

// Replaces the value that init took from the injected setting.
AppModel& AppModel::updateForceUpdateFlag(bool value) {
    forceUpdate_ = value;
    return *this;
}

AppModel& AppModel::setLoadAssetsFromStorage(bool value) {
    loadAssetsFromStorage_ = value;
    return *this;
}

AppModel& AppModel::setIsCreatingContest(bool value) {
    if (value == isCreatingContest_) return *this;
    isCreatingContest_ = value;
    notify(AppModelMessage::IS_CREATING_CONTEST_CHANGED);
    return *this;
}

// The list is shared with the caller, not copied, so later edits made by either side show in both,
// without a message.
AppModel& AppModel::setSelectedMapIdList(std::shared_ptr<std::vector<int>> list) {
    selectedMapIdList_ = std::move(list);
    return *this;
}

AppModel& AppModel::setSelectedRoomCurrency(const Currency* currency) {
    selectedRoomCurrency_ = currency;
    notify(AppModelMessage::SELECTED_MAP_CURRENCY_UPDATED);
    return *this;
}

AppModel& AppModel::setContestMaxUserCount(int count) {
    contestMaxUserCount_ = count;
    return *this;
}

AppModel& AppModel::setReturnPlayerToLobbyOnRoundComplete(bool value) {
    returnPlayerToLobbyOnRoundComplete_ = value;
    return *this;
}

AppModel& AppModel::setChangeModToCareer(bool value) {
    changeModToCareer_ = value;
    return *this;
}

AppModel& AppModel::setNextMissionId(int id) {
    nextMissionId_ = id;
    return *this;
}

AppModel& AppModel::setLobbyStateAfterPersonalDataPopulated(const LobbyState* state) {
    lobbyStateAfterData_ = state;
    return *this;
}

AppModel& AppModel::setLobbyStateDataAfterPersonalDataPopulated(Value data) {
    lobbyStateDataAfterData_ = std::move(data);
    return *this;
}

AppModel& AppModel::setShowRegisterWindow(bool value) {
    showRegisterWindow_ = value;
    return *this;
}

} // namespace mrv
