#pragma once
// The messages of the leaders screen. The lobby has no such screen: presentation mode switches to the LEADERS
// state, which no screen shows, and nothing sends them.

#include "core/common/Enum.hpp"

namespace mrv {

struct LeadersScreenViewMessage {
    static constexpr MessageType GET_DATA{"GET_DATA"};
};

} // namespace mrv
