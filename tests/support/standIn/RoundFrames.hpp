#pragma once
// The frames the remote game server pushes during a round, for the stand-in to send of its own accord: another
// player's joins, moves, shots and leaves, the flag events of a capture-the-flag round, the sub-rounds of an
// elimination round, level-ups and the countdown to the next round. Each is one whole frame as the socket carries it
// (int32 N, then N bytes that begin with the int32 action id), written with the socket's own byte buffer.

#include "platform/data/Json.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace mrv::standin {

using Frame = std::vector<std::uint8_t>;

/// The movement block that heads the echo of a fighter's action.
struct Motion {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    double aimAngle = 0;
    bool faceLeft = false;
    bool climbing = false;
    bool crouching = false;
};

/// One pellet of a shot and what it did to the user it hit (-1: nobody).
struct Pellet {
    double hitX = 0, hitY = 0, angle = 0;
    std::int32_t hitUserId = -1;
    std::int8_t bodyPart = 2;
    std::int32_t health = 0, armor = 0, deaths = 0;
    bool critical = false;
};

/// What the server tells of the killer once a shot killed.
struct KillSummary {
    std::int8_t killingSpree = 1;
    std::int8_t multiKill = 1;
    std::int32_t frags = 1, exp = 0, silver = 0, nextLevelExp = 0, level = 1, score = 0;
    std::int32_t teamScore1 = 0, teamScore2 = 0;
};

/// A JSON frame: int32 N, int32 action id and the compressed text of `data`.
Frame jsonFrame(int actionId, const Json& data);

/// A user of the room joined; `user` is its room record.
Frame userJoinedFrame(const Json& user);
Frame userLeftFrame(std::int32_t userId);
/// The echo of a movement action (stay, run, jump, crouch, climb) of that user.
Frame movementFrame(int actionId, std::int32_t userId, const Motion& motion);
/// The answer to a bullet shot of that user with a weapon: one hit result per pellet, and the kill summary when
/// a pellet killed.
Frame bulletShotFrame(std::int32_t userId, const Motion& motion, std::int32_t weaponId,
                      const std::vector<Pellet>& pellets, const std::optional<KillSummary>& kill);
Frame respawnFrame(std::int32_t userId, std::int8_t point);
/// The answer to a pick-up of that user: the item of that type at the point, and the power-up's time in
/// milliseconds when the item is one (the four times in the order damage, defence, invisibility, speed).
Frame mapItemPickedFrame(std::int32_t userId, std::int8_t pointId, std::int8_t itemTypeId, std::int32_t powerUpMs);

Frame enemyFlagPickedFrame(std::int32_t userId, const Motion& motion);
Frame enemyFlagDeliveredFrame(std::int32_t userId, std::int32_t exp, std::int32_t level, std::int32_t teamScore1,
                              std::int32_t teamScore2, const Motion& motion);
Frame enemyFlagLostFrame(std::int32_t userId, std::int32_t teamId, double x, double y);

/// The countdown to the next round, in milliseconds.
Frame gamePrepareStartFrame(std::int32_t delayMs);
/// A user of the room reached a level: its level, gold, silver and experience as they are now.
Frame levelUpFrame(std::int32_t userId, std::int32_t level, std::int32_t gold, std::int32_t silver, std::int32_t exp);

Frame subRoundStartFrame();
/// The end of a sub-round, as the server sends it: no "result".
Frame subRoundFinishFrame(std::int32_t winTeam, std::int32_t teamScore1, std::int32_t teamScore2, bool lastRound);

} // namespace mrv::standin
