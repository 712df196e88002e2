#pragma once
// Conditions on the state of the context's round: the room's round in the game, the server's own in process.

#include "game/commands/AbstractAppCommand.hpp"

namespace mrv {

class RoundModel;

/// Attacks and pick-ups need a running round or its warm-up.
class RoundStartedOrWarmUpGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<RoundModel> roundModel{this};
};

class RoundFinishedGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<RoundModel> roundModel{this};
};

} // namespace mrv
