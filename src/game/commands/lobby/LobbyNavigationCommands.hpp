#pragma once
// The lobby's small steps between screens and the player's choices: the lobby screen and its history, the selected
// mode, game type and maps, the bots switch and the two first-launch flags. They keep nothing themselves: the
// lobby state model, the app model and the settings hold it all, and the screens follow those models.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "game/models/state/StateModel.hpp"

#include <string>

namespace mrv {

class LobbyState;
class GameType;

/// Shows the lobby screen `state`, or else the one named `stateName`, with `stateData`.
class ChangeLobbyStateCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "state_lobby_change";
    static constexpr std::string_view DESCRIPTION = "Changes lobby state. Params: stateName";
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
    Autowired<const LobbyState> state{this, "state", orElse()};
    Autowired<std::string> stateName{this, "stateName", orElse(std::string())};
    Autowired<Json> stateData{this, "stateData", orElse(Json())};
};

/// Steps back one lobby screen when there is one to go back to.
class ShowPrevLobbyStateCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "state_lobby_prev";
    static constexpr std::string_view DESCRIPTION = "Changes lobby state to previous. Params: none";
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
};

/// Selects the mode of `modId`; the app model reports it every time, so the login road starts again. It re-arms
/// the login form and drops a pending return to career.
class UpdateSelectedModCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<int> modId{this, "modId"};
};

/// The missions button: the single-player mode, then the mission game type.
class UpdateSelectedModAndGameTypeForMissionsCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
};

/// Selects `gameType` (a game type, or its id), storing `contestMaxUserCount` first when it is above 0.
class UpdateSelectedGameTypeCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<const GameType> gameType{this, "gameType", orElse()};
    // Rows give the type as its id, screens as the constant.
    Autowired<int> gameTypeId{this, "gameType", orElse(-1)};
    Autowired<int> contestMaxUserCount{this, "contestMaxUserCount", orElse(0)};
};

class ClearSelectedGameTypeCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->clearSelectedGameType(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// Selects every map of the selected mode's map set.
class SelectAllMapsCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<IGameItemsSpecModelImmutable> gameItemsSpecModel{this};
};

/// Stores `mapIdList` as the selected maps; without it the selection is cleared.
class UpdateSelectedMapListCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<Json> mapIdList{this, "mapIdList", orElse(Json())};
};

/// Flips the settings' bots switch.
class ToggleEnableBotsCommand final : public AbstractAppCommand {
public:
    void execute() override { settingsModel->setEnabledBots(!settingsModel->enableBots()); }

private:
    Autowired<ISettingsModel> settingsModel{this};
};

class SetInitialLaunchFlagToFalseCommand final : public AbstractAppCommand {
public:
    void execute() override { settingsModel->setInitialLaunch(false); }

private:
    Autowired<ISettingsModel> settingsModel{this};
};

class SetInitialTutorialStartedCommand final : public AbstractAppCommand {
public:
    void execute() override { settingsModel->setInitialTutorialStarted(true); }

private:
    Autowired<ISettingsModel> settingsModel{this};
};

/// Empties the lobby history and shows the main menu after a disconnect that was not silent; on the main menu
/// already, only the history is reset.
class ChangeLobbyStateAfterDisconnectCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
};

/// After the personal data: the screen that fits the selected mode (the profile in career, play in practice,
/// mission selection in missions), or the screen that leaving a map asked for.
class ChangeStateAfterPersonalDataPopulatedCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IStateModel> stateModel{this};
    Autowired<IAppModel> appModel{this};
};

} // namespace mrv
