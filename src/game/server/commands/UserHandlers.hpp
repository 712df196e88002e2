#pragma once
// The in-process server's accounts and room users: the player built from the local save (or the default user
// file) at every personal-data request, bots built from the profile file their map names, the room user made
// from an account, the bot request with its two answers and the removal of a bot with its answer.

#include "game/server/commands/HandlerBases.hpp"

#include <map>
#include <set>
#include <string>

namespace mrv {

class AssetManager;
class GameItemsSpecModel;
class Random;
class SaveModel;

/// Builds one account from a source record and files it in the server's user list under its id, then maps the
/// id as the named integer "userId" for the next command of the same run.
class AbstractCreateUserModelCommand : public AbstractAppCommand {
public:
    void execute() override;

protected:
    /// The user record to build from (with "currentProfile"); null when there is none.
    virtual Json sourceObject() = 0;
    /// Whether the items the profile lists are marked equipped before it is completed.
    virtual bool markExistingAsEquipped() const = 0;
    virtual int userId() = 0;
    virtual std::string nickname(const Json& source) = 0;
    /// Completes the source's profile from the catalogue; bots complete their cached record once.
    virtual void completeProfile(Json& source);

    Autowired<IAppFactory> factory{this};
    Autowired<IUserListModel> userListModel{this};
    Autowired<IUserIDModel> userIdModel{this};
    Autowired<IWorldRoomModel> roomModel{this};
    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<AssetManager> assetManager{this, "assetManager", orElse()};
};

class CreateMainPlayerModelCommand final : public AbstractCreateUserModelCommand {
public:
    static constexpr const char* SAVE_SLOT = "lq_user";

protected:
    Json sourceObject() override;
    bool markExistingAsEquipped() const override { return false; }
    int userId() override { return UserIDModel::PLAYER_USER_ID; }
    std::string nickname(const Json& source) override;

private:
    Autowired<SaveModel> localSaveModel{this, "localSaveModel", orElse()};
};

class CreateBotModelCommand final : public AbstractCreateUserModelCommand {
public:
    static constexpr const char* DEFAULT_PROFILE = "bot_practice";

    /// The built-in nicknames, all different.
    static const std::vector<std::string>& nicknames();

protected:
    Json sourceObject() override;
    bool markExistingAsEquipped() const override { return true; }
    int userId() override;
    std::string nickname(const Json& source) override;
    void completeProfile(Json&) override {}

private:
    Autowired<Random> random{this};
    /// Each profile's "user" object, completed once on first use.
    std::map<std::string, Json> profileCache_;
    std::set<std::string> namesGiven_;
};

/// Adds the room user of the account "userId" to the server's room: dead, at full health and armour.
class CreateRoomUserCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IAppFactory> factory{this};
    Autowired<IUserListModel> userListModel{this};
    Autowired<IWorldRoomModel> roomModel{this};
    Autowired<int> userId{this, "userId", orElse(-1)};
};

class HandleCreateBotRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void readRequest() override {}
    void writeResponse() override;

private:
    Autowired<int> createdUserId{this, "userId", orElse(-1)};
};

class BotJoinedCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void readRequest() override {}
    void writeResponse() override;

private:
    Autowired<int> createdUserId{this, "userId", orElse(-1)};
};

class RemoveUserModelCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IUserListModel> userListModel{this};
    Autowired<int> userId{this, "userId", orElse(-1)};
};

class RemoveRoomUserCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IWorldRoomModel> roomModel{this};
    Autowired<int> userId{this, "userId", orElse(-1)};
};

class BotLeftCommand final : public AbstractHandleBinaryRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void writeResponseData() override;

private:
    Autowired<int> leftUserId{this, "userId", orElse(-1)};
};

} // namespace mrv
