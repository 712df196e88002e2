#pragma once
// The in-process server's weapon changes, reloads and respawns, and the two commands by which its round rules
// ask for a respawn: they queue a respawn request, so that it is answered by the same handler in a later frame.

#include "game/server/commands/HandlerBases.hpp"

namespace mrv {

class HandleChangeWeaponRequestCommand final : public AbstractHandleRoomPlayerRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
    AbstractPlayerReqVo& playerReqVo() override { return reqVo; }

private:
    ReqChangeWeaponVo reqVo;
};

class HandleUnequipWeaponRequestCommand final : public AbstractHandleRoomPlayerRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
    AbstractPlayerReqVo& playerReqVo() override { return reqVo; }

private:
    ReqUnequipWeaponRemoveVo reqVo;
};

class HandleReloadRequestCommand final : public AbstractHandleRoomPlayerRequestCommand {
protected:
    const SocketAction& getAction() const override;
    AbstractPlayerReqVo& playerReqVo() override { return reqVo; }

private:
    ReqReloadVo reqVo;
};

class HandleRespawnRequestCommand : public AbstractHandleRoomPlayerRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
    AbstractPlayerReqVo& playerReqVo() override { return reqVo; }
    virtual int getNextRespawnPointId(RoomUserModel& user);

    ReqRespawnVo reqVo;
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
