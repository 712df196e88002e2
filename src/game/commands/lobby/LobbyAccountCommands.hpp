#pragma once
// The account of an online login: taken from the game services on phones, typed in the login form on desktop,
// or a guest account remembered from the last career login or made up; then registered with the API server.

#include "devkit/gameServices/GameServicesModel.hpp"
#include "devkit/save/SaveModel.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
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
    Autowired<IUserModelImmutable> userModel{this};
    Autowired<IGameServicesModel> gameServicesModel{this, orElse()};
};

/// An "OK" registration logs the player in to the API; any other answer leaves the flag false.
class HandleRegisterPlayerResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override { appModel->setIsLoggedInToAPI(true); }
    void handleFailResult() override { appModel->setIsLoggedInToAPI(false); }
    void handleUnknownResult() override { appModel->setIsLoggedInToAPI(false); }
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
