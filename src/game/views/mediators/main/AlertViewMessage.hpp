#pragma once
// The buttons of the alert on screen, as the alert view reports them; the main table answers each with the
// alert model's outcome and the hide step.

#include "core/common/Enum.hpp"

namespace mrv {

struct AlertViewMessage {
    static constexpr MessageType OK{"OK"};
    static constexpr MessageType CANCEL{"CANCEL"};
    static constexpr MessageType CLOSE{"CLOSE"};
};

} // namespace mrv
