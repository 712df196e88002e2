#pragma once
// Play statistics for the game's own statistics server: how far a player got in the tutorial, whether a new
// player joined it at start-up, and how each mission attempt ended. Each is one JSON object posted without
// waiting, only while online, never locking the app or raising an alert.

#include "game/commands/net/AbstractCommunicatorCommand.hpp"

namespace mrv {

class NetworkMonitorModel;
class UserModel;
class WorldRoomModel;

class LogTutorialStatsCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<const NetworkMonitorModel> networkMonitorModel{this};
    Autowired<Json> json{this, "json"};
};

class LogTutorialLaunchCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<const NetworkMonitorModel> networkMonitorModel{this};
    Autowired<bool> joined{this, "joined"};
};

/// "success", "failed", "exit" or "replay" for a mission round; rounds of 5 s or less and the built-in offline
/// profile send nothing.
class LogMissionProgressCommand final : public AbstractCommunicatorCommand {
public:
    static constexpr int OFFLINE_PROFILE_ID = 1;
    static constexpr int SHORTEST_ROUND_SEC = 5;

    void execute() override;

    /// The progress reported for a result and the room's progress fraction: 100 for a success, else the
    /// fraction in whole percent (halves up), 0 when it is no number, at most 100.
    static int progressOf(const std::string& result, double fraction);

private:
    Autowired<const NetworkMonitorModel> networkMonitorModel{this};
    Autowired<std::string> result{this, "result"};
    Autowired<UserModel> userModel{this};
    Autowired<WorldRoomModel> worldRoomModel{this};
};

} // namespace mrv
