#pragma once
// The explosive behaviour of a prop (class alias "io_explosive"): a stock of health that each local hit
// uses up, announcing the hit and, when none is left, the explosion. It is never restored: a prop that
// comes back within the same game keeps what it used up.

#include "core/common/Enum.hpp"
#include "game/models/world/body/controllable/AbstractPhysControllable.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>

namespace mrv {

class InteractiveBodyModel;

struct InteractiveExplosiveMessage {
    static constexpr MessageType EXPLODE{"INTERACTIVE_EXPLODE"};
    static constexpr MessageType DAMAGED{"INTERACTIVE_DAMAGED"};
};

class InteractiveExplosive : public AbstractPhysControllable {
public:
    static constexpr const char* ALIAS = "io_explosive";

    /// `data` is its settings object: "health" (0 without).
    InteractiveExplosive(InteractiveBodyModel& owner, const Json& data);

    std::int32_t health() const { return health_; }
    InteractiveExplosive& explode();

private:
    std::int32_t health_ = 0;
};

using IInteractiveExplosive = InteractiveExplosive;
using IInteractiveExplosiveImmutable = const InteractiveExplosive;

} // namespace mrv
