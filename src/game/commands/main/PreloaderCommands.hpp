#pragma once
// The main state: the preloader when a map is chosen, then the lobby or the game once its context is ready.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"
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

/// Makes LOBBY the main state in the lobby (map id 0), else GAME.
class SetLobbyOrGameStateCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "state_lobby_or_game";
    static constexpr std::string_view DESCRIPTION =
        "Chooses to which state to switch between lobby and game states. Params: none";

    void execute() override {
        stateModel->setCurrentState(appModel->currentMapId() == 0 ? static_cast<const AbstractState&>(MainState::LOBBY)
                                                                  : MainState::GAME);
    }

private:
    Autowired<IStateModel> stateModel{this};
    Autowired<IAppModelImmutable> appModel{this};
};

} // namespace mrv
