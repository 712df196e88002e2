#pragma once
// The career's rounds as the stand-in's game server plays them over the round server's own rules: a kill pays
// the killer experience and silver, which the kill's answer carries, and a level reached is told at once; a
// finished round names its winner and each user's rewards, the player's are credited to the career account, and
// the next round starts in the same room after a countdown that covers the end panels.

#include "platform/data/Json.hpp"
#include "support/standIn/RoundFrames.hpp"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace mrv {
class Message;
class RoomUserModel;
class SocketServerContext;
} // namespace mrv

namespace mrv::standin {

class CareerLobby;

class CareerRounds {
public:
    /// What a round pays. A kill pays every killer; the completion every user still in the room at the end.
    static constexpr int kExpPerKill = 5, kSilverPerKill = 50;
    static constexpr int kExpForWin = 20, kSilverForWin = 200;
    static constexpr int kExpForRoundComplete = 10, kSilverForRoundComplete = 100;

    /// Milliseconds of a steady clock.
    using Now = std::function<std::int64_t()>;

    /// Follows the round server's room from now on; `nextRoundDelayMs` is the countdown from a round's end to
    /// the next round's start.
    CareerRounds(SocketServerContext& server, CareerLobby& lobby, int nextRoundDelayMs, Now now);

    /// The round server's game-finish data of a round that is no mission, with what the game server adds: the
    /// winner and every user's rewards, experience, level and next level's experience. The player's share is
    /// credited to the account, and the next round is counted down from now.
    Json finished(Json data);
    /// The frames the server sends of its own accord since the last call, in order: level-ups and the countdown.
    std::vector<Frame> takeFrames();
    /// True once when the next round is due; the round server is then to start it.
    bool nextRoundDue();

private:
    void onFragsChanged(const Message& message);
    void onRoundStateChanged();
    void onRoomCleared();
    /// Adds experience to a user of the room, with the levels it reaches; a level reached is told when `tell`.
    void addExp(RoomUserModel& user, int exp, bool tell);

    SocketServerContext* server_;
    CareerLobby* lobby_;
    int nextRoundDelayMs_;
    Now now_;
    std::vector<Frame> frames_;
    std::set<int> levelledUp_; ///< users whose level-up is still to be told
    std::int64_t nextRoundAt_ = -1;
    // The player's figures when the round started.
    int startSilver_ = 0, startExp_ = 0, bestSpree_ = 0;
};

} // namespace mrv::standin
