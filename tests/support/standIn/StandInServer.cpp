#include "support/standIn/StandInServer.hpp"

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "devkit/primitives/ByteArrayEx.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/enums/Artifact.hpp"
#include "game/enums/GameType.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/enums/Team.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/IdentityModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/room/user/StatsModel.hpp"
#include "game/models/round/RoundLimits.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/server/ServerRegistration.hpp"
#include "game/server/commands/RoundHandlers.hpp"
#include "game/server/commands/UserHandlers.hpp"
#include "game/server/socket/ServerModels.hpp"
#include "game/server/socket/SocketServerContext.hpp"
#include "platform/data/SafePath.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/standIn/CareerLobby.hpp"
#include "support/standIn/CareerRounds.hpp"
#include "support/standIn/RequestSplitter.hpp"
#include "support/standIn/RoundFrames.hpp"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <deque>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace mrv::standin {

namespace {

constexpr const char* kOwner = "StandIn";
/// The big-endian 32-bit number at `at`: a request's action id at 0, an answer's at 4 (after its length).
int int32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return int(std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 | std::uint32_t(bytes[at + 2]) << 8 |
               std::uint32_t(bytes[at + 3]));
}
constexpr int kLogin = 1, kPersonalData = 2, kGameStart = 30, kGameFinish = 31, kUnlockAchievement = 127,
              kAchievementReward = 128;
/// The requests that put the player into a room, in which the round server builds its fighter from its account.
const std::set<int> kJoins{5, 6, 28, 48, 49, 75, 76, 91, 92, 111, 114, 119, 126};
/// The lobby requests whose body is JSON text.
const std::set<int> kLobbyTexts{3, 4, 33, 50, 52, 53, 54, 56, 61, 68, 74, 89, 90, 112, 113, 115, 131, 132};
/// The lobby's requests whose text follows a float64 request stamp.
const std::set<int> kLobbyStampedTexts{29, 59};
constexpr int kCareer = 2, kArenaOnline = 1;
/// Contests, played by the round server as the plain room of their type: creates (stamped text) become creates,
/// joins (text) a join-or-create on the contest's map; the answer goes back under the contest's action.
const std::map<int, int> kContestCreates{{82, 6}, {83, 49}};
const std::map<int, int> kContestJoins{{85, 111}, {86, 114}};
/// The quick game of the play screen, whose type the back end picks; the round server plays none of its own (it
/// serves the offline modes, which do not offer it), so it plays it as a join-or-create deathmatch on the listed
/// maps, and the answer goes back under the quick game's action.
constexpr int kJoinOrCreateRandom = 58, kJoinOrCreateDeathmatch = 111, kJoinOrCreateTeamDeathmatch = 114;

Json readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = parseJson(text);
    if (!parsed) throw std::runtime_error("Not JSON: " + file.string());
    return *parsed;
}

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

test::HttpTestResponse jsonAnswer(const Json& body) {
    test::HttpTestResponse r;
    r.headers.emplace_back("Content-Type", "application/json");
    r.body = body.dump();
    return r;
}

/// The file below `root` that a static path names ("music/main.mp3", without its query), or none.
std::optional<test::HttpTestResponse> staticFile(const std::filesystem::path& root, std::string_view relative) {
    if (root.empty()) return std::nullopt;
    relative = relative.substr(0, relative.find('?'));
    const std::optional<std::filesystem::path> file = pathBelow(root, relative);
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    test::HttpTestResponse r;
    r.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::string extension = file->extension().string();
    r.headers.emplace_back("Content-Type", extension == ".mp3"   ? "audio/mpeg"
                                           : extension == ".png" ? "image/png"
                                           : extension == ".jpg" ? "image/jpeg"
                                           : extension == ".zip" ? "application/zip"
                                                                 : "text/plain");
    return r;
}

} // namespace

struct StandInServer::Core {
    struct Outgoing {
        std::int64_t due;
        std::vector<std::uint8_t> bytes;
        bool closeAfter = false;
    };

    std::filesystem::path storageFolder;
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    SystemClock clock;
    FrameClock frameClock;
    Random random;
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    std::unique_ptr<Storage> storage;
    std::shared_ptr<LocalCacheSaveModel> save;
    std::shared_ptr<SocketServerContext> server;
    std::unique_ptr<CareerLobby> lobby;
    std::unique_ptr<CareerRounds> rounds;
    std::deque<std::vector<std::uint8_t>> waiting; ///< whole requests not yet played, in arrival order

    int client = -1;
    std::vector<std::uint8_t> inbox;
    std::deque<Outgoing> outbox;
    std::map<int, std::string> refusals;
    std::map<int, int> delays;
    std::set<int> disconnectAfter;
    std::size_t chunk = 0;
    int answering = 0; ///< the action of the request being played
    std::map<int, int>
        answerAs;           ///< the round server's answer to a request it plays under another action, and that action
    bool loggingIn = false; ///< a login was played and its personal data has not been answered yet
    bool career = false;    ///< the last login was the career's, played by the online arena's rules
    /// The points of each map that hold an item in the career, by map id: the career's catalogue knows no other.
    std::map<int, std::set<int>> careerItemPoints;
};

StandInServer::StandInServer(StandInOptions options)
    : options_(std::move(options))
    , core_(std::make_unique<Core>()) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(options_.tcpPort));
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 4) != 0)
        throw std::runtime_error("The stand-in cannot listen on 127.0.0.1:" + std::to_string(options_.tcpPort));
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    tcpPort_ = ntohs(addr.sin_port);

    const int port = tcpPort_;
    const bool zoneListed = options_.zoneListed;
    // Fills the socket's queue with connections of its own, so that the game's connection waits for its retry.
    auto fillQueue = [this, port] {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        std::lock_guard lock(mutex_);
        for (int i = 0; i < 8; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
            sockaddr_in own{};
            socklen_t ownLength = sizeof own;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&own), &ownLength);
            fillers_.push_back(fd);
            fillerPorts_.insert(ntohs(own.sin_port));
        }
    };
    http_ = std::make_unique<test::LoopbackHttpServer>(
        [this, port, zoneListed, fillQueue](const test::HttpTestRequest& request) {
            const std::string& path = request.path;
            auto starts = [&](std::string_view prefix) { return path.rfind(prefix, 0) == 0; };
            {
                std::lock_guard lock(mutex_);
                httpPaths_.push_back(path);
                if (std::any_of(failingHttp_.begin(), failingHttp_.end(), starts)) {
                    test::HttpTestResponse failed;
                    failed.dropConnection = true;
                    return failed;
                }
                if (starts("/static/config/") && !config_.empty()) {
                    test::HttpTestResponse config = jsonAnswer(Json::object());
                    config.body = config_;
                    return config;
                }
            }
            // What the static-content server holds: the music, its play list and the pictures it serves.
            if (starts("/static/"))
                if (auto file = staticFile(options_.staticFiles, std::string_view(path).substr(8))) return *file;
            if (starts("/service/zones")) {
                if (const int hold = slowConnectMs_; hold > 0) {
                    acceptFrom_ = nowMs() + hold;
                    fillQueue();
                }
                Json zone{{"id", 1},      {"name", "stand-in"}, {"ip", "127.0.0.1"},
                          {"port", port}, {"enabled", true},    {"version", 3}};
                const Json zones = zoneListed ? Json::array({zone}) : Json::array();
                return jsonAnswer(Json{{"result", "OK"}, {"userIP", "127.0.0.1"}, {"zones", zones}});
            }
            // The network monitor's probe: the back end is reachable.
            if (path == "/status") return jsonAnswer(Json{{"result", "OK"}});
            if (starts("/service/statistics/top_frags_users"))
                return jsonAnswer(Json{{"result", "OK"}, {"users", Json::array()}});
            if (starts("/service/") || starts("/statistics/")) return jsonAnswer(Json{{"result", "OK"}});
            test::HttpTestResponse missing;
            missing.status = 404;
            return missing;
        });

    core_->storageFolder = !options_.storage.empty()
                               ? options_.storage
                               : std::filesystem::temp_directory_path() /
                                     ("mrv_stand_in_" + std::to_string(::getpid()) + "_" + std::to_string(tcpPort_));
    thread_ = std::thread([this] { run(); });
}

StandInServer::~StandInServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (listenFd_ >= 0) ::close(listenFd_);
    for (int fd : fillers_)
        ::close(fd);
    http_.reset();
    std::error_code ignored;
    if (options_.storage.empty()) std::filesystem::remove_all(core_->storageFolder, ignored);
}

int StandInServer::httpPort() const { return http_->port(); }

std::string StandInServer::httpUrl() const { return http_->url(""); }

void StandInServer::post(std::function<void(Core&)> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void StandInServer::push(int actionId, Json data) {
    post([actionId, data = std::move(data)](Core& c) { c.outbox.push_back({nowMs(), jsonFrame(actionId, data)}); });
}

void StandInServer::pushBytes(std::vector<std::uint8_t> bytes) {
    post([bytes = std::move(bytes)](Core& c) { c.outbox.push_back({nowMs(), bytes}); });
}

void StandInServer::refuse(int actionId, std::string reason) {
    post([actionId, reason = std::move(reason)](Core& c) { c.refusals[actionId] = reason; });
}

void StandInServer::accept(int actionId) {
    post([actionId](Core& c) { c.refusals.erase(actionId); });
}

void StandInServer::delay(int actionId, int ms) {
    post([actionId, ms](Core& c) { c.delays[actionId] = ms; });
}

void StandInServer::answerHeldNow() {
    post([](Core& c) {
        const std::int64_t now = nowMs();
        for (Core::Outgoing& out : c.outbox)
            out.due = std::min(out.due, now);
    });
}

void StandInServer::splitFrames(std::size_t chunk) {
    post([chunk](Core& c) { c.chunk = chunk; });
}

void StandInServer::disconnectAfter(int actionId) {
    post([actionId](Core& c) { c.disconnectAfter.insert(actionId); });
}

void StandInServer::stayConnectedAfter(int actionId) {
    post([actionId](Core& c) { c.disconnectAfter.erase(actionId); });
}

void StandInServer::slowConnects(int ms) { slowConnectMs_ = ms; }

void StandInServer::disconnectNow() {
    post([](Core& c) { c.outbox.push_back({nowMs(), {}, true}); });
}

void StandInServer::peerJoins(int peerId, std::string nickname, int teamId) {
    post([peerId, nickname = std::move(nickname), teamId](Core& c) {
        WorldRoomModel* room = c.server->room();
        const auto player = room ? room->getUserByIdImmutable(UserIDModel::PLAYER_USER_ID) : nullptr;
        if (!player) {
            log(kOwner, "No round to join for user {}", peerId);
            return;
        }
        Json user = player->json();
        user["id"] = peerId;
        user["nickname"] = nickname;
        user["team"] = teamId;
        user["dead"] = false;
        user["health"] = user["maxHealth"];
        user["hasFlag"] = false;
        c.outbox.push_back({nowMs(), userJoinedFrame(user)});
    });
}

void StandInServer::setHealth(int userId, int health, int deaths) {
    post([userId, health, deaths](Core& c) {
        WorldRoomModel* room = c.server->room();
        const auto user = room ? room->getUserById(userId) : nullptr;
        if (!user) return;
        user->conditionModel().setHealth(std::max(0, health));
        if (health <= 0) user->conditionModel().setIsDead(true);
        user->statsModel().setDeaths(deaths);
    });
}

void StandInServer::finishRound() {
    post([](Core& c) {
        WorldRoomModel* room = c.server->room();
        if (room && room->mapSpec() && room->roundModelImmutable().currentState() == &RoundState::STARTED)
            c.server->executeCommand(classKey<GameFinishCommand>());
    });
}

void StandInServer::setTeamScores(int teamScore1, int teamScore2) {
    post([teamScore1, teamScore2](Core& c) {
        if (WorldRoomModel* room = c.server->room()) room->setTeamScore_1(teamScore1).setTeamScore_2(teamScore2);
    });
}

std::vector<int> StandInServer::receivedActions() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::vector<std::uint8_t>> StandInServer::receivedRequests(int actionId) const {
    std::lock_guard lock(mutex_);
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::size_t i = 0; i < received_.size(); ++i)
        if (received_[i] == actionId) frames.push_back(receivedFrames_[i]);
    return frames;
}

void StandInServer::serveConfig(std::string text) {
    std::lock_guard lock(mutex_);
    config_ = std::move(text);
}

void StandInServer::failHttp(std::string pathPrefix) {
    std::lock_guard lock(mutex_);
    failingHttp_.push_back(std::move(pathPrefix));
}

std::vector<std::string> StandInServer::httpPaths() const {
    std::lock_guard lock(mutex_);
    return httpPaths_;
}

std::vector<int> StandInServer::sentActions() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

Json StandInServer::account() const {
    std::lock_guard lock(mutex_);
    return account_;
}

void StandInServer::run() {
    Core& c = *core_;
    try {
        if (!options_.enumerations.empty()) {
            const auto& e = options_.enumerations;
            populateItemEnumerations(readJsonFile(e / "Skin.json"), readJsonFile(e / "Armor.json"),
                                     readJsonFile(e / "Artifact.json"), readJsonFile(e / "AttackType.json"),
                                     readJsonFile(e / "WeaponCategory.json"), readJsonFile(e / "Weapon.json"));
        }
        registerServerClasses(ClassRegistry::instance());
        AppFactory& f = *c.factory;
        c.storage = std::make_unique<Storage>(c.storageFolder);
        f.mapToValue(typeKey<Storage>(), Value::ref(*c.storage));
        f.mapToValue(typeKey<std::string>(), std::string("standIn"), "snapshotName");
        c.save = f.get<LocalCacheSaveModel>();
        f.mapObject<IAppFactory>(c.factory);
        f.mapToValue(typeKey<SaveModel>(), Value::ref(static_cast<SaveModel&>(*c.save)), "localSaveModel");
        const std::filesystem::path assets = std::filesystem::absolute(options_.assets);
        f.mapToValue(typeKey<std::string>(), assets.parent_path().string(), "applicationFolder");
        f.mapToValue(typeKey<std::string>(), assets.filename().string() + "/", "baseAssetsPath");
        f.mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(c.clock)));
        f.mapToValue(typeKey<FrameClock>(), Value::ref(c.frameClock));
        f.mapToValue(typeKey<Random>(), Value::ref(c.random));
        c.frameClock.add(*c.timer);
        f.mapObject<GlobalTimer>(c.timer);
        c.server = f.get<SocketServerContext>();
        const Json defaults = readJsonFile(assets / "user.json");
        Json account = JsonReader(defaults).at("user");
        if (options_.account.is_object() && !options_.account.empty()) account.merge_patch(options_.account);
        c.lobby = std::make_unique<CareerLobby>(std::move(account), readJsonFile(assets / "data.json"), *c.save,
                                                JsonReader(JsonReader(defaults).at("user")).at("currentProfile"),
                                                options_.wallClock);
        c.rounds = std::make_unique<CareerRounds>(*c.server, *c.lobby, options_.nextRoundDelayMs, nowMs);
        const Json maps = readJsonFile(assets / "maps.json");
        for (const Json& map : JsonReader(maps).at("multiPlayerMaps")) {
            std::set<int>& points = c.careerItemPoints[JsonReader(map).int32("id")];
            for (const Json& item : JsonReader(map).at("mapItemsSlayer"))
                points.insert(JsonReader(item).int32("pointId"));
        }
    } catch (const std::exception& e) {
        log(kOwner, "Cannot start the round server: {}", e.what());
        return;
    }

    auto send = [&c](std::vector<std::uint8_t> bytes) {
        // A whole frame names its action (its length, then its id): the round server answers a queued request a
        // frame or more after it was played, when later requests may have been played meanwhile.
        const int action = bytes.size() >= 8 ? int32At(bytes, 4) : c.answering;
        const int ms = c.delays.count(action) ? c.delays[action] : 0;
        const bool close = c.disconnectAfter.count(action) != 0;
        c.outbox.push_back({nowMs() + ms, std::move(bytes), close});
    };
    using M = SocketServerContextMessage;
    c.server->addMessageListener(M::RESPONSE, [&c, send](IMessage&) {
        ByteArrayEx& frame = c.server->responseBytes();
        send(std::vector<std::uint8_t>(frame.bytes().begin(), frame.bytes().end()));
    });
    const int maintenance = options_.maintenanceInSeconds;
    c.server->addMessageListener(M::JSON_RESPONSE, [&c, send, maintenance](IMessage&) {
        Json answer = c.server->responseJson();
        // The round server builds a career room by the online arena's item lists, which name points that the
        // career's catalogue has no item for: a career room holds only the items of the career's list.
        if (c.career && answer["data"].contains("room") && answer["data"]["room"].is_object()) {
            Json& room = answer["data"]["room"];
            const auto points = c.careerItemPoints.find(JsonReader(room).int32("mapId"));
            Json kept = Json::array();
            for (const Json& item : JsonReader(room).at("roomItems"))
                if (points != c.careerItemPoints.end() && points->second.count(JsonReader(item).int32("pointId")))
                    kept.push_back(item);
            if (room.contains("roomItems")) room["roomItems"] = std::move(kept);
            // The round server's join-or-create limits are the offline practice's; the game server plays the
            // online arena's, which the play screen's cards announce. The round starts with the next game start.
            const int action = JsonReader(answer).int32("actionId");
            if ((action == kJoinOrCreateDeathmatch || action == kJoinOrCreateTeamDeathmatch) && c.server->room()) {
                RoundModel& round = c.server->room()->roundModel();
                if (action == kJoinOrCreateDeathmatch)
                    round.setTimeLimit(RoundLimits::ONLINE_DEATHMATCH_TIME_SEC);
                else
                    round.setScoreLimit(RoundLimits::ONLINE_TEAM_DEATHMATCH_SCORE);
                room["timeLimit"] = round.timeLimit();
                room["scoreLimit"] = round.scoreLimit();
            }
        }
        JsonReader r(answer);
        int actionId = r.int32("actionId");
        if (auto it = c.answerAs.find(actionId); it != c.answerAs.end()) {
            actionId = it->second;
            c.answerAs.erase(it);
        }
        if (actionId == kPersonalData && c.lobby && r.child("data").at("user").is_object()) {
            // The lobby keeps the name, the balances, the unspent skill points and the achievements: a player the
            // round server made earlier may hold older ones, and its saved form has no unspent points.
            Json data = r.at("data");
            data["user"]["nickname"] = JsonReader(c.lobby->account()).str("nickname");
            data["user"]["silver"] = JsonReader(c.lobby->account()).int32("silver");
            data["user"]["gold"] = JsonReader(c.lobby->account()).int32("gold");
            if (data["user"]["currentProfile"].is_object())
                data["user"]["currentProfile"]["skillPoints"] =
                    JsonReader(c.lobby->account()).child("currentProfile").int32("skillPoints");
            if (const Json& achievements = JsonReader(c.lobby->account()).at("achievements"); achievements.is_array())
                data["user"]["achievements"] = achievements;
            send(jsonFrame(actionId, data));
        } else if (actionId == kGameFinish && c.rounds) {
            send(jsonFrame(actionId, c.rounds->finished(r.at("data"))));
        } else if (actionId == SocketAction::SELECT_TEAM.id()) {
            // A remote server puts users on sides in every two-sided round; the round server does so only in team
            // deathmatch. The sides alternate the same way: the first user BLUE, the second RED, and so on.
            Json data = r.at("data");
            WorldRoomModel* room = c.server->room();
            const GameType* type = room ? room->gameType() : nullptr;
            if (type && type != &GameType::MISSION && type->teamCount() == 2 && JsonReader(data).int32("team") == 0) {
                const Team& side = room->userCount() % 2 == 0 ? Team::RED : Team::BLUE;
                if (auto user = room->getUserById(JsonReader(data).int32("userId")))
                    user->identityModel().setTeam(&side);
                data["team"] = side.id();
            }
            send(jsonFrame(actionId, data));
        } else {
            send(jsonFrame(actionId, r.at("data")));
        }
        if (actionId == kPersonalData && c.loggingIn && c.lobby) {
            c.loggingIn = false;
            for (auto& [pushId, data] : c.lobby->afterLogin(maintenance))
                send(jsonFrame(pushId, data));
        }
    });

    auto copyAccount = [&] {
        if (!c.lobby) return;
        std::lock_guard lock(mutex_);
        account_ = c.lobby->account();
    };

    auto closeClient = [&] {
        if (c.client < 0) return;
        ::close(c.client);
        c.client = -1;
        c.inbox.clear();
        c.outbox.clear();
        c.waiting.clear();
        connected_ = false;
        c.server->dropQueuedRequests();
        c.server->disconnect();
    };

    // The lobby's own requests, which the round server does not play; the answer, once the requests before it
    // are answered, or nothing when the request is the round server's.
    // In a round, chat is the round server's: its echo names the sender as the round's handlers read it.
    auto lobbyHandles = [&](int id) {
        const bool inRound = c.server->room() && c.server->room()->mapSpec();
        return CareerLobby::handles(id) && !(inRound && id == SocketAction::CHAT.id());
    };
    auto lobbyAnswer = [&](int id, const std::vector<std::uint8_t>& frame) -> std::optional<Json> {
        if (!lobbyHandles(id)) return std::nullopt;
        Json request = Json::object();
        if (kLobbyTexts.count(id) || kLobbyStampedTexts.count(id)) {
            const std::size_t skip = kLobbyStampedTexts.count(id) ? 12 : 4;
            if (frame.size() < skip + 2) return std::nullopt;
            ByteArrayEx body(std::span<const std::uint8_t>(frame).subspan(skip));
            request = parseJson(body.readUtf()).value_or(Json::object());
        } else if (id == kAchievementReward && frame.size() >= 8) {
            request["id"] = ByteArrayEx(std::span<const std::uint8_t>(frame).subspan(4)).readInt32();
        }
        return c.lobby ? c.lobby->answer(id, request) : std::nullopt;
    };

    auto play = [&](std::vector<std::uint8_t> frame) {
        const int id = int32At(frame, 0);
        {
            std::lock_guard lock(mutex_);
            received_.push_back(id);
            receivedFrames_.push_back(frame);
        }
        c.answering = id;
        if (auto it = c.refusals.find(id); it != c.refusals.end()) {
            send(jsonFrame(id, Json{{"result", "ERROR"}, {"reason", it->second}}));
            return;
        }
        const std::string nickname = c.lobby ? JsonReader(c.lobby->account()).str("nickname") : std::string();
        if (auto answer = lobbyAnswer(id, frame)) {
            send(jsonFrame(id, *answer));
            // The lobby's chat hears of a player who changed names as of one who left and came back.
            if (id == SocketAction::GOOGLE_REGISTER.id() &&
                JsonReader(c.lobby->account()).str("nickname") != nickname) {
                send(userLeftFrame(JsonReader(c.lobby->account()).int32("id")));
                send(userJoinedFrame(c.lobby->lobbyUser()));
            }
            return;
        }
        // An achievement the game judged itself: the account keeps it, with nothing to answer.
        if (id == kUnlockAchievement && c.lobby && frame.size() >= 8)
            return c.lobby->unlockAchievement(ByteArrayEx(std::span<const std::uint8_t>(frame).subspan(4)).readInt32());
        // A newcomer's personal data, without a profile: the round server would make one of its own.
        if (id == kPersonalData && c.lobby && c.lobby->awaitingFirstProfile())
            return send(jsonFrame(id, c.lobby->personalData()));
        const bool creating = kContestCreates.count(id) != 0;
        if ((creating || kContestJoins.count(id)) && c.lobby) {
            const std::size_t skip = creating ? 12 : 4;
            if (frame.size() < skip + 2) return;
            ByteArrayEx body(std::span<const std::uint8_t>(frame).subspan(skip));
            const Json request = parseJson(body.readUtf()).value_or(Json::object());
            const CareerLobby::ContestEntry entry = c.lobby->enterContest(creating, request);
            if (entry.refusal) return send(jsonFrame(id, *entry.refusal));
            const int route = creating ? kContestCreates.at(id) : kContestJoins.at(id);
            ByteArrayEx rewritten;
            rewritten.writeInt32(route);
            if (creating) {
                rewritten.writeBytes(std::span<const std::uint8_t>(frame).subspan(4, 8));
                rewritten.writeUtf(request.dump());
            } else {
                rewritten.writeUtf(Json{{"mapIdList", Json::array({entry.mapId})}}.dump());
            }
            frame = rewritten.toVector();
            c.answerAs[route] = id;
        }
        if (id == kJoinOrCreateRandom) {
            ByteArrayEx rewritten;
            rewritten.writeInt32(kJoinOrCreateDeathmatch);
            rewritten.writeBytes(std::span<const std::uint8_t>(frame).subspan(4));
            frame = rewritten.toVector();
            c.answerAs[kJoinOrCreateDeathmatch] = id;
        }
        if (id == kLogin) {
            c.loggingIn = true;
            // A career login plays its rounds by the online arena's rules, which end by time and score.
            ByteArrayEx body(std::span<const std::uint8_t>(frame).subspan(4));
            Json login = parseJson(body.readUtf()).value_or(Json::object());
            c.career = JsonReader(login).int32("mod") == kCareer;
            if (c.lobby) c.lobby->nameNewcomer(JsonReader(login).str("accountId"), JsonReader(login).str("nickname"));
            if (c.career) login["mod"] = kArenaOnline;
            ByteArrayEx rewritten;
            rewritten.writeInt32(id);
            rewritten.writeUtf(login.dump());
            frame = rewritten.toVector();
        }
        // The fighter is built from the account as it is now, with what was bought and worn since the login.
        const int route = int32At(frame, 0);
        if (kJoins.count(route) && c.lobby && !c.lobby->awaitingFirstProfile())
            c.server->executeCommand(classKey<CreateMainPlayerModelCommand>());
        c.server->send(std::make_shared<ByteArrayEx>(std::move(frame)));
    };

    const double frameSeconds = 1.0 / std::max(1, options_.frameRate);
    std::int64_t lastFrame = nowMs();
    while (!stopping_) {
        // While the queue is held full, the listening socket is not looked at.
        std::vector<pollfd> fds{{listenFd_, short(nowMs() >= acceptFrom_ ? POLLIN : 0), 0}};
        if (c.client >= 0) fds.push_back({c.client, POLLIN, 0});
        // With requests waiting for the round server the next frame is due at once: only a look at the sockets.
        ::poll(fds.data(), fds.size(), c.server->loaded() && c.server->queuedRequests() > 0 ? 0 : 2);
        // Scripted before the bytes that follow it were sent, so it applies to them.
        std::vector<std::function<void(Core&)>> tasks;
        {
            std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (auto& task : tasks)
            task(c);
        if (fds[0].revents & POLLIN) {
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            int fd = ::accept(listenFd_, reinterpret_cast<sockaddr*>(&from), &fromLength);
            bool filler = false;
            if (fd >= 0) {
                std::lock_guard lock(mutex_);
                filler = fillerPorts_.erase(ntohs(from.sin_port)) != 0;
            }
            if (filler) {
                ::close(fd);
            } else if (fd >= 0) {
                closeClient();
                c.client = fd;
                connected_ = true;
                c.server->connect();
            }
        }
        if (c.client >= 0 && fds.size() > 1 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            std::uint8_t buffer[4096];
            ssize_t n = ::recv(c.client, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closeClient();
            } else {
                c.inbox.insert(c.inbox.end(), buffer, buffer + n);
                try {
                    while (auto length = requestLength(c.inbox)) {
                        std::vector<std::uint8_t> frame(c.inbox.begin(), c.inbox.begin() + std::ptrdiff_t(*length));
                        c.inbox.erase(c.inbox.begin(), c.inbox.begin() + std::ptrdiff_t(*length));
                        c.waiting.push_back(std::move(frame));
                    }
                } catch (const UnknownRequestLayout& e) {
                    std::string head;
                    for (std::size_t i = 0; i < std::min<std::size_t>(c.inbox.size(), 24); ++i)
                        head += fmt::format("{:02x}", c.inbox[i]);
                    log(kOwner, "{} (bytes {}); the connection is closed", e.what(), head);
                    closeClient();
                }
            }
        }

        // Answers keep the order of their requests: one the stand-in answers itself waits for the round server.
        while (!c.waiting.empty()) {
            const auto& next = c.waiting.front();
            const int id = int32At(next, 0);
            const bool immediate = c.refusals.count(id) || lobbyHandles(id) ||
                                   (id == kPersonalData && c.lobby && c.lobby->awaitingFirstProfile());
            if (immediate && c.server->queuedRequests() > 0) break;
            std::vector<std::uint8_t> frame = std::move(c.waiting.front());
            c.waiting.pop_front();
            play(std::move(frame));
            copyAccount();
        }

        const std::int64_t now = nowMs();
        // The round server takes one request a frame. A game on a virtual clock sends them faster than these
        // frames come, and its answers would fall ever further behind: while requests wait, frames follow at once,
        // each given the time that really passed.
        const bool behind = c.server->loaded() && c.server->queuedRequests() > 0;
        if (behind || now - lastFrame >= std::int64_t(frameSeconds * 1000)) {
            c.server->tasks().drain();
            c.frameClock.advanceTime(double(now - lastFrame) / 1000.0);
            lastFrame = now;
            // The next round, once its countdown is over; and what the round's server tells of its own accord.
            if (c.rounds && c.rounds->nextRoundDue()) {
                ByteArrayEx start;
                start.writeInt32(kGameStart);
                c.server->send(std::make_shared<ByteArrayEx>(std::move(start)));
            }
            if (c.rounds)
                for (Frame& frame : c.rounds->takeFrames())
                    c.outbox.push_back({nowMs(), std::move(frame)});
            copyAccount();
            ready_ = c.server->loaded();
        }

        while (!c.outbox.empty() && c.outbox.front().due <= nowMs()) {
            Core::Outgoing out = std::move(c.outbox.front());
            c.outbox.pop_front();
            if (c.client < 0) continue;
            // A whole frame: its length, then its action id.
            if (out.bytes.size() >= 8) {
                std::lock_guard lock(mutex_);
                sent_.push_back(int32At(out.bytes, 4));
            }
            std::size_t sent = 0;
            while (sent < out.bytes.size() && c.client >= 0) {
                std::size_t piece = c.chunk ? std::min(c.chunk, out.bytes.size() - sent) : out.bytes.size() - sent;
                ssize_t n = ::send(c.client, out.bytes.data() + sent, piece, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += std::size_t(n);
                if (c.chunk) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (out.closeAfter) closeClient();
        }
    }
    closeClient();
    c.server->dispose();
    c.server.reset();
    c.rounds.reset();
    c.lobby.reset();
    c.frameClock.remove(*c.timer);
    c.factory->clear();
}

} // namespace mrv::standin
