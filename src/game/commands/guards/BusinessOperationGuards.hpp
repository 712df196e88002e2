#pragma once
// Conditions on the lobby's item operation.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/businessOperation/BusinessOperationModel.hpp"

namespace mrv {

/// An item operation has been sent and its answer not yet handled: only then does an answer reach the completion.
class BusinessOperationModelIsWaitingForServerValidationGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return model->waitServerValidation(); }

private:
    Autowired<IBusinessOperationModelImmutable> model{this};
};

} // namespace mrv
