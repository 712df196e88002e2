/*
 * Compares the current state by address with the shared RoundState constants, so a null state or a
 * copied one satisfies neither guard.
 */
#include "game/commands/guards/round/RoundGuards.hpp"

#include "game/enums/RoundEnums.hpp"
#include "game/models/round/RoundModel.hpp"

namespace mrv {

bool RoundStartedOrWarmUpGuards::allows() const {
    const RoundState* state = roundModel->currentState();
    return state == &RoundState::STARTED || state == &RoundState::WARM_UP;
}

bool RoundFinishedGuards::allows() const { return roundModel->currentState() == &RoundState::FINISHED; }

} // namespace mrv
