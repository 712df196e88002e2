#pragma once
// A behaviour component of a controllable body: the body calls its hooks on its contacts, once per
// frame and on a reset, always in the body's fixed component order. Every hook does nothing here.

#include "core/mvc/model/Model.hpp"

namespace mrv {

class ControllableBodyModel;

class AbstractPhysControllable : public AbstractModel {
public:
    explicit AbstractPhysControllable(ControllableBodyModel& owner)
        : controllableObject_(&owner) {}

    const ControllableBodyModel* controllableObjectImmutable() const { return controllableObject_; }

    virtual void preCollision(bool) {}
    virtual void beginCollision() {}
    virtual void endCollision() {}
    virtual void onGoingCollision() {}
    virtual void beginSensor() {}
    virtual void endSensor() {}
    virtual void onGoingSensor() {}
    virtual void update() {}
    virtual void reset() {}

    void dispose() override {
        controllableObject_ = nullptr;
        AbstractModel::dispose();
    }

protected:
    ControllableBodyModel* controllableObject() const { return controllableObject_; }
    /// A component leaving its body resets; subclasses add their own handling after calling this.
    void removedFromHierarchy() override { reset(); }

private:
    ControllableBodyModel* controllableObject_;
};

using IControllableComponent = AbstractPhysControllable;
using IControllableComponentImmutable = const AbstractPhysControllable;

} // namespace mrv
