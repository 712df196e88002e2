#pragma once
// The lobby's item operations (rent, equip, unequip, sell): the start, which records the operation and sends its
// request, the completion, which applies the server's answer to the account and the current profile, and the
// step that ends the wait for that answer. The client changes no money or ownership before the answer.

#include "devkit/gameAnalytics/GameAnalyticsService.hpp"
#include "devkit/social/SocialModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/models/businessOperation/BusinessOperationModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/user/UserModel.hpp"

#include <string>

namespace mrv {

class BusinessOperationType;

/// The operation kind of a name, e.g. "RENT_WEAPON"; throws std::invalid_argument
/// "Invalid business operation type: <name>" for any other text.
const BusinessOperationType& businessOperationTypeFromName(std::string_view name);

/// Records the operation `operationType` on `itemId` with the prices the screen passed (`priceSilver`,
/// `priceGold`, for the money guard only) and sends its request. While an answer is awaited a second start is
/// refused; a rent of an armour or artifact that the catalogue lacks sends and records nothing.
class StartBusinessOperationCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<IGameItemsSpecModelImmutable> gameItemsSpecModel{this};
    Autowired<IBusinessOperationModel> businessOperationModel{this};
    Autowired<std::string> operationType{this, "operationType"};
    Autowired<int> itemId{this, "itemId"};
    Autowired<int> priceSilver{this, "priceSilver", orElse(0)};
    Autowired<int> priceGold{this, "priceGold", orElse(0)};
};

/// Applies the answer to the recorded operation: on success the balances the answer carries, the ownership
/// change on the current profile and a local save; in both cases the item's fresh prices and the analytics and
/// social events. An answer that is neither success nor failure changes nothing.
class CompleteBusinessOperationCommand final : public AbstractHandleJSONResponseCommand {
protected:
    void handleSuccessResult() override;
    void handleFailResult() override;
    void handleUnknownResult() override {}

private:
    void reportItem();

    Autowired<IUserModel> userModel{this};
    Autowired<IBusinessOperationModel> businessOperationModel{this};
    Autowired<GameAnalyticsService> gameAnalyticsService{this, orElse()};
    Autowired<ISocialModel> socialModel{this, orElse()};
};

/// Runs after an operation's answer has been handled (success or failure), and on a disconnect: a repeated
/// answer must not apply the operation a second time, and the next operation may start.
class BusinessOperationAnswerHandledCommand final : public AbstractAppCommand {
public:
    void execute() override { model->setWaitServerValidation(false); }

private:
    Autowired<IBusinessOperationModel> model{this};
};

} // namespace mrv
