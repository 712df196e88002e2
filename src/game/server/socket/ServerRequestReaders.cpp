/*
 * Decodes request bodies field by field from the current position of the byte buffer. Each reader
 * calls its base first, so stamp, player id and movement come before its own fields, and the order
 * of the reads is the wire format: swapping two lines shifts everything behind them. Lists start
 * with a one-byte count and replace what the reader held before.
 */
#include "game/server/socket/ServerRequestReaders.hpp"

#include "game/enums/AttackType.hpp"

#include <stdexcept>

namespace mrv {

namespace {

// Only 1 counts as true; 0 and 2 to 255 are false.
bool readFlag(ByteArrayEx& bytes) { return bytes.readUint8() == 1; }

const AttackType* attackTypeOf(int id) { return AttackType::all().findById(id); }

} // namespace

void AbstractReqVo::setBytes(ByteArrayEx& bytes) {
    // Without the flag no byte is consumed, so it must be set before reading; the constructors or
    // the bullet forms do that.
    if (readPrefix) prefix_ = bytes.readFloat64();
}

void AbstractPlayerReqVo::setBytes(ByteArrayEx& bytes) {
    AbstractReqVo::setBytes(bytes);
    playerId_ = bytes.readInt32();
}

void ReqTransformVo::setBytes(ByteArrayEx& bytes) {
    AbstractPlayerReqVo::setBytes(bytes);
    // The block adds up to 1 + 5 * 4 + 2 = 23 bytes; with stamp and player id it is 8 + 4 + 23 =
    // 35.
    direction = bytes.readInt8();
    armRotation = bytes.readFloat32();
    x = bytes.readFloat32();
    y = bytes.readFloat32();
    vx = bytes.readFloat32();
    vy = bytes.readFloat32();
    isClimbing = readFlag(bytes);
    isCrouching = readFlag(bytes);
}

void ReqChangeWeaponVo::setBytes(ByteArrayEx& bytes) {
    AbstractPlayerReqVo::setBytes(bytes);
    weaponId = bytes.readInt32();
}

void ReqMapItemPickedVo::setBytes(ByteArrayEx& bytes) {
    AbstractPlayerReqVo::setBytes(bytes);
    // One signed byte, so point ids reach 127 at most.
    pointId = bytes.readInt8();
}

void ReqUpdateInteractiveObjectPhysicsVo::setBytes(ByteArrayEx& bytes) {
    AbstractReqVo::setBytes(bytes);
    x = bytes.readFloat32();
    y = bytes.readFloat32();
    vx = bytes.readFloat32();
    vy = bytes.readFloat32();
    va = bytes.readFloat32();
    permanentLinearVelocity = readFlag(bytes);
    permanentAngularVelocity = readFlag(bytes);
}

void ReqRemoveInteractiveObjectVo::setBytes(ByteArrayEx& bytes) {
    ReqMovementVo::setBytes(bytes);
    objectId = bytes.readUtf();
}

void ReqExplodeInteractiveObjectVo::setBytes(ByteArrayEx& bytes) {
    // Takes in the object id as well, which stands between the movement and the explosion point.
    ReqRemoveInteractiveObjectVo::setBytes(bytes);
    explosionX = bytes.readFloat32();
    explosionY = bytes.readFloat32();
    readHitedUserList(bytes, hitedUserList, true);
}

void ReqEnableOrDisableInteractiveObjectVo::setBytes(ByteArrayEx& bytes) {
    ReqMovementVo::setBytes(bytes);
    objectId = bytes.readUtf();
    shapeId = bytes.readUtf();
    enable = readFlag(bytes);
}

void ReqExplosiveAttackStartVo::setBytes(ByteArrayEx& bytes) {
    ReqMovementVo::setBytes(bytes);
    hitPointX = bytes.readFloat32();
    hitPointY = bytes.readFloat32();
    attackAngle = bytes.readFloat32();
    attackTypeId = bytes.readInt8();
    // The raw id is kept beside the type, since an unknown id leaves the type null.
    attackType = attackTypeOf(attackTypeId);
    weaponId = bytes.readInt32();
}

void ReqExplosiveAttackFinishVo::setBytes(ByteArrayEx& bytes) {
    ReqMovementVo::setBytes(bytes);
    attackTypeId = bytes.readInt8();
    attackType = attackTypeOf(attackTypeId);
    attackId = bytes.readInt32();
    weaponId = bytes.readInt32();
    explosionX = bytes.readFloat32();
    explosionY = bytes.readFloat32();
    readHitedUserList(bytes, hitedUserList, true);
}

void ReqUnarmedAttackFinishVo::setBytes(ByteArrayEx& bytes) {
    ReqMovementVo::setBytes(bytes);
    // No distances here: an entry takes 4 bytes instead of 8, and its distance is set to 0.
    readHitedUserList(bytes, hitedUserList, false);
}

// The bytes do not tell the two forms apart, so the caller has to choose one.
void ReqBulletShotVo::setBytes(ByteArrayEx&) { throw std::logic_error("Use 'setMissBytes' or 'setHitBytes'"); }

void ReqBulletShotVo::setHitBytes(ByteArrayEx& bytes) {
    // Set on each call, so one reader can serve both forms in turn.
    readPrefix = true;
    ReqMovementVo::setBytes(bytes);
    firePointX = bytes.readFloat32();
    firePointY = bytes.readFloat32();
    readShots(bytes, true);
}

void ReqBulletShotVo::setMissBytes(ByteArrayEx& bytes) {
    readPrefix = false;
    ReqMovementVo::setBytes(bytes);
    readShots(bytes, false);
}

void ReqBulletShotVo::readShots(ByteArrayEx& bytes, bool withVictims) {
    shotVoList.clear();
    const int n = bytes.readInt8();
    for (int i = 0; i < n; ++i) {
        // The reference holds for this pass only, as the next emplace_back may move the list.
        server::ShotVo& shot = shotVoList.emplace_back();
        shot.hitPointX = bytes.readFloat32();
        shot.hitPointY = bytes.readFloat32();
        shot.shotAngle = bytes.readFloat32();
        // A hit entry takes 17 bytes, a miss 12; a miss keeps the defaults, victim -1 and body
        // part 0.
        if (withVictims) {
            shot.hitedUserId = bytes.readInt32();
            shot.hitedBodyPartId = bytes.readInt8();
        }
    }
}

void readHitedUserList(ByteArrayEx& bytes, std::vector<server::HitedUserVo>& list, bool withDistance) {
    list.clear();
    // The count is signed: a negative one skips the loop and leaves the list empty. Three entries
    // with distance take 1 + 3 * 8 = 25 bytes.
    const int n = bytes.readInt8();
    for (int i = 0; i < n; ++i) {
        server::HitedUserVo& hit = list.emplace_back();
        hit.userId = bytes.readInt32();
        hit.distance = withDistance ? bytes.readFloat32() : 0.0;
    }
}

} // namespace mrv
