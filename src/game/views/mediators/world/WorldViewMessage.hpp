#pragma once
// What the world driver sends while a round runs: the frame beat, the re-send of a controlled fighter's
// state and the request for another bot. All three bubble to the game context.

#include "core/common/Enum.hpp"

namespace mrv {

struct WorldViewMessage {
    static constexpr MessageType UPDATE_WORLD{"UPDATE_WORLD"};
    static constexpr MessageType SYNC_PLAYER_POSITION{"SYNC_PLAYER_POSITION"};
    static constexpr MessageType CREATE_BOT{"CREATE_BOT"};
};

} // namespace mrv
