#pragma once
// The in-process server's pick-ups and interactive objects. The server keeps no availability of its own: the
// client marks an item or object gone and runs its respawn countdown. Removing or blowing up an object lowers
// the mission's count of objects still to destroy.

#include "game/server/commands/CombatHandlers.hpp"

namespace mrv {

class HandleMapItemPickedRequestCommand final : public HandleRoomPlayerRequestCommand<ReqMapItemPickedVo> {
public:
    static constexpr int MEDKIT_HEALTH = 30;
    static constexpr int MAX_GRENADES = 9;

    void execute() override;

protected:
    const SocketAction& getAction() const override;
};

class HandleRemoveInteractiveObjectRequestCommand : public AbstractHandleDeathActionRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
    ReqTransformVo& transformVo() override { return *reqVo_; }
    bool canPassResponse() const override { return true; }
    void decreaseObjects();

    ReqRemoveInteractiveObjectVo* reqVo_ = &removeVo_;

private:
    ReqRemoveInteractiveObjectVo removeVo_;
};

class HandleExplodeInteractiveObjectRequestCommand final : public HandleRemoveInteractiveObjectRequestCommand {
public:
    static constexpr double EXPLOSION_RADIUS = 100;
    static constexpr int EXPLOSION_DAMAGE = 200;

    HandleExplodeInteractiveObjectRequestCommand() { reqVo_ = &explodeVo_; }
    void execute() override;
    int calculateDamage(int bodyPartId, double distance) override;

protected:
    const SocketAction& getAction() const override;

private:
    ReqExplodeInteractiveObjectVo explodeVo_;
};

class HandleEnableOrDisableInteractiveObjectRequestCommand final : public AbstractHandleDeathActionRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
    ReqTransformVo& transformVo() override { return reqVo; }

private:
    ReqEnableOrDisableInteractiveObjectVo reqVo;
};

/// Echoes an object's motion; the answer carries no user id.
class HandleUpdateInteractiveObjectPhysicsRequestCommand final : public AbstractHandleBinaryRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;

private:
    ReqUpdateInteractiveObjectPhysicsVo reqVo;
};

} // namespace mrv
