/*
 * Takes the player out of a map and back to the lobby, asking first unless the exit needs no
 * question. The prompt stores in the app model what should follow (lobby screen and its data, next
 * mission, career switch), then either leaves at once or gives the same leave function to the
 * alert's OK button. Online mods and missions leave through the lobby command, other games through
 * a socket disconnect. The app model's current map id tells whether there is still a map to leave.
 */
#include "game/commands/game/ExitWorldCommands.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/models/settings/SettingsModel.hpp"

#include "game/commands/common/AdsCommands.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/commands/main/StatisticsCommands.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/Mod.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/alert/AlertModel.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/profile/ProfileModel.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/lobby/LobbyRoomModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/models/state/States.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

namespace {
// Leaving this map sets the career switch whatever the caller passed.
constexpr int kTutorialMapId = 100;

// Without a locale model the key itself is shown, so an alert can still be built.
std::string text(const LocaleModel* locale, const std::string& key) { return locale ? locale->get(key) : key; }
} // namespace

// Building and showing the alert are both inside the try: a failure is logged and goes no further,
// so that leaveUnplayableMap still reaches the lobby.
void showMapErrorAlert(ICommandMapper& mapper, const LocaleModel* locale) {
    AlertVoBuilder builder;
    builder.type = &AlertType::WARNING;
    builder.title = text(locale, "alert_common_error_title");
    builder.text = text(locale, "alert_server_error");
    builder.okLabel = text(locale, "alert_common_ok");
    builder.commandMapper = &mapper;
    try {
        mapper.execute<ShowAlertCommand>(ShowAlertCommand::data(builder.build()));
    } catch (const std::exception& e) {
        log("GameContext", "The error alert cannot be shown: {}", e.what());
    }
}

void leaveUnplayableMap(ICommandMapper& mapper, const AppModel& app, const LocaleModel* locale) {
    // Id 0 means that no map is current; then neither the alert nor the lobby command runs.
    if (app.currentMapId() == 0) return;
    showMapErrorAlert(mapper, locale);
    mapper.execute<GotoLobbyCommand>();
}

void PromptToExitWorldCommand::execute() {
    AppModel& app = *appModel;
    WorldRoomModel& room = *worldRoomModel;
    // The loaded map's own id wins; the app's id stands in while the room has no map spec.
    const int mapId = room.mapSpec() ? room.mapSpec()->id() : app.currentMapId();
    const LobbyState* state = lobbyState.get();
    // A state object passed in wins over a name. An unknown name is logged and the exit goes on
    // without a chosen screen.
    if (!state && !lobbyStateName->empty()) {
        try {
            state = &LobbyState::fromName(*lobbyStateName);
        } catch (const std::exception& e) {
            log("PromptToExitWorldCommand", "No lobby screen is called '{}': {}", *lobbyStateName, e.what());
        }
    }
    if (state) {
        app.setLobbyStateAfterPersonalDataPopulated(state);
        // Data is stored only along with a state, and null data leaves the stored value untouched.
        if (!stateData->is_null()) app.setLobbyStateDataAfterPersonalDataPopulated(Value(*stateData));
    }
    const bool nextMission = *playNextMission;
    // Missions follow each other by map id: leaving map 7 this way sets 8.
    if (nextMission) app.setNextMissionId(mapId + 1);
    app.setChangeModToCareer(*changeModToCareer || mapId == kTutorialMapId);

    const Mod* mod = app.selectedMod();
    const bool leaveDirectly = (mod && mod->isOnline()) || app.selectedGameType() == &GameType::MISSION;
    ICommandMapper& mapper = *commandMapper;
    // The alert may call this function after the command has been injected again, so it captures
    // plain pointers and values instead of the command's fields. The mapper and the app model must
    // outlive the alert.
    const AppModel* appNow = &app;
    const int promptedMapId = app.currentMapId();
    auto leave = [&mapper, appNow, promptedMapId, leaveDirectly] {
        // A prompt answered after its map was left another way (a lost connection) has nothing left to leave.
        if (appNow->currentMapId() != promptedMapId) return;
        if (leaveDirectly)
            mapper.execute<GotoLobbyCommand>();
        else
            // Offline practice closes the in-process connection; the main table's disconnect rows go to the lobby.
            mapper.execute<DisconnectFromSocketServerCommand>();
    };

    const bool finished = room.roundModelImmutable().currentState() == &RoundState::FINISHED;
    // A finished round alone does not skip the question; it also takes a next mission, an
    // automatic return to the lobby or a contest. A round still running asks unless dontAlert is
    // set.
    if (*dontAlert || (finished && (nextMission || app.returnPlayerToLobbyOnRoundComplete() || room.isContest()))) {
        leave();
        return;
    }
    AlertModel* alerts = alertModel.get();
    // An exit asked for while another alert is up is dropped; without the alert service there is no one to ask.
    if (alerts && alerts->isShown()) return;
    if (!alerts) {
        leave();
        return;
    }
    const LocaleModel* locale = localeModel.get();
    AlertVoBuilder builder;
    builder.type = &AlertType::WARNING;
    builder.title = text(locale, "alert_common_warning_title");
    builder.text = text(locale, "alert_exit_map_text");
    builder.okLabel = text(locale, "alert_common_ok");
    builder.cancelLabel = text(locale, "alert_common_cancel");
    builder.okFunc = leave;
    builder.commandMapper = &mapper;
    mapper.execute<ShowAlertCommand>(ShowAlertCommand::data(builder.build()));
}

void GotoLobbyCommand::execute() {
    AppModel& app = *appModel;
    // Weapons picked up on the map are taken off the profile before anything else, so they do not
    // follow the player into the lobby.
    if (ProfileModel* profile = userModel->currentProfile()) profile->removeCollectedOnMapWeapons();
    ICommandMapper& mapper = *commandMapper;
    // A mission left while it runs is logged as abandoned; the main context, which has no room, logs nothing.
    if (const WorldRoomModel* room = worldRoomModel.get();
        room && room->gameType() == &GameType::MISSION &&
        room->roundModelImmutable().currentState() == &RoundState::STARTED)
        mapper.execute<LogMissionProgressCommand>(Json{{"result", "exit"}});
    mapper.execute<HideAdsBannerCommand>();
    app.setIsCreatingContest(false);
    LobbyRoomModel* selectedRoom = selectedRoomModel.get();
    app.clearCurrentMap();
    if (selectedRoom) selectedRoom->setId(0);
    // The rating prompt, once per installation, on phones, from level 2 on; its chance is used up first.
    const ProfileModel* profile = userModel->currentProfileImmutable();
    // Without a settings model the prompt is skipped, as there would be nowhere to keep the mark
    // that it was shown.
    if (PlatformUtils::isMobile() && settingsModel && profile && profile->level() >= 2 &&
        !settingsModel->rateUsIsShown()) {
        settingsModel->setRateUsIsShown(true);
        mapper.execute<ShowRateUsCommand>();
    }
    // Only career exits ask for an interstitial, and only after the map has been cleared. The
    // command itself turns away paying users and an inactive app.
    if (app.selectedMod() == &Mod::CAREER) mapper.execute<ShowAdsInterstitial>();
}

} // namespace mrv
