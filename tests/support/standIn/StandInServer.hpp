#pragma once
// Test equipment: a stand-in for the game's back end on 127.0.0.1. It answers the HTTP calls of the start-up and
// the lobby (registration, the game-server list, statistics, support) and speaks the game socket over real TCP:
// a career account that the shop, the inventory and the rounds played change, and rounds played by the game's own
// in-process server, paid and started one after another as a game server does. A test can script it: push frames,
// refuse actions, delay their answers, deliver answers in small pieces, and drop the connection.
//
// Everything the round server does runs on the stand-in's own thread, with a frame clock of its own.

#include "platform/data/Json.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace mrv::test {
class LoopbackHttpServer;
}

namespace mrv::standin {

struct StandInOptions {
    /// The folder holding the server's data files ("data.json", "maps.json", "offline_maps.json", "user.json"
    /// and "bots"), as the game ships them.
    std::filesystem::path assets;
    /// The folder of the enumeration files the items need ("Weapon.json" and the others); empty when the
    /// process has filled the enumerations already.
    std::filesystem::path enumerations;
    /// The game socket's port; 0 picks a free one. The HTTP port is always picked free.
    int tcpPort = 0;
    /// Frames per second of the round server's clock.
    int frameRate = 40;
    /// Merged over the default user file's "user" (a JSON merge patch): the career account to start from.
    Json account = Json::object();
    /// When above 0, every login is followed by a maintenance announcement with this delay.
    int maintenanceInSeconds = 0;
    /// When false, the zone list names no game server at all.
    bool zoneListed = true;
    /// The folder served under "/static/" as the static-content server serves it (the build's "static": the
    /// music, its play list, pictures); empty: every such file is missing.
    std::filesystem::path staticFiles;
    /// Milliseconds since 1970 (UTC) by which logins are dated, the days of the daily bonus; the system's clock
    /// when empty.
    std::function<std::int64_t()> wallClock;
    /// The countdown from a round's end to the next round in the same room.
    int nextRoundDelayMs = 20000;
    /// The folder the round server's save slots (the career account) are kept in, read back at start and left in
    /// place at exit; empty: a temporary folder of its own, removed at exit.
    std::filesystem::path storage;
};

class StandInServer {
public:
    explicit StandInServer(StandInOptions options);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    int tcpPort() const { return tcpPort_; }
    int httpPort() const;
    /// "http://127.0.0.1:<port>".
    std::string httpUrl() const;
    /// Whether a game is connected to the socket now.
    bool connected() const { return connected_; }
    /// Whether the round server has loaded its data files.
    bool ready() const { return ready_; }

    // Scripting; each takes effect on the stand-in's thread, in the order given.
    /// Sends a JSON frame of its own; `data` must carry no "result" for the client to take it as an event.
    void push(int actionId, Json data);
    /// Sends raw bytes, a whole binary frame or any part of one.
    void pushBytes(std::vector<std::uint8_t> bytes);
    /// Answers every later request of the action with {"result": "ERROR", "reason"} instead of playing it.
    void refuse(int actionId, std::string reason);
    /// Plays the action's requests again after a `refuse`.
    void accept(int actionId);
    /// Holds the answers to the action for that long.
    void delay(int actionId, int ms);
    /// Sends at once every answer a `delay` still holds.
    void answerHeldNow();
    /// Writes every later frame in pieces of this many bytes, a millisecond apart (0: whole frames).
    void splitFrames(std::size_t chunk);
    /// Serves this text as the newest configuration from now on (404 before: a copy served at start-up would replace
    /// the local configuration).
    void serveConfig(std::string text);
    /// Closes every later HTTP request whose path starts so without an answer.
    void failHttp(std::string pathPrefix);
    /// The path of every HTTP request so far, in arrival order.
    std::vector<std::string> httpPaths() const;
    /// Closes the game's connection right after the answer to the action.
    void disconnectAfter(int actionId);
    /// Keeps the connection after the answer to the action again.
    void stayConnectedAfter(int actionId);
    /// From now on every connection the game makes after a game-server list takes about a second or more: the
    /// socket's queue is kept full and nothing is accepted for `ms` after the list is served.
    void slowConnects(int ms);
    void disconnectNow();
    /// Puts a second player into the running round: the round server's record of the player, under another id,
    /// nick and team, pushed as that user's join. The round server itself does not know the newcomer; the test
    /// moves it, shoots with it and takes it out again by the frames of `RoundFrames`.
    void peerJoins(int peerId, std::string nickname, int teamId);
    /// Writes a scripted hit into the round server's record of the user, so that its later answers agree with what
    /// the game was told: the next shot's health and, after a death, the respawn that the round server's rules
    /// then send.
    void setHealth(int userId, int health, int deaths);
    /// Ends the running round now, as its time limit would.
    void finishRound();
    /// Writes scripted team scores (a delivered flag, a won sub-round) into the round server's room, which the
    /// kill summaries of its later answers carry.
    void setTeamScores(int teamScore1, int teamScore2);
    /// Every request's action id so far, in arrival order.
    std::vector<int> receivedActions() const;
    /// The action id of every frame written to the game so far, in order.
    std::vector<int> sentActions() const;
    /// Every request of the action so far, whole (action id first), in arrival order.
    std::vector<std::vector<std::uint8_t>> receivedRequests(int actionId) const;
    /// A copy of the career account as the stand-in keeps it now.
    Json account() const;

private:
    struct Core;
    void run();
    void post(std::function<void(Core&)> task);

    StandInOptions options_;
    std::unique_ptr<test::LoopbackHttpServer> http_;
    std::unique_ptr<Core> core_;
    int listenFd_ = -1;
    int tcpPort_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> connected_{false};
    std::atomic<bool> ready_{false};
    std::atomic<int> slowConnectMs_{0};
    /// Nothing is accepted before this time (steady milliseconds).
    std::atomic<std::int64_t> acceptFrom_{0};
    /// The connections that fill the queue: their own ends, and their local ports, by which they are told apart
    /// from the game's when accepted.
    std::vector<int> fillers_;
    std::set<int> fillerPorts_;
    mutable std::mutex mutex_;
    std::vector<std::function<void(Core&)>> tasks_;
    std::vector<int> received_, sent_;
    std::vector<std::vector<std::uint8_t>> receivedFrames_;
    std::vector<std::string> httpPaths_, failingHttp_;
    std::string config_;
    Json account_;
    std::thread thread_;
};

} // namespace mrv::standin
