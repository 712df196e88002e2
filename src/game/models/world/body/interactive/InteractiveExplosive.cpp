/*
 * Counts a prop's health down by one per hit and announces the outcome.
 */
#include "game/models/world/body/interactive/InteractiveExplosive.hpp"

#include "game/models/world/body/interactive/InteractiveBodyModel.hpp"
#include "platform/data/Numbers.hpp"

namespace mrv {

InteractiveExplosive::InteractiveExplosive(InteractiveBodyModel& owner, const Json& data)
    : AbstractPhysControllable(owner) {
    if (data.is_object() && data.contains("health") && data["health"].is_number())
        health_ = toInt32(data["health"].get<double>());
}

InteractiveExplosive& InteractiveExplosive::explode() {
    // With health 2 the first hit sends DAMAGED and the second EXPLODE; with 0 the first hit
    // already explodes.
    --health_;
    notify(health_ <= 0 ? InteractiveExplosiveMessage::EXPLODE : InteractiveExplosiveMessage::DAMAGED);
    return *this;
}

} // namespace mrv
