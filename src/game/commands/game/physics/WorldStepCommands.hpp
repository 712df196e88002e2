#pragma once
// The per-frame step of the running map and the stop of a projectile that has hit something.

#include "game/commands/AbstractAppCommand.hpp"

#include <cstdint>
#include <optional>

namespace mrv {

class Clock;
class UserModel;
class WorldPhysicsModel;

/// Advances the world once per display frame by the time since the previous step (the first step ever is
/// 0.025 s; the world caps every step at 0.1 s) and keeps the local player's accuracy in step with its motion.
class UpdateWorldCommand final : public AbstractAppCommand {
public:
    static constexpr double FIRST_STEP_SEC = 0.025;

    void execute() override;
    bool logExecutionSuccess() const override { return false; }

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<UserModel> userModel{this};
    Autowired<Clock> clock{this};
    // Survives rounds and maps: the first step of a later map measures the break, which the world caps.
    std::optional<std::int64_t> lastUpdateTimeMs_;
};

/// Halts a projectile where it hit and takes it out of the space until its explosion is settled.
class RemoveExplosiveFromSpaceCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<std::int32_t> attackId{this, "attackId"};
};

} // namespace mrv
