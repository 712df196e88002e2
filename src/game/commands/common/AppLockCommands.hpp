#pragma once
// The app lock around pending requests: while locked, input is blocked and the busy overlay shows (without
// dimming when the lock was taken silently). One unlock releases it: the lock is a flag, not a count.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"

namespace mrv {

/// Locks the app, without the busy overlay's dimming when `silent`.
class LockAppCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setLocked(true, *silent); }

private:
    Autowired<IAppModel> appModel{this};
    Autowired<bool> silent{this, "silent", orElse(false)};
};

/// Unlocks the app.
class UnLockAppCommand final : public AbstractAppCommand {
public:
    void execute() override { appModel->setLocked(false); }

private:
    Autowired<IAppModel> appModel{this};
};

} // namespace mrv
