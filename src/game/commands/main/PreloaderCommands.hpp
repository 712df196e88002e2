#pragma once
// Entering the preloader screen state when a map is chosen.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/state/StateModel.hpp"
#include "game/models/state/States.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

/// Makes PRELOADER the main state, from no state or from the lobby only.
class SetPreloaderStateCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "preloader_state_set";
    static constexpr std::string_view DESCRIPTION = "Sets main state to preloader state. Params: none";

    void execute() override {
        const AbstractState* current = stateModel->currentState();
        if (current && current != &MainState::LOBBY) {
            logd("SetPreloaderStateCommand",
                 "Cannot change state: preloader state can be switched, if current state is lobby state");
            return;
        }
        stateModel->setCurrentState(MainState::PRELOADER);
    }

private:
    Autowired<IStateModel> stateModel{this};
};

} // namespace mrv
