#pragma once
// The request records of the binary game-socket bodies. A record owns one buffer for its whole life and
// rebuilds its bytes from its current fields on every read: its base's fields first, then its own. Records are
// single instances taken from the "communicatorVoPoolFactory"; a field keeps its value until a sender sets it
// again. Hit lists hold their entries by value.
//
// A body that cannot be framed is refused with RequestBodyError: a list over 127 entries (its int8 count would
// wrap) or a text over 65,535 bytes.

#include "core/factory/Injectable.hpp"
#include "devkit/primitives/ByteArrayEx.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class AttackType;
class Weapon;

class RequestBodyError : public ByteBufferError {
public:
    using ByteBufferError::ByteBufferError;
};

/// The most entries an int8-counted list carries.
inline constexpr std::size_t kMaxRequestListEntries = 127;

/// One pellet of a shot.
struct ShotVo {
    double hitPointX = 0;
    double hitPointY = 0;
    double shotAngle = 0;
    /// -1 when the pellet hit no user.
    std::int32_t hitUserId = -1;
    /// The body part's id (1 legs, 2 torso, 3 head); 0 when no user was hit.
    std::int32_t hitBodyPart = 0;
};

/// A user within reach of an explosion and its distance from the explosion point, world units.
struct ExplosionHitVo {
    std::int32_t hitUserId = 0;
    double distance = 0;
};

struct UnarmedHitVo {
    std::int32_t hitUserId = 0;
};

struct MeleeHitVo {
    std::int32_t hitUserId = 0;
};

/// A shot's pellets and an explosion's hits: records taken from their pools in the model factory.
using ShotVoList = std::vector<std::shared_ptr<ShotVo>>;
using ExplosionHitVoList = std::vector<std::shared_ptr<ExplosionHitVo>>;

class AbstractSocketRequestVo : public Injectable {
public:
    /// The record's bytes, rebuilt now; valid until the next read.
    virtual const ByteArrayEx& bytes();

protected:
    virtual void writeFields(ByteArrayEx&) const {}
    /// Writes the int8 count and calls `entry` for each; refuses more than 127 entries.
    template <typename T, typename F>
    static void writeList(ByteArrayEx& out, const std::vector<T>& list, F entry) {
        checkListSize(list.size());
        out.writeInt8(static_cast<std::int8_t>(list.size()));
        for (const T& item : list)
            entry(item);
    }
    template <typename T, typename F>
    static void writeList(ByteArrayEx& out, const std::vector<std::shared_ptr<T>>& list, F entry) {
        checkListSize(list.size());
        out.writeInt8(static_cast<std::int8_t>(list.size()));
        for (const std::shared_ptr<T>& item : list)
            entry(*item);
    }
    static void checkListSize(std::size_t size);
    static void writeText(ByteArrayEx& out, const std::string& text);
    static void writeExplosionHits(ByteArrayEx& out, const ExplosionHitVoList& list);

    ByteArrayEx buffer_;
};

/// The 23-byte movement block of the acting fighter.
class MovementVo : public AbstractSocketRequestVo {
public:
    /// 0 when the fighter faces left, 1 otherwise.
    std::int32_t direction = 1;
    double armRotation = 0;
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    bool isClimbing = false;
    bool isCrouching = false;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

class AttackStartVo : public MovementVo {
public:
    double attackPointX = 0;
    double attackPointY = 0;
    double attackAngle = 0;
    /// Required: the attack type of the weapon used.
    const AttackType* attackType = nullptr;
    std::int32_t weaponId = 0;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

/// The explosion of an attack's explosive body.
class AttackFinishVo : public MovementVo {
public:
    std::int32_t attackId = 0;
    /// Required: the explosive's weapon, which has an attack type.
    const Weapon* weapon = nullptr;
    double attackPointX = 0;
    double attackPointY = 0;
    ExplosionHitVoList explosionVoList;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

/// A shot: `hitBytes` when a pellet hit a user, `missBytes` otherwise; plain `bytes` is refused.
class BulletShotVo : public MovementVo {
public:
    ShotVoList shotVoList;
    double firePointX = 0;
    double firePointY = 0;

    /// Throws std::logic_error "use 'missBytes' or 'hitBytes'".
    const ByteArrayEx& bytes() override;
    const ByteArrayEx& hitBytes();
    const ByteArrayEx& missBytes();
    /// Whether any pellet hit a user, which makes the shot a BULLET_SHOT.
    bool hitsAnyUser() const;
};

class UnarmedAttackFinishVo : public MovementVo {
public:
    std::vector<UnarmedHitVo> hitVoList;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

class MeleeAttackFinishVo : public MovementVo {
public:
    std::vector<MeleeHitVo> meleeHitVoList;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

class RemoveInteractiveObjectVo : public MovementVo {
public:
    std::string objectId;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

class ExplodeInteractiveObjectVo : public RemoveInteractiveObjectVo {
public:
    double explosionX = 0;
    double explosionY = 0;
    ExplosionHitVoList explosionVoList;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

class EnableOrDisableInteractiveObjectVo : public MovementVo {
public:
    std::string objectId;
    /// None is written as the empty text.
    std::optional<std::string> shapeId;
    bool enable = false;

protected:
    void writeFields(ByteArrayEx& out) const override;
};

/// The physics of an interactive object; the sender writes the object id before these bytes.
class UpdateInteractiveObjectPhysicsVo : public AbstractSocketRequestVo {
public:
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    double va = 0;
    bool permanentLinearVelocity = false;
    bool permanentAngularVelocity = false;

    void reset();

protected:
    void writeFields(ByteArrayEx& out) const override;
};

} // namespace mrv
