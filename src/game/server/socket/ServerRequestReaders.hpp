#pragma once
// Readers of the request bodies that the in-process game server handles, one per body layout. Each reads the
// fields in the order the client writes them, starting just behind the action id; a derived reader reads its
// base's fields first. The request stamp is read and dropped. A body shorter than its layout throws
// ByteBufferError, and the request is dropped.

#include "devkit/primitives/ByteArrayEx.hpp"

#include <string>
#include <vector>

namespace mrv {

class AttackType;

// The server's own shot and hit records, read from the requests; apart from the client's records of the same names,
// which the client writes.
namespace server {

struct HitedUserVo {
    int userId = 0;
    double distance = 0;
};

struct ShotVo {
    double hitPointX = 0, hitPointY = 0, shotAngle = 0;
    int hitedUserId = -1, hitedBodyPartId = 0;
};

} // namespace server

class AbstractReqVo {
public:
    virtual ~AbstractReqVo() = default;
    virtual void setBytes(ByteArrayEx& bytes);
    double prefix() const { return prefix_; }

protected:
    bool readPrefix = false;

private:
    double prefix_ = 0;
};

class AbstractPlayerReqVo : public AbstractReqVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    int playerId() const { return playerId_; }

private:
    int playerId_ = 0;
};

/// The fighter's 23-byte movement block behind the player id.
class ReqTransformVo : public AbstractPlayerReqVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    int direction = 0;
    double armRotation = 0, x = 0, y = 0, vx = 0, vy = 0;
    bool isClimbing = false, isCrouching = false;
};

/// The movement block behind the stamp and the player id.
class ReqMovementVo : public ReqTransformVo {
public:
    ReqMovementVo() { readPrefix = true; }
};

using ReqRespawnVo = AbstractPlayerReqVo;
using ReqReloadVo = AbstractPlayerReqVo;
using ReqUnarmedAttackStartVo = ReqMovementVo;

class ReqChangeWeaponVo : public AbstractPlayerReqVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    int weaponId = 0;
};
using ReqUnequipWeaponRemoveVo = ReqChangeWeaponVo;

class ReqMapItemPickedVo : public AbstractPlayerReqVo {
public:
    ReqMapItemPickedVo() { readPrefix = true; }
    void setBytes(ByteArrayEx& bytes) override;
    int pointId = 0;
};

/// No stamp and no player id: the handler reads the object id first, then this.
class ReqUpdateInteractiveObjectPhysicsVo : public AbstractReqVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    double x = 0, y = 0, vx = 0, vy = 0, va = 0;
    bool permanentLinearVelocity = false, permanentAngularVelocity = false;
};

class ReqRemoveInteractiveObjectVo : public ReqMovementVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    std::string objectId;
};

class ReqExplodeInteractiveObjectVo : public ReqRemoveInteractiveObjectVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    double explosionX = 0, explosionY = 0;
    std::vector<server::HitedUserVo> hitedUserList;
};

class ReqEnableOrDisableInteractiveObjectVo : public ReqMovementVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    std::string objectId, shapeId;
    bool enable = false;
};

class ReqExplosiveAttackStartVo : public ReqMovementVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    double hitPointX = 0, hitPointY = 0, attackAngle = 0;
    /// Null for a byte that names no attack type.
    const AttackType* attackType = nullptr;
    int attackTypeId = 0;
    int weaponId = 0;
};

class ReqExplosiveAttackFinishVo : public ReqMovementVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    const AttackType* attackType = nullptr;
    int attackTypeId = 0;
    int attackId = 0, weaponId = 0;
    double explosionX = 0, explosionY = 0;
    std::vector<server::HitedUserVo> hitedUserList;
};

class ReqUnarmedAttackFinishVo : public ReqMovementVo {
public:
    void setBytes(ByteArrayEx& bytes) override;
    std::vector<server::HitedUserVo> hitedUserList;
};

/// One reader for both bullet forms: the hit form carries the stamp, the fire point and per shot the victim.
class ReqBulletShotVo : public ReqMovementVo {
public:
    void setBytes(ByteArrayEx&) override;
    void setHitBytes(ByteArrayEx& bytes);
    void setMissBytes(ByteArrayEx& bytes);
    double firePointX = 0, firePointY = 0;
    std::vector<server::ShotVo> shotVoList;

private:
    void readShots(ByteArrayEx& bytes, bool withVictims);
};

/// An int8 count, then per entry an int32 user id and, for explosions, a float32 distance.
void readHitedUserList(ByteArrayEx& bytes, std::vector<server::HitedUserVo>& list, bool withDistance);

} // namespace mrv
