#pragma once
// The console's look at the current user; the keep-alive poll commands come with the ping commands.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/commands/net/PingCommands.hpp"

namespace mrv {

class UserModel;
class Runtime;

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
