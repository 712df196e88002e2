/*
 * Answers server failures with a warning alert, built by one shared helper. Socket errors and
 * failed API requests first clear the API login and disconnect, and show the alert last. An
 * unknown socket action gets the alert alone, with no logout or disconnection.
 */
#include "game/commands/main/ServerErrorCommands.hpp"

#include "game/commands/main/AlertCommands.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

// textKey is a key looked up in the locale, not the text itself.
void showWarningAlert(ICommandMapper& mapper, const LocaleModel& locale, const std::string& textKey) {
    AlertVoBuilder b;
    b.title = locale.get("alert_common_warning_title");
    b.text = locale.get(textKey);
    b.okLabel = locale.get("alert_common_ok");
    mapper.executeCommand(classKey<ShowAlertCommand>(), ShowAlertCommand::data(b.build()));
}

void HandleSocketServerErrorCommand::execute() {
    // Copied first: the disconnection below runs other rows, which inject this command again.
    ICommandMapper* mapper = commandMapper.get();
    const LocaleModel* locale = localeModel.get();
    appModel->setIsLoggedInToAPI(false);
    disconnect(false);
    if (mapper) showWarningAlert(*mapper, *locale, "alert_server_error");
}

void HandleAPIServerErrorCommand::execute() {
    ICommandMapper* mapper = commandMapper.get();
    const LocaleModel* locale = localeModel.get();
    const HTTPService& service = HTTPService::fromURL(httpModel->url());
    // Comes before any change: when the service does not count its failure as an error, the login
    // flag and the connection are left as they are and no alert is shown.
    if (!service.throwErrorOnFail()) return;
    log("HandleAPIServerErrorCommand", "The request {} failed", httpModel->url());
    appModel->setIsLoggedInToAPI(false);
    disconnect(false);
    if (mapper) showWarningAlert(*mapper, *locale, "alert_server_error");
}

void HandleUnknownSocketActionCommand::execute() {
    showWarningAlert(*commandMapper, *localeModel, "alert_invalid_socket_request");
}

} // namespace mrv
