#pragma once
// What a locally driven fighter does to its weapons, to the map's items and flags and to the props:
// reloading and refilling the magazine, changing and unequipping weapons, picking up items, taking and
// delivering the enemy flag, and removing, exploding, switching and moving props. Weapon and item changes
// are the server's to confirm: the commands send the request and set at most a local marker.

#include "game/commands/game/player/PlayerActionCommands.hpp"

namespace mrv {

class PlayerReloadCommand final : public AbstractPlayerCommunicatorCommand {
public:
    void execute() override;
};

/// The reload time ran out: the magazine takes the weapon's rounds per reload.
class PlayerRefillMagazineCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;

private:
    Autowired<IUserListModel> userListModel{this};
};

/// Asks for the weapon unless it is in hand already (or `force`).
class PlayerChangeWeaponCommand final : public AbstractPlayerCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<int> weaponId{this, "weaponId", orElse(0)};
    Autowired<bool> force{this, "force", orElse(false)};
};

class PlayerChangeToNotEmptyWeaponCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;

private:
    Autowired<IUserListModel> userListModel{this};
};

class PlayerUnequipWeaponByIdCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "player_weapon_unequip";
    static constexpr std::string_view DESCRIPTION = "Unequip player weapon. Params: userId, weaponId";
    void execute() override;

private:
    Autowired<int> userId{this, "userId", orElse(0)};
    Autowired<int> weaponId{this, "weaponId", orElse(0)};
};

/// Marks the item taken until the server answers, so touching it again sends nothing.
class PlayerCollectMapItemCommand final : public AbstractPlayerCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "inter_collect";
    static constexpr std::string_view DESCRIPTION = "Collects item. Params: userId, pointId";
    void execute() override;

private:
    Autowired<int> pointId{this, "pointId", orElse(0)};
    Autowired<IWorldRoomModel> worldRoomModel{this};
    Autowired<ISocketRequestPrefixModel> socketRequestPrefixModel{this};
};

class PlayerCollectEnemyFlagCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;

private:
    Autowired<int> pointId{this, "pointId", orElse(0)};
    Autowired<IWorldRoomModel> worldRoomModel{this};
};

class PlayerDeliveredEnemyFlagCommand final : public AbstractPlayerActionCommand {
public:
    void execute() override;
};

/// Takes a prop out of the space (it stays known, to come back when it respawns) and reports it.
class PlayerRemoveInteractiveObjectCommand : public PlayerMovementCommand {
public:
    static constexpr std::string_view ALIAS = "inter_remove";
    static constexpr std::string_view DESCRIPTION = "Removes interactive body. Params: id";
    void execute() override;

protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    std::int32_t getActionId() const override;
    bool actionAllows() const override { return true; }
    void removeFromWorld(const std::shared_ptr<InteractiveBodyModel>& prop);

    Autowired<std::string> id{this, "id", orElse(std::string())};
    Autowired<IWorldRoomModel> worldRoomModel{this};
    std::shared_ptr<InteractiveBodyModel> prop_;
};

/// A hit on an explosive prop: it loses one health and blows up at 0 (or at once without health).
class PlayerExplodeInteractiveObjectCommand final : public PlayerRemoveInteractiveObjectCommand {
public:
    static constexpr std::string_view ALIAS = "inter_expl";
    static constexpr std::string_view DESCRIPTION = "Explodes interactive body. Params: id";
    void execute() override;

protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    std::int32_t getActionId() const override;

private:
    /// Holds the pool of explosion hit records.
    Autowired<IAppFactoryImmutable> modelFactory{this, "modelFactory"};
};

class PlayerEnableOrDisableInteractiveObjectCommand final : public PlayerMovementCommand {
public:
    static constexpr std::string_view ALIAS = "inter_enable";
    static constexpr std::string_view DESCRIPTION = "Enables interactive body. Params: id";

protected:
    MovementVo& createVo() override;
    void populateVoWithData(MovementVo& vo, PlayerBodyModel& body) override;
    std::int32_t getActionId() const override;
    bool actionAllows() const override { return true; }

private:
    Autowired<std::string> id{this, "id", orElse(std::string())};
    Autowired<std::string> shapeId{this, "shapeId", orElse(std::string())};
    Autowired<bool> enable{this, "enable", orElse(false)};
};

class PlayerUpdateInteractiveObjectPhysicsCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr std::string_view ALIAS = "inter_update_physics";
    static constexpr std::string_view DESCRIPTION = "Update physics properties of interactive body. Params: id";
    void execute() override;

private:
    Autowired<std::string> id{this, "id", orElse(std::string())};
    Autowired<Json> transform{this, "transform", orElse(Json::object())};
    Autowired<IWorldPhysicsModel> worldPhysicsModel{this};
};

} // namespace mrv
