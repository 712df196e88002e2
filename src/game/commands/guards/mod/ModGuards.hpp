#pragma once
// Conditions on the selected play mode. The client reads it from the app model; the in-process server, whose
// context has no app model, from its room.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"

namespace mrv {

class Mod;
class WorldRoomModel;

/// Base of the mode guards: each evaluation takes the selected mode first; every one refuses without a mode.
class AbstractModCheckingGuards : public AbstractAppGuards {
public:
    bool allows() const override;

protected:
    virtual bool test(const Mod& mod) const = 0;

private:
    Autowired<IAppModel> appModel{this, orElse()};
    Autowired<WorldRoomModel> worldRoomModel{this, orElse()};
};

/// Missions.
class SelectedGameModIsSingleGuards final : public AbstractModCheckingGuards {
protected:
    bool test(const Mod& mod) const override;
};

/// Arena, online or practice.
class SelectedGameModIsArenaGuards final : public AbstractModCheckingGuards {
protected:
    bool test(const Mod& mod) const override;
};

class SelectedGameModIsCareerGuards final : public AbstractModCheckingGuards {
protected:
    bool test(const Mod& mod) const override;
};

/// Arena online or career.
class SelectedGameModIsOnlineGuards final : public AbstractModCheckingGuards {
protected:
    bool test(const Mod& mod) const override;
};

} // namespace mrv
