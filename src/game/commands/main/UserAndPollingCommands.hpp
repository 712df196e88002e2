#pragma once
// The keep-alive poll of the game server while logged in, and the console's look at the current user.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/ping/PingModel.hpp"

namespace mrv {

class UserModel;
class Runtime;

class StartPollingCommand final : public AbstractAppCommand {
public:
    void execute() override { pingModel->startPolling(); }

private:
    Autowired<IPingModel> pingModel{this};
};

class StopPollingCommand final : public AbstractAppCommand {
public:
    void execute() override { pingModel->stopPolling(); }

private:
    Autowired<IPingModel> pingModel{this};
};

/// Prints the current user's ids and copies the user's data to the clipboard, without the account id: on desktop
/// that id is the only credential.
class ShowCurrentUserInfoCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "user_info";
    static constexpr std::string_view DESCRIPTION = "Shows data of current user. Params: none;";
    void execute() override;

private:
    Autowired<const UserModel> userModel{this};
    Autowired<Runtime> stage{this, "nativeStage", orElse()};
};

} // namespace mrv
