#pragma once
// The account of an online login: taken from the game services on phones, typed in the login form on desktop,
// or a guest account remembered from the last career login or made up; then registered with the API server.

#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/user/UserModel.hpp"

#include <string>

namespace mrv {

class Clock;
class Random;

/// Locks the app and takes the signed-in game-services account, or starts the sign-in.
class GetAccountIdFromExternalServiceCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
    Autowired<IGameServicesModel> gameServicesModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

class SignInCommand final : public AbstractAppCommand {
public:
    void execute() override { gameServicesModel->signIn(); }

private:
    Autowired<IGameServicesModel> gameServicesModel{this};
};

/// The signed-in game-services account becomes the player's.
class SpecifyUserAccountIdFromModelCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IGameServicesModel> gameServicesModel{this};
    Autowired<IUserModel> userModel{this};
};

/// Sets the account id and nickname: the given ones, or a fresh guest account (`generateAccount`), in either case
/// replaced by the account of the last career login when `loadFromCache`.
class SpecifyUserAccountIdManuallyCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IUserModel> userModel{this};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
    Autowired<Clock> clock{this, orElse()};
    Autowired<Random> random{this, orElse()};
    Autowired<std::string> accountId{this, "accountId", orElse(std::string())};
    Autowired<std::string> nickname{this, "nickname", orElse(std::string())};
    Autowired<bool> loadFromCache{this, "loadFromCache", orElse(true)};
    Autowired<bool> generateAccount{this, "generateAccount", orElse(false)};
};

/// Registers the player's account with the API server.
class RegisterPlayerCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<IUserModel> userModel{this};
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
};

/// An "OK" registration logs the player in to the API; any other answer leaves the flag false.
class HandleRegisterPlayerResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override { appModel->setIsLoggedInToAPI(true); }
    void handleFailResult() override { appModel->setIsLoggedInToAPI(false); }
    void handleUnknownResult() override { appModel->setIsLoggedInToAPI(false); }
};

/// The game-services sign-in's answer: "OK" logs the player in to the API and gives the password of the socket
/// login, which stays in memory only; any other answer leaves the flag false.
class HandleRegisterGooglePlayerResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleFailResult() override { appModel->setIsLoggedInToAPI(false); }
    void handleUnknownResult() override { appModel->setIsLoggedInToAPI(false); }

private:
    Autowired<IUserModel> userModel{this};
};

/// Links the account the player now signed in with to the player who is logged in to the game socket.
class GoogleRegisterCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "google_register";
    static constexpr std::string_view DESCRIPTION = "Send googleRegister message. Params: accountId";
    void execute() override;

private:
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<ISocketRequestPrefixModel> prefixModel{this, orElse()};
};

/// The link's answer: the server's account id (without a new registration) and nickname become the player's.
class HandleGoogleRegisterResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

/// Logs in to career with a made-up guest account, without the login form.
class DebugRegisterCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "reg";
    static constexpr std::string_view DESCRIPTION = "Register user manually with random data.";
    void execute() override;

private:
    Autowired<IAppModel> appModel{this};
};

/// The sign-out of a lost connection: the achievements and the game services' data go, while the device account
/// stays signed in to the game services and the local slots stay.
class SignOutSilentCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IUserModel> userModel{this};
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
};

/// Forgets the account: achievements, the game-services account and the three local slots.
class SignOutCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IUserModel> userModel{this};
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
    Autowired<ISaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

} // namespace mrv
