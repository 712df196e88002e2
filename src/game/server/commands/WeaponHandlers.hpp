#pragma once
// The in-process server's weapon changes, reloads and respawns, and the two commands by which its round rules
// ask for a respawn: they queue a respawn request, so that it is answered by the same handler in a later frame.

#include "game/server/commands/HandlerBases.hpp"

namespace mrv {

class HandleChangeWeaponRequestCommand final : public HandleRoomPlayerRequestCommand<ReqChangeWeaponVo> {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
};

class HandleUnequipWeaponRequestCommand final : public HandleRoomPlayerRequestCommand<ReqUnequipWeaponRemoveVo> {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
};

class HandleReloadRequestCommand final : public HandleRoomPlayerRequestCommand<ReqReloadVo> {
protected:
    const SocketAction& getAction() const override;
};

class HandleRespawnRequestCommand : public HandleRoomPlayerRequestCommand<ReqRespawnVo> {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
    virtual int getNextRespawnPointId(RoomUserModel& user);
};

class HandleRespawnSpecificRequestCommand final : public HandleRespawnRequestCommand {
protected:
    void readRequestData() override;
    int getNextRespawnPointId(RoomUserModel&) override { return pointId_; }

private:
    int pointId_ = 0;
};

class RespawnUserCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IRequestModel> requestModel{this};
    Autowired<int> userId{this, "userId", orElse(-1)};
};

class RespawnUserToSpecificPointCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<IRequestModel> requestModel{this};
    Autowired<int> userId{this, "userId", orElse(-1)};
    Autowired<int> pointId{this, "pointId", orElse(0)};
};

} // namespace mrv
