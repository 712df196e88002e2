#pragma once
// Conditions on the application model.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"

namespace mrv {

/// The app is locked while a request is pending; player actions carry it as a guard that must refuse.
class AppIsLockedGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->locked(); }

private:
    Autowired<IAppModelImmutable> appModel{this};
};

} // namespace mrv
