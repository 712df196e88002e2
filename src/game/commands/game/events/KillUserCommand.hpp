#pragma once
// Turns a fighter whose health reached zero into a flying ragdoll, marks the user dead in the world and the
// room, counts a lost life or a removed bot for the mission counters, and writes the kill line of the event
// feed. The attack handlers run it for every user one answer killed, the health update for its deaths; the
// killer's score comes with the kill summary, not from here.

#include "core/factory/TypeKey.hpp"
#include "core/factory/Value.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "platform/data/Json.hpp"

#include <cstdint>

namespace mrv {

class MapConsoleModel;
class UserModel;
class Weapon;
class WorldPhysicsModel;
class WorldRoomModel;

/// One kill of an answer, and the run data of `KillUserCommand`.
struct KillUserVo final : PropertySource {
    std::int32_t deadUserId = 0;
    std::int32_t killerUserId = 0;
    std::int32_t bodyPartId = 2;
    double attackAngle = 0;
    double attackX = 0;
    double attackY = 0;
    const Weapon* weapon = nullptr;
    bool isCritical = false;

    void describeProperties(PropertyVisitor& visitor) const override;
    /// This record as a run's data (by reference: the record outlives the run).
    Value data() const { return Value::ref(*this); }
};

class KillUserCommand final : public AbstractAppCommand {
public:
    static constexpr double BASE_DEATH_IMPULSE = 300;
    static constexpr double DEFAULT_IMPULSE_MULTIPLIER = 3;
    static constexpr double RAGDOLL_SPEED_FACTOR = 2;

    void execute() override;

private:
    Autowired<int> deadUserId{this, "deadUserId"};
    Autowired<int> killerUserId{this, "killerUserId"};
    Autowired<int> bodyPartId{this, "bodyPartId"};
    Autowired<WholeOrReal> attackX{this, "attackX", orElse(0.0)};
    Autowired<WholeOrReal> attackY{this, "attackY", orElse(0.0)};
    Autowired<WholeOrReal> attackAngle{this, "attackAngle", orElse(0.0)};
    Autowired<const Weapon> weapon{this, "weapon", orElse()};
    Autowired<bool> isCritical{this, "isCritical", orElse(false)};

    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    Autowired<UserModel> userModel{this};
    Autowired<MapConsoleModel> mapConsoleModel{this};
    Json feedLine_ = Json::object();
};

} // namespace mrv
