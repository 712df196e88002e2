#pragma once
// Rewards the lobby asks the server for: an achievement's reward by its catalogue id, and the money an answer
// carries in its user.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/user/UserModel.hpp"

namespace mrv {

/// Claims the reward of achievement `id`: the body is the catalogue id alone.
class AchievementGetRewardCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<int> id{this, "id", orElse(0)};
};

/// The coins and cash of an "OK" answer's user, where it gives them.
class HandleGetMoneyResponseCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleUnknownResult() override {}

private:
    Autowired<IUserModel> userModel{this};
};

} // namespace mrv
