#pragma once
// Messages of the module contexts. `READY` bubbles from the lobby or game context whenever its screens can be
// shown; the main context turns it into the lobby or game state. `EXIT` is declared for completeness and sent
// by nothing.

#include "core/common/Enum.hpp"

namespace mrv {

struct ContextMessage {
    static constexpr MessageType EXIT{"EXIT"};
    static constexpr MessageType READY{"READY"};
};

} // namespace mrv
