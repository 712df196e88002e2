#pragma once
// Whether a map is open or the lobby shows.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"

namespace mrv {

class IsInWorldGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->currentMapId() != 0; }

private:
    Autowired<IAppModel> appModel{this};
};

class IsInLobbyGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->currentMapId() == 0; }

private:
    Autowired<IAppModel> appModel{this};
};

} // namespace mrv
