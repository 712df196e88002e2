/*
 * Drives the server through its byte protocol and collects what comes back. SetUp prepares the
 * folder and the factory, and start() fetches the server and hooks up listeners that append every
 * answer to `answers`. request() queues a body, steps a frame and returns the answers added during
 * it. Tests call start() first and normally enterRoom() next, because createBot(), roomUser() and
 * roundState() work on the current room. Bytes builds both the request bodies and the expected
 * answers.
 */
#pragma once
// The in-process game server on its own: data files written to a temporary asset folder, a factory with a manual
// clock, a frame clock and a seeded random source, a local save, and a recorder of every answer. Requests are
// written byte by byte from the request layouts, and frames are stepped by hand: one request per frame.

#include "core/factory/AppFactory.hpp"
#include "core/factory/ClassRegistry.hpp"
#include "devkit/save/SaveModel.hpp"
#include "devkit/timer/GlobalTimer.hpp"
#include "game/enums/RoundEnums.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/room/WorldRoomModel.hpp"
#include "game/models/room/user/ConditionModel.hpp"
#include "game/models/room/user/RoomUserModel.hpp"
#include "game/models/round/RoundModel.hpp"
#include "game/player/PlayerFixture.hpp"
#include "game/server/ServerRegistration.hpp"
#include "game/server/socket/SocketServerContext.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Storage.hpp"
#include "support/Pump.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace mrv::testing_server {

using testing_player::parse;

/// Big-endian bytes, appended by hand so that expectations do not come from the code under test.
struct Bytes {
    // The bytes so far, without a length; only framed() adds one.
    std::vector<std::uint8_t> v;

    // Keeps the low 8 bits, so -56 becomes 200 and the wider writers can pass shifted values
    // without masking them.
    Bytes& i8(int x) {
        v.push_back(static_cast<std::uint8_t>(x & 0xff));
        return *this;
    }
    Bytes& i16(int x) { return i8(x >> 8).i8(x); }
    // Takes 64 bits so that negative ids and unsigned float patterns both fit. Only the low 32
    // bits are written: -1 becomes four 0xff bytes.
    Bytes& i32(std::int64_t x) { return i8(int(x >> 24)).i8(int(x >> 16)).i8(int(x >> 8)).i8(int(x)); }
    // Copies the bit pattern and does not convert the number: 0.5 goes out as 3f 00 00 00.
    Bytes& f32(float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        return i32(std::int64_t(u));
    }
    Bytes& f64(double d) {
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        // High half first, so all eight bytes are in big-endian order.
        return i32(std::int64_t(u >> 32)).i32(std::int64_t(u & 0xffffffffu));
    }
    // A two-byte length, then the raw bytes with no terminator: "door" is 0, 4 and four letters.
    // The length counts bytes, not characters, and must stay below 65536.
    Bytes& utf(const std::string& s) {
        i16(int(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    /// direction, arm rotation, x, y, vx, vy, climbing, crouching: the 23-byte movement block.
    Bytes& movement(int direction = 1, float arm = 0.5f, float x = 10, float y = 20) {
        // 1 + 5 x 4 + 2 bytes make 23. The speeds and both flags are fixed at zero.
        return i8(direction).f32(arm).f32(x).f32(y).f32(0).f32(0).i8(0).i8(0);
    }
    /// A whole answer frame: int32 N, then the bytes.
    Bytes framed() const {
        // Builds a new object and leaves this one as it was. N leaves out its own four bytes, so 8
        // bytes of content become a 12-byte frame.
        Bytes out;
        out.i32(std::int64_t(v.size()));
        out.v.insert(out.v.end(), v.begin(), v.end());
        return out;
    }
};

/// The armed player: 120 health, 40 armour, the TT (damage 18) selected, no luck.
inline Json playerUser(const char* nickname = "Lanklin") {
    // The stored id is 0, yet in the room the player is addressed as user 1.
    Json user{{"id", 0}, {"nickname", nickname}, {"silver", 70}};
    user["currentProfile"] = parse(testing_player::profileRecord);
    return user;
}

/// A bot of 100 health and no armour, the AK47 (damage 30) selected.
inline Json botUser() {
    // Parsed anew on each call, so a caller may edit its copy, as SetUp does for the boss. The
    // user has no id or nickname here; the answer to CREATE_BOT carries both.
    return parse(R"({"currentProfile": {"id": 7, "maxHealth": 100, "maxArmor": 0, "level": 1, "weaponId": 50,
        "weapons": [{"weaponId": 50, "equipped": true}],
        "skins": [{"skinId": 1}, {"skinId": 1001}, {"skinId": 2001}, {"skinId": 3001}, {"skinId": 4001}],
        "skill": {"luck": 0}}})");
}

// Tests rely on these numbers: points 10 to 13 offer one pick-up type each, point 12 holds weapon
// 60 with 4 rounds, and map 1 takes four deathmatch users.
inline const char* const arenaMaps = R"({"multiPlayerMaps": [
  {"id": 1, "name": "yard", "maxUsersDM": 4, "maxUsersTDM": 6,
   "respawnPoints": [{"pointId": 1, "team": 0}, {"pointId": 2, "team": 0}, {"pointId": 3, "team": 1},
                     {"pointId": 4, "team": 2}],
   "mapItemsArena": [{"pointId": 10, "types": [1], "respawnTime": 5000},
                     {"pointId": 11, "types": [2], "respawnTime": 5000},
                     {"pointId": 12, "types": [3], "weaponId": 60, "ammo": 4, "respawnTime": 5000},
                     {"pointId": 13, "types": [4], "respawnTime": 5000}],
   "interactiveObjects": [{"pointId": 30, "id": "barrel", "respawnTime": 10000}]},
  {"id": 2, "name": "odd", "maxUsersDM": 4, "serverExtensionClassAlias": "no_such_rules"}
]})";

// Map 100 is the tutorial, and 101 to 104 cover one mission type each. The bot ids match the
// record files that SetUp writes under bots/. Map 103 gives its bots durations instead of counts.
inline const char* const missionMaps = R"({"singlePlayerMaps": [
  {"id": 100, "name": "tutorial", "serverExtensionClassAlias": "server_extension_tutorial"},
  {"id": 101, "name": "ship", "type": "kill_all", "playerLives": 3, "botRespawnIntervalSec": 2,
   "serverExtensionClassAlias": "server_extension_mission",
   "respawnPoints": [{"pointId": 1, "team": 1}, {"pointId": 2, "team": 2}],
   "bots": [{"id": "grunt", "count": 2}]},
  {"id": 102, "name": "depot", "type": "destroy", "playerLives": 2, "serverExtensionClassAlias": "server_extension_mission",
   "interactiveObjects": [{"pointId": 1, "id": "crate"}, {"pointId": 2, "id": "tank"}],
   "bots": [{"id": "grunt", "count": 1}]},
  {"id": 103, "name": "siege", "type": "survive", "playerLives": 2, "serverExtensionClassAlias": "server_extension_mission",
   "bots": [{"id": "grunt", "durationSec": 4}, {"id": "grunt", "durationSec": 6}]},
  {"id": 104, "name": "lair", "type": "boss", "playerLives": 1, "serverExtensionClassAlias": "server_extension_mission",
   "bots": [{"id": "boss", "count": 1}]}
]})";

// One recorded answer of either kind: JSON answers fill `data` and leave `bytes` empty, binary
// ones do the reverse.
struct Answer {
    bool isJson = false;
    int actionId = 0;
    Json data;
    // The whole frame with its length prefix, so the action starts at byte 4 and the content after
    // it at byte 8.
    std::vector<std::uint8_t> bytes;
};

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testing_player::populateEnumerationsOnce();
        registerServerClasses(ClassRegistry::instance());
        // Process id and test name together keep test processes running side by side out of each
        // other's files.
        folder =
            std::filesystem::temp_directory_path() / ("mrv_server_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        // Creates `assets` and `bots` in one go; writeFile() makes no folders, so this has to come
        // first.
        std::filesystem::create_directories(folder / "assets" / "bots");
        writeFile("data.json", testing_player::catalogueJson());
        writeFile("maps.json", parse(arenaMaps));
        writeFile("offline_maps.json", parse(missionMaps));
        writeFile("user.json", Json{{"result", "OK"}, {"user", playerUser()}});
        writeFile("bots/bot_practice.json", Json{{"result", "OK"}, {"user", botUser()}});
        writeFile("bots/grunt.json", Json{{"result", "OK"}, {"user", botUser()}});
        Json boss = botUser();
        // 40 health instead of 100 tells the boss apart from a grunt.
        boss["currentProfile"]["maxHealth"] = 40;
        writeFile("bots/boss.json", Json{{"result", "OK"}, {"user", boss}});

        storage = std::make_unique<Storage>(folder / "storage");
        factory->mapToValue(typeKey<Storage>(), Value::ref(*storage));
        factory->mapToValue(typeKey<std::string>(), std::string("mrv"), "snapshotName");
        // The factory builds the save model here, so the storage and the snapshot name are mapped
        // before it.
        save = factory->get<LocalCacheSaveModel>();
        factory->mapObject<IAppFactory>(factory);
        factory->mapToValue(typeKey<SaveModel>(), Value::ref(static_cast<SaveModel&>(*save)), "localSaveModel");
        factory->mapToValue(typeKey<std::string>(), folder.string(), "applicationFolder");
        factory->mapToValue(typeKey<std::string>(), std::string("assets/"), "baseAssetsPath");
        factory->mapToValue(typeKey<bool>(), false, "loadAssetsFromStorage");
        // The cast maps the manual clock under its base type, so code asking for a Clock gets the
        // one that frame() moves.
        factory->mapToValue(typeKey<Clock>(), Value::ref(static_cast<Clock&>(clock)));
        factory->mapToValue(typeKey<FrameClock>(), Value::ref(frameClock));
        factory->mapToValue(typeKey<Random>(), Value::ref(random));
        factory->mapObject<GlobalTimer>(timer);
        // The app's one-second tick runs on the display's frames.
        frameClock.add(*timer);
    }

    void TearDown() override {
        // A test that never called start() has no server. Otherwise it is disposed of while the
        // factory, clocks and files it was given still exist.
        if (server) server->dispose();
        server.reset();
        factory->clear();
        std::filesystem::remove_all(folder);
    }

    void writeFile(const std::string& name, const Json& json) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(folder / "assets" / name) << json.dump();
    }

    /// Makes the server and listens to its answers; with `wait`, until its files have loaded.
    void start(bool wait = true) {
        // Needs the mappings from SetUp. With `wait` false the caller gets a server that may still
        // be loading, and can call waitForLoad() later.
        server = factory->get<SocketServerContext>();
        using M = SocketServerContextMessage;
        server->addMessageListener(M::RESPONSE, [this](IMessage&) {
            ByteArrayEx& b = server->responseBytes();
            Answer a;
            // Copies the bytes at once, so the record does not depend on the server's own buffer.
            a.bytes.assign(b.bytes().begin(), b.bytes().end());
            // Joins bytes 4 to 7, most significant first: 0, 0, 0, 27 gives 27. An answer under 8
            // bytes gets 0.
            a.actionId = a.bytes.size() >= 8 ? (a.bytes[4] << 24 | a.bytes[5] << 16 | a.bytes[6] << 8 | a.bytes[7]) : 0;
            answers.push_back(std::move(a));
            // Runs after the answer is stored. The reference points into the vector and holds only
            // until the next answer is added.
            if (onAnswer) onAnswer(answers.back());
        });
        server->addMessageListener(M::JSON_RESPONSE, [this](IMessage&) {
            Answer a;
            a.isJson = true;
            a.actionId = server->responseJson()["actionId"].get<int>();
            a.data = server->responseJson()["data"];
            answers.push_back(std::move(a));
            if (onAnswer) onAnswer(answers.back());
        });
        server->addMessageListener(M::CONNECT, [this](IMessage&) { ++connects; });
        if (wait) waitForLoad();
    }

    void waitForLoad() {
        // Loading finishes through queued tasks, so they are drained between checks. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(test::pumpUntil([this] { return server->loaded(); }, [this] { server->tasks().drain(); }));
    }

    /// One display frame of 25 ms: the server handles at most one request.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so a request handled in it sees the new time.
            // Both steps must stay equal: 25 ms and 0.025 s.
            clock.advanceMs(25);
            frameClock.advanceTime(0.025);
        }
    }
    /// Frames until `ms` have passed.
    void runMs(int ms) { frame(ms / 25); }

    // Only queues the request; nothing is handled until the next frame(). Unlike an answer, it has
    // the action id in front but no length.
    void send(const SocketAction& action, const Bytes& body = {}) {
        auto frame = std::make_shared<ByteArrayEx>();
        Bytes all;
        all.i32(action.id());
        all.v.insert(all.v.end(), body.v.begin(), body.v.end());
        frame->writeBytes(all.v);
        server->send(frame);
    }
    void sendJson(const SocketAction& action, const Json& body, bool stamp = false) {
        Bytes b;
        // Some requests, such as CREATE_MISSION, are sent with a time stamp ahead of their JSON
        // text.
        if (stamp) b.f64(0.25);
        b.utf(body.dump());
        send(action, b);
    }
    /// Sends and handles one request; returns the answers it produced.
    std::vector<Answer> request(const SocketAction& action, const Bytes& body = {}) {
        send(action, body);
        return handle();
    }
    std::vector<Answer> requestJson(const SocketAction& action, const Json& body = Json::object(), bool stamp = false) {
        sendJson(action, body, stamp);
        return handle();
    }
    std::vector<Answer> handle() {
        // Keeps an index and not an iterator, because adding answers may move the vector's
        // storage.
        const std::size_t before = answers.size();
        frame();
        return {answers.begin() + std::ptrdiff_t(before), answers.end()};
    }
    // Copies the answers from `index` on, which must not be greater than the current count.
    std::vector<Answer> since(std::size_t index) const {
        return {answers.begin() + std::ptrdiff_t(index), answers.end()};
    }

    /// Login, catalogue, personal data and a room; returns after the first GAME_START.
    void enterRoom(int mod, const SocketAction& join, const Json& body, bool stamp = false) {
        // The steps build on each other, and each must give exactly one answer before the next is
        // sent. The ASSERTs end only this helper, so a test continues after a failure here.
        ASSERT_EQ(requestJson(SocketAction::LOGIN, Json{{"mod", mod}}).size(), 1u);
        ASSERT_EQ(requestJson(SocketAction::GAME_ITEMS).size(), 1u);
        ASSERT_EQ(requestJson(SocketAction::PERSONAL_DATA).size(), 1u);
        auto joined = requestJson(join, body, stamp);
        ASSERT_EQ(joined.size(), 1u);
        ASSERT_EQ(joined[0].data["result"], "OK") << joined[0].data.dump();
        auto data = requestJson(SocketAction::ROOM_DATA);
        // The room data and GAME_START arrive in the same frame, hence two.
        ASSERT_EQ(data.size(), 2u);
    }

    /// Creates a bot; its id.
    int createBot() {
        auto a = requestJson(SocketAction::CREATE_BOT);
        // ASSERT cannot be used in a function that returns a value, so a wrong count is recorded
        // and -1 returned.
        EXPECT_EQ(a.size(), 2u);
        if (a.size() != 2) return -1;
        // The new user is in the second of the two answers.
        return a[1].data["user"]["id"].get<int>();
    }

    Bytes respawnBody(int userId) const { return Bytes().i32(userId); }

    /// A BULLET_SHOT of one pellet into a body part.
    Bytes shotBody(int shooter, int victim, int bodyPart) const {
        Bytes b;
        // Stamp, shooter, movement, two floats and a count of 1, then the pellet: three floats,
        // victim and part. Victim -1 with part 0 is a miss.
        b.f64(0.5).i32(shooter).movement().f32(1).f32(2).i8(1).f32(3).f32(4).f32(0.75f).i32(victim).i8(bodyPart);
        return b;
    }

    // The plain pointer does not keep the user alive, so use it only while that user is in the
    // room.
    RoomUserModel* roomUser(int id) const { return server->room()->getUserById(id).get(); }
    const RoundState* roundState() const { return server->room()->roundModelImmutable().currentState(); }

    std::filesystem::path folder;
    // Declared before the clocks, storage and random source it refers to, and so destroyed after
    // them; TearDown clears it while they still exist.
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::unique_ptr<Storage> storage;
    std::shared_ptr<LocalCacheSaveModel> save;
    ManualClock clock;
    FrameClock frameClock;
    // A fixed seed makes random choices repeat from run to run.
    Random random{11};
    std::shared_ptr<GlobalTimer> timer = std::make_shared<GlobalTimer>();
    std::shared_ptr<SocketServerContext> server;
    // Grows for the whole test and is never emptied, so positions taken for since() stay valid.
    std::vector<Answer> answers;
    // Optional hook, called for both kinds of answer when a test sets it.
    std::function<void(const Answer&)> onAnswer;
    int connects = 0;
};

} // namespace mrv::testing_server
