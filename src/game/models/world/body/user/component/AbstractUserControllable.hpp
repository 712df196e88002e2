#pragma once
// The base of a fighter's components: a component that knows its owner as a fighter.

#include "game/models/world/body/controllable/AbstractPhysControllable.hpp"

namespace mrv {

class DelayedCall;
class UserBodyModel;

class AbstractUserControllable : public AbstractPhysControllable {
public:
    explicit AbstractUserControllable(UserBodyModel& owner);

    const UserBodyModel* userObjectImmutable() const { return userObject_; }

    void dispose() override {
        userObject_ = nullptr;
        AbstractPhysControllable::dispose();
    }

protected:
    UserBodyModel& user() const { return *userObject_; }
    /// Puts a timer on the fighter's frame clock for `delay` seconds, from the start again when it is
    /// running; without a clock it is left off and false comes back.
    bool schedule(DelayedCall& call, double delay, const char* owner) const;

private:
    UserBodyModel* userObject_;
};

using IUserControllable = AbstractUserControllable;
using IUserControllableImmutable = const AbstractUserControllable;

} // namespace mrv
