#pragma once
// Conditions on missions: whether the chosen mission may be played, and whether the locally saved user holds
// mission rewards the server has not seen yet.

#include "game/commands/guards/AbstractAlertGuards.hpp"

namespace mrv {

class SaveModel;

/// Loads the locally saved user afresh and allows when one of its profile's missions has a reward received.
class NeedToSyncMissionsGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<SaveModel> localSaveModel{this, "localSaveModel"};
};

/// The chosen mission is not locked; a locked one shows why.
class MissionIsEnabledGuards final : public AbstractAlertGuards {
public:
    bool allows() const override;

private:
    Autowired<bool> unlocked{this, "unlocked", orElse(false)};
};

} // namespace mrv
