/*
 * Serialises request records into binary bodies. The base bytes() empties the record's own buffer,
 * lets the virtual writeFields fill it and rewinds it for reading. Records built on another record
 * call that one's writeFields first, so the field order follows the class chain. The bullet shot
 * leaves this path and offers two bodies of its own, between which the caller chooses. Shared
 * helpers frame lists and texts and refuse those too long for their count.
 */
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"

#include "game/enums/AttackType.hpp"
#include "game/enums/Weapon.hpp"

#include <fmt/format.h>
#include <stdexcept>

namespace mrv {

namespace {

const AttackType& required(const AttackType* type, const char* record) {
    if (!type) throw std::logic_error(fmt::format("{} needs its attack type", record));
    return *type;
}

} // namespace

const ByteArrayEx& AbstractSocketRequestVo::bytes() {
    buffer_.clear();
    try {
        writeFields(buffer_);
    } catch (...) {
        // Drops the fields already written, so a throw halfway leaves an empty buffer instead of a
        // partial body.
        buffer_.clear();
        throw;
    }
    buffer_.setPosition(0);
    return buffer_;
}

// The count goes out as a signed byte: 127 still fits, 128 would become -128.
void AbstractSocketRequestVo::checkListSize(std::size_t size) {
    if (size > kMaxRequestListEntries)
        throw RequestBodyError(
            fmt::format("A list of {} entries cannot be sent: at most {}", size, kMaxRequestListEntries));
}

void AbstractSocketRequestVo::writeText(ByteArrayEx& out, const std::string& text) {
    if (text.size() > 65535)
        throw RequestBodyError(fmt::format("A text of {} bytes cannot be sent: at most 65535", text.size()));
    out.writeUtf(text);
}

void AbstractSocketRequestVo::writeExplosionHits(ByteArrayEx& out, const ExplosionHitVoList& list) {
    writeList(out, list, [&](const ExplosionHitVo& hit) {
        out.writeInt32(hit.hitUserId);
        out.writeFloat32(hit.distance);
    });
}

// One byte, five 32-bit floats and two booleans: 1 + 20 + 2 = 23 bytes. The double fields are
// narrowed to 32 bits on the way out.
void MovementVo::writeFields(ByteArrayEx& out) const {
    out.writeInt8(static_cast<std::int8_t>(direction));
    out.writeFloat32(armRotation);
    out.writeFloat32(x);
    out.writeFloat32(y);
    out.writeFloat32(vx);
    out.writeFloat32(vy);
    out.writeBoolean(isClimbing);
    out.writeBoolean(isCrouching);
}

void AttackStartVo::writeFields(ByteArrayEx& out) const {
    const AttackType& type = required(attackType, "AttackStartVo");
    MovementVo::writeFields(out);
    out.writeFloat32(attackPointX);
    out.writeFloat32(attackPointY);
    out.writeFloat32(attackAngle);
    out.writeInt8(static_cast<std::int8_t>(type.id()));
    out.writeInt32(weaponId);
}

void AttackFinishVo::writeFields(ByteArrayEx& out) const {
    // The weapon is tested first because the attack type is read through it; a weapon without an
    // attack type is refused as well.
    if (!weapon) throw std::logic_error("AttackFinishVo needs its weapon");
    const AttackType& type = required(weapon->attackType(), "AttackFinishVo");
    MovementVo::writeFields(out);
    out.writeInt8(static_cast<std::int8_t>(type.id()));
    out.writeInt32(attackId);
    out.writeInt32(weapon->id());
    out.writeFloat32(attackPointX);
    out.writeFloat32(attackPointY);
    writeExplosionHits(out, explosionVoList);
}

const ByteArrayEx& BulletShotVo::bytes() { throw std::logic_error("use 'missBytes' or 'hitBytes'"); }

bool BulletShotVo::hitsAnyUser() const {
    for (const auto& shot : shotVoList)
        if (shot->hitUserId != -1) return true;
    return false;
}

// The fire point follows the movement block, then each pellet takes 17 bytes: three floats, an
// int32 user id and a body part byte. Two pellets give 23 + 8 + 1 + 34 = 66 bytes. Pellets that
// hit nobody are listed too, with -1 as the user.
const ByteArrayEx& BulletShotVo::hitBytes() {
    buffer_.clear();
    try {
        MovementVo::writeFields(buffer_);
        buffer_.writeFloat32(firePointX);
        buffer_.writeFloat32(firePointY);
        writeList(buffer_, shotVoList, [this](const ShotVo& shot) {
            buffer_.writeFloat32(shot.hitPointX);
            buffer_.writeFloat32(shot.hitPointY);
            buffer_.writeFloat32(shot.shotAngle);
            buffer_.writeInt32(shot.hitUserId);
            buffer_.writeInt8(static_cast<std::int8_t>(shot.hitBodyPart));
        });
    } catch (...) {
        buffer_.clear();
        throw;
    }
    buffer_.setPosition(0);
    return buffer_;
}

// Leaves out the fire point, user ids and body parts, so a pellet takes 12 bytes and two pellets
// give 23 + 1 + 24 = 48. The pellets' hit fields are not consulted.
const ByteArrayEx& BulletShotVo::missBytes() {
    buffer_.clear();
    try {
        MovementVo::writeFields(buffer_);
        writeList(buffer_, shotVoList, [this](const ShotVo& shot) {
            buffer_.writeFloat32(shot.hitPointX);
            buffer_.writeFloat32(shot.hitPointY);
            buffer_.writeFloat32(shot.shotAngle);
        });
    } catch (...) {
        buffer_.clear();
        throw;
    }
    buffer_.setPosition(0);
    return buffer_;
}

void UnarmedAttackFinishVo::writeFields(ByteArrayEx& out) const {
    MovementVo::writeFields(out);
    writeList(out, hitVoList, [&](const UnarmedHitVo& hit) { out.writeInt32(hit.hitUserId); });
}

void MeleeAttackFinishVo::writeFields(ByteArrayEx& out) const {
    MovementVo::writeFields(out);
    writeList(out, meleeHitVoList, [&](const MeleeHitVo& hit) { out.writeInt32(hit.hitUserId); });
}

void RemoveInteractiveObjectVo::writeFields(ByteArrayEx& out) const {
    MovementVo::writeFields(out);
    writeText(out, objectId);
}

void ExplodeInteractiveObjectVo::writeFields(ByteArrayEx& out) const {
    RemoveInteractiveObjectVo::writeFields(out);
    out.writeFloat32(explosionX);
    out.writeFloat32(explosionY);
    writeExplosionHits(out, explosionVoList);
}

void EnableOrDisableInteractiveObjectVo::writeFields(ByteArrayEx& out) const {
    MovementVo::writeFields(out);
    writeText(out, objectId);
    // Written even when unset, so that the boolean behind it keeps its place in the body.
    writeText(out, shapeId.value_or(std::string()));
    out.writeBoolean(enable);
}

void UpdateInteractiveObjectPhysicsVo::reset() {
    x = y = vx = vy = va = 0;
    permanentLinearVelocity = permanentAngularVelocity = false;
}

// Five floats and two booleans, 22 bytes, with no movement block in front because the record
// derives directly from the abstract base.
void UpdateInteractiveObjectPhysicsVo::writeFields(ByteArrayEx& out) const {
    out.writeFloat32(x);
    out.writeFloat32(y);
    out.writeFloat32(vx);
    out.writeFloat32(vy);
    out.writeFloat32(va);
    out.writeBoolean(permanentLinearVelocity);
    out.writeBoolean(permanentAngularVelocity);
}

} // namespace mrv
