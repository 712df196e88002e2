#pragma once
// The round rules of the in-process server's room. While a round runs, one rules object watches the server's
// room and round and turns what happens there into messages (respawn a user, remove a bot, time or score limit
// reached, mission finished), which the server's table turns into commands. The arena rules respawn the dead
// after 5 s; the mission rules count lives, bots, objects or seconds and finish the mission with its stars.

#include "core/mvc/view/View.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "platform/display/FrameClock.hpp"

#include <map>
#include <memory>

namespace mrv {

class Clock;
class DelayedCall;
class FrameClock;
class RoomUserModel;

struct RoomExtensionMessage {
    static constexpr MessageType RESPAWN_USER{"RESPAWN_USER"};
    static constexpr MessageType RESPAWN_USER_TO_SPECIFIC_POINT{"RESPAWN_USER_TO_SPECIFIC_POINT"};
    static constexpr MessageType REMOVE_USER{"REMOVE_USER"};
    static constexpr MessageType TIME_LIMIT_REACHED{"TIME_LIMIT_REACHED"};
    static constexpr MessageType SCORE_LIMIT_REACHED{"SCORE_LIMIT_REACHED"};
};

struct MissionRoomExtensionMessage {
    static constexpr MessageType MISSION_FINISHED{"MISSION_FINISHED"};
};

class AbstractRoomExtension : public AbstractView {
public:
    static constexpr const char* MISSION_ALIAS = "server_extension_mission";
    static constexpr const char* TUTORIAL_ALIAS = "server_extension_tutorial";

    AbstractRoomExtension();
    ~AbstractRoomExtension() override;

    void init() override;
    void dispose() override;

protected:
    void checkScoreLimit();
    virtual void userIsDeadChanged(const RoomUserModel&) {}
    virtual void roundStarted();
    virtual void roundFinished();
    void respawnUser(int userId);
    void respawnUserToSpecificPoint(int userId, int pointId);
    /// A delayed call on the frame clock that stays off it until armed.
    std::unique_ptr<DelayedCall> makeCall(std::function<void()> call) const;
    static void arm(DelayedCall& call, double seconds);
    bool roundIsStarted() const;

    Autowired<IWorldRoomModelImmutable> roomModel{this};
    Autowired<FrameClock> frameClock{this};
    Autowired<Clock> clock{this};

private:
    void onRoundStateChanged();
    void onIsDeadChanged(IMessage& message);

    std::unique_ptr<DelayedCall> timeLimitCall_;
};

class MultiPlayerRoomExtension final : public AbstractRoomExtension {
public:
    void init() override;
    void dispose() override;

protected:
    void userIsDeadChanged(const RoomUserModel& user) override;
    void roundStarted() override;

private:
    void addCall(int userId);
    void onUserAdded();
    void onUserRemoved();
    void onFragsChanged();

    std::map<int, std::unique_ptr<DelayedCall>> respawnCalls_;
};

class MissionRoomExtension final : public AbstractRoomExtension {
public:
    static constexpr double PLAYER_RESPAWN_DELAY = 5;

    void init() override;
    void dispose() override;
    double progress() const { return progress_; }
    int stars() const { return stars_; }

protected:
    void userIsDeadChanged(const RoomUserModel& user) override;
    void roundStarted() override;
    void roundFinished() override;
    void removeUserFromMap(int userId);
    double calculateProgress();

private:
    void onUserAdded();
    void onUserRemoved();
    void onObjectsDecreased();
    void onPlayerLivesDecreased();
    void onTick();
    void complete();
    void finish(double progress, int stars);
    int timeSec() const;
    void stopTick();
    void cancelAll();

    Autowired<GlobalTimer> globalTimer{this, orElse()};

    double progress_ = 0;
    int stars_ = 0;
    int secondsPassed_ = 0;
    std::int64_t startTime_ = 0;
    bool tracksLives_ = false;
    bool finished_ = false;
    std::unique_ptr<DelayedCall> playerRespawnCall_, surviveCall_;
    std::map<int, std::unique_ptr<DelayedCall>> removalCalls_;
};

/// The tutorial's level script drives its own bots and respawns; the common limits are all it needs here.
class TutorialRoomExtension final : public AbstractRoomExtension {};

using IRoomExtension = AbstractRoomExtension;

} // namespace mrv
