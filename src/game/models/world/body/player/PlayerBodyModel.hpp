#pragma once
// The body of a fighter this client drives itself: the local player and, offline, its bots.

#include "game/models/world/body/user/UserBodyModel.hpp"

namespace mrv {

class PlayerBodyModel : public UserBodyModel {
public:
    using UserBodyModel::UserBodyModel;
};

using IPlayerBodyModel = PlayerBodyModel;
using IPlayerBodyModelImmutable = const PlayerBodyModel;

} // namespace mrv
