#pragma once
// Steps around the lobby's item operations.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/businessOperation/BusinessOperationModel.hpp"

namespace mrv {

/// Runs after an operation's answer has been handled (success or failure): a repeated answer must not apply the
/// operation a second time.
class BusinessOperationAnswerHandledCommand final : public AbstractAppCommand {
public:
    void execute() override { model->setWaitServerValidation(false); }

private:
    Autowired<IBusinessOperationModel> model{this};
};

} // namespace mrv
