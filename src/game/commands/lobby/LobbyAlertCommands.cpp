/*
 * Builds alerts from localized texts and hands them to ShowAlertCommand: a failed response, two
 * exit prompts and the update offer. The prompts do not carry out the action themselves. They
 * store the follow-up command in the alert as a class key, together with the command mapper needed
 * to run it. ExitGameCommand is one such follow-up and ends the application through the native
 * stage.
 */
#include "game/commands/lobby/LobbyAlertCommands.hpp"

#include "devkit/utils/PlatformUtils.hpp"
#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/lobby/LobbyLoginCommands.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/commands/lobby/LobbyShareCommands.hpp"
#include "game/commands/main/AlertCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

namespace {

/// An alert carries its texts in the player's language; without a text table the key stands in.
std::string localText(const ILocaleModelImmutable* locale, const char* key) {
    return locale ? locale->get(key) : std::string(key);
}

} // namespace

void HandleFailResponseCommand::execute() {
    const std::string reason = latestResponseModel->errorReason().value_or(std::string());
    // The reason is part of the text key: "banned" looks up "error_reason_banned". An empty
    // result, or no locale model, leads to the technical text below, which names the socket action
    // first, else the HTTP service, else gives the bare reason.
    std::string text = localeModel ? localeModel->get("error_reason_" + reason) : std::string();
    if (text.empty()) {
        if (const SocketAction* action = latestResponseModel->socketAction()) {
            // For an action named LOGIN with id 5 and reason "banned" this gives "LOGIN: 5" with
            // "banned" on the next line.
            text = std::string(action->name()) + ": " + std::to_string(action->id()) + "\n" + reason;
        } else if (const HTTPService* service = latestResponseModel->httpService()) {
            // The path without its query: the query may carry an access key.
            std::string path = service->url();
            // Cuts from the first question mark on, so "/register?key=1" is shown as "/register";
            // a path without one stays whole.
            if (auto q = path.find('?'); q != std::string::npos) path.erase(q);
            text = std::string(service->name()) + ": " + path + "\n" + reason;
        } else {
            text = reason;
        }
    }
    AlertVoBuilder alert;
    alert.title = localText(localeModel.get(), "alert_common_error_title");
    alert.text = text;
    alert.okLabel = localText(localeModel.get(), "alert_common_close");
    alert.type = &AlertType::WARNING;
    commandMapper->execute<ShowAlertCommand>(ShowAlertCommand::data(alert.build()));
}

void PromptToExitGameCommand::execute() {
    // An alert already on screen suppresses the prompt, so repeated exit requests do not pile up.
    // Without an alert model that check is skipped and the prompt is shown.
    if (!PlatformUtils::isInstalledApp() || (alertModel && alertModel->isShown())) return;
    AlertVoBuilder alert;
    alert.title = localText(localeModel.get(), "alert_exit_game_title");
    alert.text = localText(localeModel.get(), "alert_exit_game_text");
    alert.okLabel = localText(localeModel.get(), "alert_common_yes");
    alert.cancelLabel = localText(localeModel.get(), "alert_common_no");
    alert.okCommand = classKey<ExitGameCommand>();
    alert.commandMapper = commandMapper.get();
    commandMapper->execute<ShowAlertCommand>(ShowAlertCommand::data(alert.build()));
}

void PromptToExitToMainScreenCommand::execute() {
    AlertVoBuilder alert;
    alert.type = &AlertType::INFO;
    alert.title = localText(localeModel.get(), "alert_exit_to_main_title");
    alert.text = localText(localeModel.get(), "alert_exit_to_main_text");
    alert.okLabel = localText(localeModel.get(), "alert_common_yes");
    alert.cancelLabel = localText(localeModel.get(), "alert_common_no");
    // Confirming runs the disconnect from the socket server; no navigation is requested here.
    alert.okCommand = classKey<DisconnectFromSocketServerCommand>();
    alert.commandMapper = commandMapper.get();
    commandMapper->execute<ShowAlertCommand>(ShowAlertCommand::data(alert.build()));
}

void UpdateGameCommand::execute() {
    AlertVoBuilder alert;
    // With an empty URL the builder's imageURL keeps its default instead of receiving an empty
    // string.
    if (const std::string& image = appModel->updateGameImageURL(); !image.empty()) alert.imageURL = image;
    alert.title = localText(localeModel.get(), "alert_update_title");
    alert.text = localText(localeModel.get(), "alert_update_text");
    alert.type = &AlertType::INFO;
    alert.okLabel = localText(localeModel.get(), "alert_update_button");
    alert.okButtonType = &AlertOkButtonType::HIGHLIGHTED;
    alert.okCommand = classKey<OpenInMarketCommand>();
    alert.cancelLabel = localText(localeModel.get(), "play_screen_title_practice");
    // Declining is a choice of its own: the cancel button carries a command and its parameters,
    // which select the ARENA_SP mod with the state "PLAY", matching the practice label above.
    alert.cancelCommand = classKey<UpdateSelectedModCommand>();
    alert.cancelParams = Json{{"stateName", "PLAY"}, {"modId", Mod::ARENA_SP.id()}};
    alert.commandMapper = commandMapper.get();
    commandMapper->execute<ShowAlertCommand>(ShowAlertCommand::data(alert.build()));
    // The unlock follows the request to show the alert, so the app is not released before the
    // update offer has been issued.
    commandMapper->execute<UnLockAppCommand>();
}

void ExitGameCommand::execute() {
    // The exit state is set first, so it is already in place when quit is called, and it stays set
    // when the game cannot close itself.
    appModel->setExitState(true);
    if (PlatformUtils::isInstalledApp() && nativeStage) {
        // Needs both an installed app and a stage; if either is missing, only the log line below
        // is written.
        nativeStage->quit(0);
        return;
    }
    logcmd("ExitGameCommand", "The game cannot shut itself down here.");
}

} // namespace mrv
