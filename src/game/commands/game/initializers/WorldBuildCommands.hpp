#pragma once
// The commands that fill the game world from the level's physics description, the prop templates and the room:
// the level's points, the ground with the item and flag sensors, the projectile pool, a body and a ragdoll for
// every room user, the bots' routes, and the props with their joints. Each is one instance of the game context's
// factory, injected again before every run.

#include "core/factory/AppFactory.hpp"
#include "core/factory/InPlaceJson.hpp"
#include "game/commands/AbstractAppCommand.hpp"

#include <cstdint>

namespace mrv {

class WorldPhysicsModel;
class WorldRoomModel;
class UserListModel;
class UserModel;

/// Base of the builders: the world, the room, the level file and the model factory.
class AbstractWorldBuildCommand : public AbstractAppCommand {
protected:
    /// The level file's list of that name; an absent or mistyped list is empty.
    const Json& levelList(const char* key) const;

    Autowired<WorldPhysicsModel> worldPhysicsModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
    /// Read in place: every builder, and each item's and user's run, would otherwise copy the whole level.
    Autowired<const Json> levelPhysJson{this, "levelPhysJson", orElse(Json::object())};
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

class CreateLevelPointsCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;
};

/// Throws "Ground body json not found!" when the level has no body "ground".
class CreateGroundBodyCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;
};

class CreateItemShapeListCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
};

/// The sensor of one item or flag point, on the ground.
class CreateItemShapeCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;

private:
    /// The record of an item sensor: 20 by 20, its bottom edge centred on the point.
    static Json itemSensorRecord();

    Autowired<std::int32_t> pointId{this, "pointId"};
    Autowired<bool> isBlueFlag{this, "isBlueFlag", orElse(false)};
    Autowired<bool> isRedFlag{this, "isRedFlag", orElse(false)};
    /// One record for every point: only its position is written before each sensor is read from it.
    Json record_ = itemSensorRecord();
};

class AddGroundBodyToPhysicsSpaceCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;
};

class CreateExplosiveBodyListCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;
};

class CreateUserBodyModelListCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;

private:
    Autowired<ICommandMapper> commandMapper{this};
};

/// Places the body of one room user as the room says: position, motion, aim, facing, life, team, ladder, stance.
class CreateUserBodyModelCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;

private:
    Autowired<std::int32_t> userId{this, "userId"};
    Autowired<UserListModel> userListModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

/// Takes a body (a player body for a local user) and a ragdoll from their pools and adds both to the world.
class InitUserBodyModelCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;

private:
    Autowired<std::int32_t> userId{this, "userId", orElse(0)};
    Autowired<UserListModel> userListModel{this};
};

class CreateRoutesCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;
};

/// The props of the level and of the room; run at every game start.
class CreateInteractiveBodiesCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;

private:
    /// Read in place: only the template of each of the room's props is copied.
    Autowired<const Json> interObjectsPhysJson{this, "interObjectsPhysJson", orElse(Json::object())};
};

class CreateJointsCommand final : public AbstractWorldBuildCommand {
public:
    void execute() override;
};

} // namespace mrv
