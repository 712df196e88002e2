#include "support/standIn/RoundFrames.hpp"

#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/enums/ItemEnums.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"

namespace mrv::standin {

namespace {

// The length leaves out its own four bytes: a respawn body of 4 + 4 + 1 = 9 bytes becomes a frame
// of 13.
Frame framed(const ByteArrayEx& body) {
    ByteArrayEx frame;
    frame.writeInt32(static_cast<std::int32_t>(body.length()));
    frame.writeBytes(body);
    return frame.toVector();
}

// The order differs from that of Motion's members: the facing and the aim angle come before the
// position. The facing is sent as 1 for right and 0 for left, the reverse of the faceLeft flag.
// The doubles are narrowed to 32-bit floats.
void writeMotion(ByteArrayEx& out, const Motion& m) {
    out.writeInt8(m.faceLeft ? 0 : 1);
    out.writeFloat32(m.aimAngle);
    out.writeFloat32(m.x);
    out.writeFloat32(m.y);
    out.writeFloat32(m.vx);
    out.writeFloat32(m.vy);
    out.writeBoolean(m.climbing);
    out.writeBoolean(m.crouching);
}

ByteArrayEx head(const SocketAction& action) {
    ByteArrayEx body;
    body.writeInt32(action.id());
    return body;
}

} // namespace

// Takes the id as a plain number, so that an answer can be sent back under whatever action the
// request came with.
Frame jsonFrame(int actionId, const Json& data) {
    ByteArrayEx body;
    body.writeInt32(actionId);
    body.writeJsonUTF(data.dump());
    return framed(body);
}

Frame userJoinedFrame(const Json& user) { return jsonFrame(SocketAction::OTHER_USER_JOINED.id(), {{"user", user}}); }

Frame userLeftFrame(std::int32_t userId) {
    ByteArrayEx body = head(SocketAction::OTHER_USER_LEFT);
    body.writeInt32(userId);
    return framed(body);
}

// The movement actions share this body, so the caller names the one to echo.
Frame movementFrame(int actionId, std::int32_t userId, const Motion& motion) {
    ByteArrayEx body;
    body.writeInt32(actionId);
    body.writeInt32(userId);
    writeMotion(body, motion);
    return framed(body);
}

Frame bulletShotFrame(std::int32_t userId, const Motion& motion, std::int32_t weaponId,
                      const std::vector<Pellet>& pellets, const std::optional<KillSummary>& kill) {
    ByteArrayEx body = head(SocketAction::BULLET_SHOT);
    body.writeInt32(userId);
    writeMotion(body, motion);
    body.writeFloat32(motion.x); // fire point, not read by the client
    body.writeFloat32(motion.y);
    body.writeInt32(weaponId);
    // The count travels as a signed byte, so a shot may carry at most 127 pellets.
    body.writeInt8(static_cast<std::int8_t>(pellets.size()));
    for (const Pellet& p : pellets) {
        body.writeFloat32(p.hitX);
        body.writeFloat32(p.hitY);
        body.writeFloat32(p.angle);
        body.writeInt32(p.hitUserId);
        body.writeInt8(p.bodyPart);
        body.writeInt32(p.health);
        body.writeInt32(p.armor);
        body.writeInt32(p.deaths);
        body.writeBoolean(p.critical);
    }
    // No flag tells whether the summary follows: without a kill the frame simply ends after the
    // pellets, and with one it is 2 + 8 * 4 = 34 bytes longer.
    if (kill) {
        body.writeInt8(kill->killingSpree);
        body.writeInt8(kill->multiKill);
        // The list's order is the wire order, which is not a place to sort or regroup the fields.
        for (std::int32_t v : {kill->frags, kill->exp, kill->silver, kill->nextLevelExp, kill->level, kill->score,
                               kill->teamScore1, kill->teamScore2})
            body.writeInt32(v);
    }
    return framed(body);
}

Frame respawnFrame(std::int32_t userId, std::int8_t point) {
    ByteArrayEx body = head(SocketAction::RESPAWN);
    body.writeInt32(userId);
    body.writeInt8(point);
    return framed(body);
}

Frame mapItemPickedFrame(std::int32_t userId, std::int8_t pointId, std::int8_t itemTypeId, std::int32_t powerUpMs) {
    ByteArrayEx body = head(SocketAction::MAP_ITEM_PICKED);
    body.writeInt32(userId);
    body.writeInt8(pointId);
    body.writeInt8(itemTypeId);
    body.writeInt8(itemTypeId); // the same item comes back
    body.writeInt32(0);         // grenades
    body.writeInt32(0);         // health
    body.writeInt32(-1);        // weapon
    body.writeInt32(-1);        // its ammunition
    // At most the time whose type matches the picked item is filled in. For an item that is none
    // of these four, all of them are 0 and powerUpMs goes unused.
    for (const MapItemType* powerUp : {&MapItemType::POWER_UP_DAMAGE, &MapItemType::POWER_UP_DEFENCE,
                                       &MapItemType::POWER_UP_INVISIBILITY, &MapItemType::POWER_UP_SPEED})
        body.writeInt32(powerUp->id() == itemTypeId ? powerUpMs : 0);
    return framed(body);
}

Frame enemyFlagPickedFrame(std::int32_t userId, const Motion& motion) {
    ByteArrayEx body = head(SocketAction::ENEMY_FLAG_PICKED);
    body.writeInt32(userId);
    writeMotion(body, motion);
    return framed(body);
}

Frame enemyFlagDeliveredFrame(std::int32_t userId, std::int32_t exp, std::int32_t level, std::int32_t teamScore1,
                              std::int32_t teamScore2, const Motion& motion) {
    ByteArrayEx body = head(SocketAction::ENEMY_FLAG_DELIVERED);
    body.writeInt32(userId);
    body.writeInt32(exp);
    body.writeInt32(0); // not read by the client
    // The level follows the unread number, which has to stay as a placeholder or the level and
    // both scores would be read four bytes too early.
    body.writeInt32(level);
    body.writeInt32(teamScore1);
    body.writeInt32(teamScore2);
    writeMotion(body, motion);
    return framed(body);
}

Frame enemyFlagLostFrame(std::int32_t userId, std::int32_t teamId, double x, double y) {
    ByteArrayEx body = head(SocketAction::ENEMY_FLAG_LOST);
    body.writeInt32(userId);
    body.writeInt32(teamId);
    body.writeFloat32(x);
    body.writeFloat32(y);
    return framed(body);
}

Frame gamePrepareStartFrame(std::int32_t delayMs) {
    ByteArrayEx body = head(SocketAction::GAME_PREPARE_START);
    body.writeInt32(delayMs);
    return framed(body);
}

Frame levelUpFrame(std::int32_t userId, std::int32_t level, std::int32_t gold, std::int32_t silver, std::int32_t exp) {
    ByteArrayEx body = head(SocketAction::LEVEL_UP);
    // Gold comes before silver here, and the experience comes last, unlike in the kill summary,
    // where experience and silver precede the level.
    for (std::int32_t v : {userId, level, gold, silver, exp})
        body.writeInt32(v);
    return framed(body);
}

// The action id is the whole body, which makes a frame of 8 bytes: the length 4, then the id. That
// is just enough for the server to read the action back from it.
Frame subRoundStartFrame() { return framed(head(SocketAction::SUB_ROUND_START)); }

// Sent as JSON, so these fields are found by name and their order does not matter.
Frame subRoundFinishFrame(std::int32_t winTeam, std::int32_t teamScore1, std::int32_t teamScore2, bool lastRound) {
    return jsonFrame(
        SocketAction::SUB_ROUND_FINISH.id(),
        Json{{"winTeam", winTeam}, {"teamScore1", teamScore1}, {"teamScore2", teamScore2}, {"lastRound", lastRound}});
}

} // namespace mrv::standin
