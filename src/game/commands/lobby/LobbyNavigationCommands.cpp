/*
 * Writes the lobby's navigation steps and the player's selections into the state model and the app
 * model. The selections made here are what the room commands read later, so the two groups meet
 * only through the app model. A null map list and an empty one differ: the quick join fills in the
 * mode's maps for a null list, but keeps an empty one when a game type is selected. After the
 * personal data arrives, the next screen follows from presentation mode, the selected mode and the
 * current screen, in that order.
 */
#include "game/commands/lobby/LobbyNavigationCommands.hpp"

#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/gameItemsSpec/map/MapSpecVo.hpp"
#include "game/models/state/States.hpp"
#include "platform/data/Numbers.hpp"
#include "platform/runtime/Log.hpp"

#include <vector>

namespace mrv {

void ChangeLobbyStateCommand::execute() {
    // A given state wins; the name is looked up only when there is none.
    const LobbyState& next = state ? *state : LobbyState::fromName(*stateName);
    stateModel->setCurrentState(next, Value(*stateData));
}

void ShowPrevLobbyStateCommand::execute() {
    if (stateModel->hasPrevState()) {
        stateModel->setPrevState();
        logcmd("ShowPrevLobbyStateCommand", "Changing to previous lobby state: {}",
               stateModel->currentState() ? stateModel->currentState()->name() : std::string_view("none"));
    } else {
        logcmd("ShowPrevLobbyStateCommand", "There is no previous lobby state...");
    }
}

void UpdateSelectedModCommand::execute() {
    const Mod& mod = Mod::fromId(*modId);
    appModel->setShowRegisterWindow(true);
    appModel->setChangeModToCareer(false);
    appModel->setSelectedMod(&mod);
}

void UpdateSelectedModAndGameTypeForMissionsCommand::execute() {
    appModel->setChangeModToCareer(false);
    appModel->setSelectedMod(&Mod::SINGLE);
    appModel->setSelectedGameType(&GameType::MISSION);
}

void UpdateSelectedGameTypeCommand::execute() {
    // Both parameters are injected under the same name, so a constant wins and an id is looked up
    // only without one. Id 0 counts as given; the default of -1 skips the lookup and passes on a
    // null type.
    const GameType* type = gameType ? gameType.get() : nullptr;
    if (!type && *gameTypeId >= 0) type = &GameType::fromId(*gameTypeId);
    if (*contestMaxUserCount > 0) appModel->setContestMaxUserCount(*contestMaxUserCount);
    appModel->setSelectedGameType(type);
}

void SelectAllMapsCommand::execute() {
    const Mod* mod = appModel->selectedMod();
    auto ids = std::make_shared<std::vector<int>>();
    // Without a selected mode the stored list is empty, not null.
    if (mod)
        for (const auto& [id, map] : gameItemsSpecModel->getMapMap(*mod))
            ids->push_back(id);
    appModel->setSelectedMapIdList(std::move(ids));
}

void UpdateSelectedMapListCommand::execute() {
    // An absent parameter arrives as JSON null, which is not an array, and so clears the
    // selection.
    if (!mapIdList->is_array()) {
        appModel->setSelectedMapIdList(nullptr);
        return;
    }
    auto ids = std::make_shared<std::vector<int>>();
    // Entries that are not numbers are dropped: [3, "x", 7] stores 3 and 7.
    for (const Json& id : *mapIdList)
        if (id.is_number()) ids->push_back(toInt32(id.get<double>()));
    appModel->setSelectedMapIdList(std::move(ids));
}

void ChangeLobbyStateAfterDisconnectCommand::execute() {
    if (stateModel->currentState() != &LobbyState::MAIN_MENU) {
        stateModel->clearHistory();
        stateModel->setCurrentState(LobbyState::MAIN_MENU);
    } else {
        stateModel->clearHistory(&LobbyState::MAIN_MENU);
    }
}

void ChangeStateAfterPersonalDataPopulatedCommand::execute() {
    StateModel& states = *stateModel;
    // Tested before the mode, so the leaders screen opens even when no mode is selected.
    if (appModel->isPresentationMode()) {
        states.setCurrentState(LobbyState::LEADERS);
        return;
    }
    const Mod* mod = appModel->selectedMod();
    if (!mod) return;
    const AbstractState* current = states.currentState();
    if (mod->isCareer()) {
        // Leaving here does not consume a stored screen; it stays for a later run.
        if (current == &LobbyState::ACHIEVEMENTS || current == &LobbyState::PROFILE) return;
        const LobbyState* stored = appModel->lobbyStateAfterPersonalDataPopulated();
        states.clearHistoryAfterState(LobbyState::MAIN_MENU);
        if (!stored) {
            states.setCurrentState(LobbyState::PROFILE);
            return;
        }
        // The stored screen is used once; left in place, every later refresh would reopen it.
        Value data = appModel->lobbyStateDataAfterPersonalDataPopulated();
        appModel->setLobbyStateAfterPersonalDataPopulated(nullptr);
        appModel->setLobbyStateDataAfterPersonalDataPopulated({});
        // The profile enters the history before the stored screen opens, so that stepping back
        // leads to the profile.
        states.addStateToHistory(LobbyState::PROFILE);
        states.setCurrentState(*stored, std::move(data));
        return;
    }
    if (current == &LobbyState::MAP_SELECTION) states.clearHistoryAfterState(LobbyState::MAIN_MENU);
    states.setCurrentState(mod->isArena() ? LobbyState::PLAY : LobbyState::MISSION_SELECTION);
}

} // namespace mrv
