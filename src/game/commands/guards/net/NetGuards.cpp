/*
 * Tells whether the current request locks the app, whether the socket server list is filled and
 * whether a server is under maintenance. The lock flag belongs to the action or service found from
 * the request's id or URL. Both maintenance guards share one alert, and for them allowing means
 * that the server is down.
 */
#include "game/commands/guards/net/NetGuards.hpp"

#include "game/commands/common/AppLockCommands.hpp"
#include "game/commands/lobby/LobbyNavigationCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/alert/AlertVo.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"

namespace mrv {

bool RequestSocketActionLocksAppGuards::allows() const {
    return SocketAction::fromId(socketModel->requestActionId()).lockApp();
}

bool RequestHTTPActionLocksAppGuards::allows() const { return HTTPService::fromURL(httpModel->url()).lockApp(); }

bool SocketServerListIsPopulatedGuards::allows() const { return socketServerDataListModel->populated(); }

void AbstractMaintenanceGuards::showMaintenanceAlert() const {
    AlertVoBuilder builder;
    builder.type = &AlertType::INFO;
    builder.title = text("alert_socket_maintenance_title");
    builder.text = text("alert_socket_maintenance");
    builder.okLabel = text("play_screen_title_practice");
    builder.okButtonType = &AlertOkButtonType::HIGHLIGHTED;
    // OK leads to the practice arena on the play screen instead of the server.
    builder.okCommand = classKey<UpdateSelectedModCommand>();
    builder.okParams = Json{{"stateName", "PLAY"}, {"modId", Mod::ARENA_SP.id()}};
    // Closing the alert runs the unlock, so an app locked for the request does not stay locked.
    builder.closeCommand = classKey<UnLockAppCommand>();
    showAlert(builder);
}

bool SocketServerIsUnderMaintenanceGuards::allows() const {
    // The alert is shown on every evaluation during maintenance, not just the first.
    if (!socketModel->underMaintenance()) return false;
    showMaintenanceAlert();
    return true;
}

bool HTTPServerIsUnderMaintenanceGuards::allows() const {
    if (!httpModel->underMaintenance()) return false;
    showMaintenanceAlert();
    return true;
}

} // namespace mrv
