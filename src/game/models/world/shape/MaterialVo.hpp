#pragma once
// What a shape is made of, as the level files give it. A default record stands for an absent
// "material": the shape then takes its body's material.

#include "platform/data/Json.hpp"
#include "platform/physics/PhysicsTypes.hpp"

namespace mrv {

class MaterialVo {
public:
    /// The default record.
    MaterialVo() = default;
    /// A record of its own from an object (an empty or null one gives the default values).
    explicit MaterialVo(const Json& json);

    double elasticity() const { return elasticity_; }
    double dynamicFriction() const { return dynamicFriction_; }
    double staticFriction() const { return staticFriction_; }
    double density() const { return density_; }
    double rollingFriction() const { return rollingFriction_; }
    bool isDefault() const { return isDefault_; }
    /// The engine's material: its one friction is the sliding friction. Rolling friction is the bodies'
    /// angular damping, static friction has no counterpart.
    PhysicsMaterial toPhysics() const { return {elasticity_, dynamicFriction_, density_}; }

    /// A record of its own with these values, for the materials the code fixes.
    static MaterialVo with(double elasticity, double dynamicFriction, double staticFriction, double density,
                           double rollingFriction);
    /// The record of the "material" member of `owner`: default when the member is absent.
    static MaterialVo of(const Json& owner);

private:
    double elasticity_ = 0.0;
    double dynamicFriction_ = 1.0;
    double staticFriction_ = 2.0;
    double density_ = 1.0;
    double rollingFriction_ = 0.001;
    bool isDefault_ = true;
};

} // namespace mrv
