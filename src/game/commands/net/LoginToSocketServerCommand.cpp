/*
 * Gathers account, mode and device data into the login record and sends its JSON as the LOGIN
 * request.
 */
#include "game/commands/net/LoginToSocketServerCommand.hpp"

#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/vo/JsonRequestVos.hpp"
#include "platform/data/Digest.hpp"
#include "platform/net/CapabilityString.hpp"
#include "platform/runtime/Platform.hpp"

namespace mrv {

void LoginToSocketServerCommand::execute() {
    // An injected description wins over the host's. The chosen text is kept in one variable
    // because the record and the hash must use the same one.
    const std::string device = systemData->empty() ? capabilityString(hostCapabilities()) : *systemData;
    const std::string clientIP = socketServers ? socketServers->clientIP() : std::string();
    auto& vo = *communicatorVoPoolFactory->singleton<LoginVo>();
    vo.accountId = userModel->accountId();
    // On Android after a sign-in that did not fail, that sign-in's password, JSON null when it gave none.
    const bool signInFailed = gameServicesModel && gameServicesModel->signInFailed();
    // Without a game-services model `signInFailed` is false, so Android then takes the user
    // model's password as well.
    if (currentPlatform() == PlatformKind::Android && !signInFailed)
        vo.password = userModel->password();
    else
        vo.password = *socketLoginPassword;
    vo.networkId = 1;
    vo.nickname = userModel->nickname();
    vo.mod = appModel->selectedMod() ? appModel->selectedMod() : &Mod::ARENA_SP;
    vo.systemData = device;
    // The device text comes first and the address follows with no separator; changing either order
    // or text changes the digest.
    vo.hash = md5Hex(device + clientIP);
    sendJsonRequest(SocketAction::LOGIN.id(), vo.json());
}

} // namespace mrv
