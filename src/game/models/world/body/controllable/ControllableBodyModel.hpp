#pragma once
// A body that does its work through behaviour components: it keeps them in a fixed order, hands them its
// contact callbacks and a per-frame update, resets them with itself and can switch its gravity off.

#include "core/factory/Injectable.hpp"
#include "game/models/world/body/BodyModel.hpp"
#include "platform/display/FrameClock.hpp"

#include <memory>
#include <vector>

namespace mrv {

class AbstractPhysControllable;

class ControllableBodyModel : public BodyModel {
public:
    using Component = std::shared_ptr<AbstractPhysControllable>;

    using BodyModel::BodyModel;
    ~ControllableBodyModel() override;

    bool zeroGravity() const;
    /// The frame clock that runs the components' timers; null where the factory maps none.
    FrameClock* frameClock() const { return frameClock_.get(); }
    const std::vector<Component>& controllableComponentsImmutable() const { return components_; }
    bool containsControllableComponent(const AbstractPhysControllable& component) const;
    ControllableBodyModel& setZeroGravity(bool value);
    /// The first component of that concrete type, or null.
    template <typename T>
    std::shared_ptr<T> getControllableComponentByClass() const {
        for (const Component& c : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(c)) return typed;
        }
        return nullptr;
    }

    BodyModel& resetPositionToInitial() override;
    void interact(double timePassed) override;
    bool onBodyPreCollision(PhysicsVec normal, PhysicsShape* otherShape = nullptr,
                            PhysicsBody* otherBody = nullptr) override;

protected:
    ControllableBodyModel& addControllableComponent(const Component& component);
    ControllableBodyModel& removeControllableComponent(const Component& component);
    ControllableBodyModel& setControllableComponents(const std::vector<Component>& list);
    bool collisionJustEnded() const { return collisionJustEnded_; }

    void handleBeginCollision() override;
    void handleEndCollision() override;
    void handleOnGoingCollision() override;
    void handleBeginSensor() override;
    void handleEndSensor() override;
    void handleOnGoingSensor() override;
    void handlePreCollision(bool accept) override;
    void addedToHierarchy() override;
    void removedFromHierarchy() override;

private:
    std::vector<Component> components_;
    bool collisionJustEnded_ = true;
    Autowired<FrameClock> frameClock_{this, orElse()};
};

using IControllableBodyModel = ControllableBodyModel;
using IControllableBodyModelImmutable = const ControllableBodyModel;

} // namespace mrv
