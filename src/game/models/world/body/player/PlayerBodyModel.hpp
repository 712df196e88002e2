#pragma once
// The body of a fighter this client drives itself: the local player and, offline, its bots. Its climbing
// component takes hold of a ladder as soon as the fighter enters its area.

#include "game/models/world/body/user/UserBodyModel.hpp"
#include "game/models/world/body/user/component/MovementComponents.hpp"

namespace mrv {

class PlayerBodyModel : public UserBodyModel {
public:
    using UserBodyModel::UserBodyModel;

    const PlayerClimbing& playerClimbableImmutable() const { return *playerClimbing_; }
    PlayerClimbing& playerClimbable() const { return *playerClimbing_; }

protected:
    std::shared_ptr<Climbing> getClimbable() override {
        playerClimbing_ = std::make_shared<PlayerClimbing>(*this, 100);
        return playerClimbing_;
    }

private:
    std::shared_ptr<PlayerClimbing> playerClimbing_;
};

using IPlayerBodyModel = PlayerBodyModel;
using IPlayerBodyModelImmutable = const PlayerBodyModel;

} // namespace mrv
