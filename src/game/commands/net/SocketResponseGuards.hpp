#pragma once
// Conditions on the current socket answer. The id 126 is both the answer to an elimination join-or-create and
// the server's achievements push: it counts as a join answer only while that request is outstanding.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"

namespace mrv {

/// The frame answers a join-or-create request (111, 114, 126, 28 or 58).
class IsJoinOrCreateRoomResponseGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<ISocketCommunicatorModelImmutable> socket{this};
};

/// The frame is the achievements push (126 while no elimination join-or-create is outstanding).
class IsCreateUserAchievementsResponseGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<ISocketCommunicatorModelImmutable> socket{this};
};

} // namespace mrv
