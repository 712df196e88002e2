#pragma once

#include "devkit/gameServices/GameServicesModel.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

/// Signs the player in to the game server once the socket is connected: sends LOGIN with the account, the
/// nickname, the selected mode and the device's capability string, signed with the MD5 of that string and
/// the client's address as the API server saw it. On Android, unless the last game-services sign-in failed, the
/// password is the one that sign-in's authorisation gave (null when it gave none); elsewhere it is the
/// "socketLoginPassword" setting.
class LoginToSocketServerCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<ISocketServerDataListModelImmutable> socketServers{this, orElse()};
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
    /// The digest the game server expects from desktop clients, the SHA-1 of the empty text.
    Autowired<std::string> socketLoginPassword{this, "socketLoginPassword",
                                               orElse(std::string("da39a3ee5e6b4b0d3255bfef95601890afd80709"))};
    /// The device description, when the runtime gives a fuller one than the host's.
    Autowired<std::string> systemData{this, "systemData", orElse(std::string())};
};

} // namespace mrv
