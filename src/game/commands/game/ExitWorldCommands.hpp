#pragma once
// The ways out of a running map: the prompt that asks before leaving (or leaves at once where nothing needs
// asking) and records where the lobby goes next, and the return to the lobby itself.

#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

class AppModel;
class LobbyRoomModel;
class LobbyState;
class SettingsModel;
class UserModel;
class WorldRoomModel;
class AlertModel;
class LocaleModel;

/// Tells the player that the map cannot be played (shown while the game goes back to the lobby).
void showMapErrorAlert(ICommandMapper& mapper, const LocaleModel* locale);

/// Goes back to the lobby from a map whose level cannot be played, the map error alert shown; nothing when the map
/// was left already.
void leaveUnplayableMap(ICommandMapper& mapper, const AppModel& app, const LocaleModel* locale);

/// Asks to leave the map: "dontAlert" leaves at once; "lobbyState" and "stateData" pick the lobby screen to open,
/// "changeModToCareer" switches to the career, "playNextMission" goes on to the next mission.
class PromptToExitWorldCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<AppModel> appModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<ICommandMapper> commandMapper{this};
    Autowired<AlertModel> alertModel{this, orElse()};
    Autowired<LocaleModel> localeModel{this, orElse()};
    Autowired<bool> dontAlert{this, "dontAlert", orElse(false)};
    Autowired<const LobbyState> lobbyState{this, "lobbyState", orElse()};
    /// The same screen when a view's message data names it by its text.
    Autowired<std::string> lobbyStateName{this, "lobbyState", orElse(std::string())};
    Autowired<Json> stateData{this, "stateData", orElse(Json())};
    Autowired<bool> changeModToCareer{this, "changeModToCareer", orElse(false)};
    Autowired<bool> playNextMission{this, "playNextMission", orElse(false)};
};

/// Leaves the map for the lobby: drops the weapons picked up on the map, logs an abandoned mission, hides the
/// banner, clears the map id (which tells the lobby and the game context) and the selected room.
class GotoLobbyCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "goto_lobby";
    static constexpr std::string_view DESCRIPTION = "Leaves world and goes to lobby. Params: none";

    void execute() override;

private:
    Autowired<AppModel> appModel{this};
    Autowired<UserModel> userModel{this};
    Autowired<LobbyRoomModel> selectedRoomModel{this, orElse()};
    Autowired<WorldRoomModel> worldRoomModel{this, orElse()};
    Autowired<SettingsModel> settingsModel{this, orElse()};
    Autowired<ICommandMapper> commandMapper{this};
};

} // namespace mrv
