#pragma once
// Conditions on the player's account and profile that the login road and the lobby's item screens ask.
// Those that refuse a request the player made explain themselves with an alert; these do not.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"

namespace mrv {

class GameItemsSpecModel;
class LobbyRoomListModel;
class UserModel;

class PlayerIsLoggedInToAPIGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->isLoggedInToAPI(); }

private:
    Autowired<IAppModel> appModel{this};
};

class PlayerIsLoggedInToSocketGuards final : public AbstractAppGuards {
public:
    bool allows() const override { return appModel->isLoggedInToSocket(); }

private:
    Autowired<IAppModel> appModel{this};
};

/// The server's personal data has filled the user.
class PlayerPersonalDataPopulatedGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<UserModel> userModel{this};
};

class PlayerCurrentProfileIsSpecifiedGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<UserModel> userModel{this};
};

class ShareRewardReceivedGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<UserModel> userModel{this};
};

/// The profile's skills reach every minimum of the catalogue weapon "itemId"; a weapon the catalogue lacks, or
/// no profile, refuses.
class PlayerHasEnoughSkillsForWeaponGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<int> itemId{this, "itemId"};
    Autowired<UserModel> userModel{this};
    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
};

/// The catalogue has no armour "itemId", or the profile's defence reaches its minimum.
class PlayerHasEnoughSkillsForArmorGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<int> itemId{this, "itemId"};
    Autowired<UserModel> userModel{this};
    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
};

/// The lobby's room list has no room.
class RoomListIsEmptyGuards final : public AbstractAppGuards {
public:
    bool allows() const override;

private:
    Autowired<LobbyRoomListModel> roomListModel{this};
};

} // namespace mrv
