#pragma once
// The handlers of the in-process server's attacks: shots, explosives and unarmed blows. Those that can hurt
// apply one hit per listed victim (damage, criticals by the victim's luck, the armour's share), then count the
// deaths of the request (lives, bots, dead flags, frags, sprees, multi-kills, team scores) and report the
// killer's values in one kill summary behind the hit results. The server trusts the client's hit lists.

#include "game/server/commands/HandlerBases.hpp"

#include <vector>

namespace mrv {

class Clock;
class GameItemsSpecModel;
class Random;

/// Answers begin with the request's movement block, echoed.
class AbstractHandleMovementRequestCommand : public AbstractHandleRoomPlayerRequestCommand {
protected:
    virtual ReqTransformVo& transformVo() = 0;
    AbstractPlayerReqVo& playerReqVo() override { return transformVo(); }
    void writeResponseData() override;
    void writeTransform();
};

class AbstractHandleDeathActionRequestCommand : public AbstractHandleMovementRequestCommand {
public:
    static constexpr double CRITICAL_HIT_FACTOR = 1.5;

    AbstractHandleDeathActionRequestCommand();
    ~AbstractHandleDeathActionRequestCommand() override;

    /// The base damage of one hit before criticals and armour.
    virtual int calculateDamage(int bodyPartId, double distance);

protected:
    /// The requester's weapon damage: its selected weapon's, else the catalogue's for its current weapon.
    int getSelectedUserWeaponDamage() const;
    /// Applies one hit and appends its hit result; a body part id of -1 writes no body-part byte.
    void writeDamagedUser(int victimId, double distance = 0, int bodyPartId = -1);
    /// Computes the base damage of a hit that would hurt, and throws when it cannot be had. Every hit of a request
    /// is judged so before the first is applied: a request that fails does so with nothing changed.
    void judgeHit(int victimId, double distance = 0, int bodyPartId = -1);
    virtual bool canPassResponse() const;
    /// Starts the answer with an empty kill list: a request dropped half-way must not leave its kills to the next.
    void writeResponseData() override;
    /// Counts the kills, appends the kill summary and passes the frame.
    void passResponseBytes() override;

    Autowired<const GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<Random> random{this};
    Autowired<Clock> clock{this};
    std::vector<int> userToKillIdList;

private:
    void updateMultiKill(RoomUserModel& killer) const;
};

class HandleBulletShotMissRequestCommand : public AbstractHandleDeathActionRequestCommand {
public:
    void execute() override;

protected:
    const SocketAction& getAction() const override;
    ReqTransformVo& transformVo() override { return reqVo; }
    void readRequestData() override;
    void writeResponseData() override;
    virtual void writeShotsData();
    virtual void writeSingleShot(const server::ShotVo& shot);

    ReqBulletShotVo reqVo;
};

class HandleBulletShotHitRequestCommand final : public HandleBulletShotMissRequestCommand {
public:
    void execute() override;
    int calculateDamage(int bodyPartId, double distance) override;

protected:
    const SocketAction& getAction() const override;
    void readRequestData() override;
    void writeShotsData() override;
    void writeSingleShot(const server::ShotVo& shot) override;
};

class HandleExplosiveAttackStartRequestCommand final : public AbstractHandleMovementRequestCommand {
public:
    void execute() override;
    int currentAttackId() const { return currentAttackId_; }

protected:
    const SocketAction& getAction() const override;
    ReqTransformVo& transformVo() override { return reqVo; }

private:
    ReqExplosiveAttackStartVo reqVo;
    int currentAttackId_ = 0;
};

class HandleExplosiveAttackFinishRequestCommand final : public AbstractHandleDeathActionRequestCommand {
public:
    void execute() override;
    int calculateDamage(int bodyPartId, double distance) override;

protected:
    const SocketAction& getAction() const override;
    ReqTransformVo& transformVo() override { return reqVo; }

private:
    ReqExplosiveAttackFinishVo reqVo;
};

class HandleUnarmedAttackStartRequestCommand final : public AbstractHandleMovementRequestCommand {
protected:
    const SocketAction& getAction() const override;
    ReqTransformVo& transformVo() override { return reqVo; }

private:
    ReqUnarmedAttackStartVo reqVo;
};

class HandleUnarmedAttackFinishRequestCommand final : public AbstractHandleDeathActionRequestCommand {
public:
    static constexpr int UNARMED_DAMAGE = 25;

    void execute() override;
    int calculateDamage(int, double) override { return UNARMED_DAMAGE; }

protected:
    const SocketAction& getAction() const override;
    ReqTransformVo& transformVo() override { return reqVo; }

private:
    ReqUnarmedAttackFinishVo reqVo;
};

} // namespace mrv
