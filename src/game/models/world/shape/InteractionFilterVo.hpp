#pragma once
// A shape's collision filter as the level files give it: three 32-bit group/mask pairs. A default
// record stands for an absent "filter": the shape then takes its body's filter.

#include "platform/data/Json.hpp"
#include "platform/physics/PhysicsTypes.hpp"

#include <cstdint>

namespace mrv {

class InteractionFilterVo {
public:
    /// The default record: group 1 and mask -1 in all three pairs.
    InteractionFilterVo() = default;
    /// A record of its own from an object; absent members keep the defaults.
    explicit InteractionFilterVo(const Json& json);
    /// A record of its own with the given collision pair; the sensor and fluid pairs keep the defaults.
    static InteractionFilterVo collisionOnly(std::int32_t group, std::int32_t mask);

    std::int32_t collisionGroup() const { return collisionGroup_; }
    std::int32_t collisionMask() const { return collisionMask_; }
    std::int32_t sensorGroup() const { return sensorGroup_; }
    std::int32_t sensorMask() const { return sensorMask_; }
    std::int32_t fluidGroup() const { return fluidGroup_; }
    std::int32_t fluidMask() const { return fluidMask_; }
    bool isDefault() const { return isDefault_; }
    InteractionFilter toPhysics() const {
        return {collisionGroup_, collisionMask_, sensorGroup_, sensorMask_, fluidGroup_, fluidMask_};
    }

    /// The record of the "filter" member of `owner`: default when the member is absent.
    static InteractionFilterVo of(const Json& owner);

private:
    std::int32_t collisionGroup_ = 1;
    std::int32_t collisionMask_ = -1;
    std::int32_t sensorGroup_ = 1;
    std::int32_t sensorMask_ = -1;
    std::int32_t fluidGroup_ = 1;
    std::int32_t fluidMask_ = -1;
    bool isDefault_ = true;
};

} // namespace mrv
