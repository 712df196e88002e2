#pragma once
// The in-process server's one room: made by join-or-create (practice) or create (missions, the tutorial), then
// described, given teams and torn down by quit. The room always has id 1 and the name "Forever alone".

#include "game/server/commands/HandlerBases.hpp"

namespace mrv {

class GameItemsSpecModel;
class GameType;
class ICommandMapper;
class Random;

class AbstractHandleJoinOrCreateRequestCommand : public AbstractHandleJSONRequestCommand {
public:
    static constexpr int ROOM_ID = 1;
    static constexpr const char* ROOM_NAME = "Forever alone";
    static constexpr int NO_LIMIT = 2147483647;

protected:
    void writeResponse() override;
    /// A room that cannot be set up (no map id, or one of no map list) is not available.
    std::string refusalReason() const override { return "room_not_found"; }
    virtual int mapId() = 0;
    virtual const GameType& gameType() const = 0;
    virtual int timeLimit() const = 0;
    virtual int scoreLimit() const = 0;
    virtual int maxUserCount(const MapSpecVo& spec) const = 0;

    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<Random> random{this};
    Autowired<ICommandMapper> commandMapper{this};
};

class HandleJoinOrCreateRequestCommand final : public AbstractHandleJoinOrCreateRequestCommand {
protected:
    const SocketAction& getAction() const override;
    int mapId() override;
    const GameType& gameType() const override;
    int timeLimit() const override;
    int scoreLimit() const override;
    int maxUserCount(const MapSpecVo& spec) const override;
};

class HandleCreateRequestCommand final : public AbstractHandleJoinOrCreateRequestCommand {
public:
    HandleCreateRequestCommand() { readPrefix = true; }

protected:
    const SocketAction& getAction() const override;
    int mapId() override;
    const GameType& gameType() const override;
    int timeLimit() const override;
    int scoreLimit() const override;
    int maxUserCount(const MapSpecVo& spec) const override;
};

class HandleJoinRoomRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void writeResponse() override;
};

class HandleRoomDataRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void readRequest() override {}
    void writeResponse() override;
};

class HandleSelectTeamRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void writeResponse() override;
};

class HandleQuitRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void readRequest() override {}
    void passResponseBytes() override;

private:
    Autowired<IUserModel> currentUser{this, orElse()};
};

} // namespace mrv
