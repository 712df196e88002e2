// The loopback stand-in over real TCP: the game's own socket client logs in and plays a round against it, with
// answers delivered a byte at a time and many at once, a refusal, a pushed event and a dropped connection.

#include "game/server/ServerFixture.hpp"

#include "game/enums/ResponseType.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/socket/RemoteSocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/runtime/WallTimers.hpp"
#include "support/standIn/RequestSplitter.hpp"
#include "support/standIn/StandInServer.hpp"

#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mrv::testing_server {

namespace {

struct Heard {
    int actionId;
    // Empty for an answer of a binary kind, whose bytes are kept in body instead.
    std::optional<Json> json;
    // A binary answer with its action id but without the length before it: the answer to a respawn
    // (11) is 4 + 4 + 1 = 9 bytes.
    std::vector<std::uint8_t> body;
};

class StandInTest : public ServerFixture {
protected:
    // Builds the client from the bottom up: values and services, then the app model, then the kind
    // of connection and last the communicator, which is fetched once the things it may ask the
    // factory for are mapped.
    void SetUp() override {
        ServerFixture::SetUp();
        client->mapObject<IAppFactoryImmutable>(client, "modelFactory");
        // The factory hands out the fixture's own tcp and timers by reference, so polling tcp in a
        // test moves the client's socket.
        client->mapToValue(typeKey<TcpService>(), Value::ref(tcp));
        client->mapToValue(typeKey<WallTimers>(), Value::ref(timers));
        client->mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            client->mapToValue(typeKey<bool>(), false, flag);
        app = client->get<AppModel>();
        client->mapObject<IAppModel>(app);
        client->mapObject<IAppModelImmutable>(app);
        client->mapType<ISocketConnectionModel, RemoteSocketConnectionModel>();
        socket = client->get<SocketCommunicatorModel>();
        using M = SocketCommunicatorModelMessage;
        socket->addMessageListener(M::RESPONSE, [this](IMessage&) {
            Heard h{socket->responseActionId(), std::nullopt, {}};
            // Three cases in turn: JSON already parsed, JSON that the action's response type
            // promises but that is still text to be read from the bytes, and a binary body copied
            // as it is.
            if (const Json* json = socket->responseJson())
                h.json = *json;
            else if (&SocketAction::fromId(h.actionId).responseType() == &ResponseType::JSON)
                h.json = parseJson(socket->responseBytes().readJsonUTF());
            else
                h.body.assign(socket->responseBytes().bytes().begin(), socket->responseBytes().bytes().end());
            heard.push_back(std::move(h));
        });
        socket->addMessageListener(M::DISCONNECT, [this](IMessage&) { ++disconnects; });
    }
    // Goes backwards: the socket first, while the server and the timers still exist, then the
    // mappings that refer to members of this fixture, then the server, and the base fixture last.
    void TearDown() override {
        socket->dispose();
        client->clear();
        standIn.reset();
        ServerFixture::TearDown();
    }

    // The order of writing is the order on the wire: the optional stamp of eight bytes, then the
    // text. Chat (29) is read with a stamp, the login without.
    void sendJson(int actionId, const Json& body, bool stamp = false) {
        if (stamp) socket->requestBytes().writeFloat64(0.5);
        socket->requestBytes().writeUtf(body.dump());
        socket->sendRequest(actionId);
    }
    // For bodies of plain 32-bit integers; sendInts(11, {1}) is a respawn of user 1, which takes
    // eight bytes with the action id.
    void sendInts(int actionId, std::initializer_list<int> ints) {
        for (int i : ints)
            socket->requestBytes().writeInt32(i);
        socket->sendRequest(actionId);
    }
    /// Polls the socket until `count` answers have arrived in all.
    bool waitFor(std::size_t count, int timeoutMs = 5000) {
        // The count is the total held in heard, not a number of new answers. False means the time
        // ran out, which can itself be the result wanted, as when nothing more should come.
        return test::pumpUntil([&] { return heard.size() >= count; }, [&] { tcp.poll(); }, timeoutMs);
    }

    std::shared_ptr<AppFactory> client = std::make_shared<AppFactory>();
    TcpService tcp;
    SystemClock wall;
    // Declared after wall, which its initialiser takes: members are built in the order they are
    // declared.
    WallTimers timers{wall};
    std::shared_ptr<AppModel> app;
    std::shared_ptr<SocketCommunicatorModel> socket;
    std::unique_ptr<standin::StandInServer> standIn;
    std::vector<Heard> heard;
    int disconnects = 0;
};

TEST_F(StandInTest, AGameLogsInAndPlaysARoundOverTcp) {
    standIn = std::make_unique<standin::StandInServer>(standin::StandInOptions{folder / "assets", {}, 0, 200});
    socket->connect("127.0.0.1", standIn->tcpPort());
    ASSERT_TRUE(test::pumpUntil([&] { return socket->connected(); }, [&] { tcp.poll(); }));

    // Every answer of the login arrives a byte at a time.
    standIn->splitFrames(1);
    sendJson(1, Json{{"accountId", "a"}, {"password", nullptr}, {"mod", 2}});
    socket->sendRequest(26);
    socket->sendRequest(2);
    ASSERT_TRUE(waitFor(3));
    EXPECT_EQ(heard[0].actionId, 1);
    ASSERT_TRUE(heard[0].json);
    EXPECT_EQ((*heard[0].json)["userId"], 1);
    EXPECT_EQ(heard[1].actionId, 26);
    EXPECT_EQ(heard[2].actionId, 2);
    EXPECT_EQ((*heard[2].json)["user"]["nickname"], "Lanklin");
    // The personal data is followed by the server's own pushes: the daily bonus, the balances with its prize and
    // the account's achievements.
    ASSERT_TRUE(waitFor(6));
    EXPECT_EQ(heard[3].actionId, 69);
    EXPECT_EQ((*heard[3].json)["result"], "OK");
    EXPECT_EQ((*heard[3].json)["bonusDay"], 1);
    EXPECT_EQ((*heard[3].json)["dailyPrizes"].size(), 7u);
    EXPECT_EQ(heard[4].actionId, 42);
    // The personal data was answered before the bonus was credited, so the balances pushed after
    // it show 100 more.
    EXPECT_EQ((*heard[4].json)["user"]["silver"], int((*heard[2].json)["user"]["silver"]) + 100);
    EXPECT_EQ(heard[5].actionId, 126);
    EXPECT_TRUE((*heard[5].json)["user"]["achievements"].is_array());
    // With the three pushes gone, positions follow the requests again: the room's answer comes in
    // at index 3.
    heard.erase(heard.begin() + 3, heard.begin() + 6);

    standIn->splitFrames(0);
    sendJson(111, Json{{"mapIdList", {1}}, {"maxBotCount", 2}});
    socket->sendRequest(7);
    ASSERT_TRUE(waitFor(6));
    EXPECT_EQ((*heard[3].json)["room"]["mapId"], 1);
    EXPECT_EQ(heard[4].actionId, 7);
    EXPECT_EQ(heard[5].actionId, 30);

    // The requests of a round, sent back to back, reach the server as one stream and are cut by their layouts.
    sendJson(51, Json{{"team", 0}, {"playerId", 1}});
    sendInts(11, {1});
    socket->sendRequest(116);
    ASSERT_TRUE(waitFor(10));
    EXPECT_EQ(heard[6].actionId, 51);
    EXPECT_EQ(heard[7].actionId, 11);
    EXPECT_EQ(heard[7].body.size(), 9u);
    EXPECT_EQ(heard[8].actionId, 116);
    EXPECT_EQ(heard[9].actionId, 117);
    EXPECT_FALSE(heard[9].json->contains("result"));

    // A refusal, and an event the stand-in pushes of its own accord.
    standIn->refuse(8, "busy");
    // The push is queued before request 8 goes out, which is why it is heard first, at index 10.
    standIn->push(29, Json{{"chatMessage", {{"user", {{"id", 2}}}, {"message", "hi"}}}});
    socket->sendRequest(8);
    ASSERT_TRUE(waitFor(12));
    EXPECT_EQ(heard[10].actionId, 29);
    EXPECT_EQ(heard[11].actionId, 8);
    EXPECT_EQ((*heard[11].json)["result"], "ERROR");

    // Dropping the connection after an answer: the client hears the answer, then the close.
    standIn->disconnectAfter(27);
    sendInts(27, {1});
    ASSERT_TRUE(waitFor(13));
    EXPECT_EQ(heard[12].actionId, 27);
    EXPECT_TRUE(test::pumpUntil([&] { return !standIn->connected(); }, [&] { tcp.poll(); }));
    // Requests alone are recorded, in the order received: the refused 8 is among them, the pushed
    // 29 is not.
    EXPECT_EQ(standIn->receivedActions(), (std::vector<int>{1, 26, 2, 111, 7, 51, 11, 116, 8, 27}));
}

// The play screen's quick game, whose type the back end picks, is answered like the other join-or-creates: with
// a room of one of the listed maps, under its own action (unanswered, it left the app locked for good).
TEST_F(StandInTest, TheQuickGameIsAnsweredUnderItsOwnActionWithARoom) {
    standIn = std::make_unique<standin::StandInServer>(standin::StandInOptions{folder / "assets", {}, 0, 200});
    socket->connect("127.0.0.1", standIn->tcpPort());
    ASSERT_TRUE(test::pumpUntil([&] { return socket->connected(); }, [&] { tcp.poll(); }));
    sendJson(1, Json{{"accountId", "a"}, {"password", nullptr}, {"mod", 2}});
    socket->sendRequest(26);
    socket->sendRequest(2);
    ASSERT_TRUE(waitFor(5)) << "the login's answers and the pushes after them";
    heard.clear();
    sendJson(58, Json{{"mapIdList", {1}}, {"maxBotCount", 0}});
    ASSERT_TRUE(waitFor(1));
    EXPECT_EQ(heard[0].actionId, 58);
    ASSERT_TRUE(heard[0].json);
    // The list offers map 1 alone, so the room has to be on it whatever type of game was picked.
    EXPECT_EQ((*heard[0].json)["room"]["mapId"], 1);
    EXPECT_TRUE((*heard[0].json)["room"].contains("id"));
    EXPECT_EQ(standIn->receivedActions().back(), 58);
}

TEST_F(StandInTest, TheCareerAccountKeepsWhatTheShopChanges) {
    Json rich = playerUser();
    // Enough for one of the two weapon offers: 2000 less 500 for the cap is 1500, which pays 1200
    // but not 1600.
    rich["silver"] = 2000;
    writeFile("user.json", Json{{"result", "OK"}, {"user", rich}});
    standIn = std::make_unique<standin::StandInServer>(standin::StandInOptions{folder / "assets", {}, 0, 200});
    socket->connect("127.0.0.1", standIn->tcpPort());
    ASSERT_TRUE(test::pumpUntil([&] { return socket->connected(); }, [&] { tcp.poll(); }));
    sendJson(1, Json{{"mod", 2}});
    socket->sendRequest(26);
    sendJson(115, Json{{"id", 2}, {"rentOption", 4}, {"rentPrice", 500}});
    sendJson(115, Json{{"id", 2}, {"rentOption", 4}, {"rentPrice", 500}});
    sendJson(33, Json{{"id", 2}});
    sendJson(52, Json{{"id", 21}, {"rentOption", 4}, {"rentPrice", 1600}});
    sendJson(52, Json{{"id", 21}, {"rentOption", 4}, {"rentPrice", 1200}});
    sendJson(89, Json{{"id", 21}});
    // Personal data comes last because pushes follow it, which would shift the positions of any
    // answer after them.
    socket->sendRequest(2);
    ASSERT_TRUE(waitFor(9));
    auto data = [&](std::size_t i) { return *heard[i].json; };
    EXPECT_EQ(data(2), (Json{{"result", "OK"}, {"user", {{"silver", 1500}, {"gold", 0}}}}));
    EXPECT_EQ(data(3)["result"], "ERROR");
    EXPECT_EQ(data(4)["result"], "OK");
    EXPECT_EQ(data(5)["result"], "ERROR") << "1600 is more than the account holds";
    EXPECT_EQ(data(6)["user"]["silver"], 300);
    EXPECT_EQ(data(7)["user"]["silver"], 1050) << "half of the catalogue's 1500 comes back";
    const Json user = data(8)["user"];
    EXPECT_EQ(user["silver"], 1050);
    bool wearsCap = false;
    for (const Json& skin : user["currentProfile"]["skins"])
        if (skin["skinId"] == 2) wearsCap = JsonReader(skin).boolean("equipped");
    EXPECT_TRUE(wearsCap);
}

TEST_F(StandInTest, SkillsRepairUpgradeAndChatAreAnsweredAcceptedAndRefused) {
    standIn = std::make_unique<standin::StandInServer>(standin::StandInOptions{folder / "assets", {}, 0, 200});
    socket->connect("127.0.0.1", standIn->tcpPort());
    ASSERT_TRUE(test::pumpUntil([&] { return socket->connected(); }, [&] { tcp.poll(); }));
    // No personal data is asked for here, so no daily bonus is credited and the account starts
    // from its 70 silver.
    sendJson(1, Json{{"mod", 2}});
    sendJson(112, Json{{"skill", 3}});
    sendJson(112, Json{{"skill", 3}});
    sendJson(112, Json{{"skill", 3}});
    sendJson(113, Json{{"skill", 3}});
    sendJson(74, Json{{"armorId", 1}});
    sendJson(74, Json{{"armorId", 2}});
    sendJson(50, Json{{"weaponId", 50}, {"skillId", 1}});
    sendJson(29, Json{{"playerId", 1}, {"message", "hello"}}, true);
    ASSERT_TRUE(waitFor(9));
    auto data = [&](std::size_t i) { return *heard[i].json; };
    EXPECT_EQ(data(1)["user"]["skill"]["health"], 4);
    EXPECT_EQ(data(1)["user"]["skillPoints"], 1);
    EXPECT_TRUE(data(1)["user"]["currentProfile"]["weapons"].is_array());
    EXPECT_EQ(data(2)["user"]["skillPoints"], 0);
    EXPECT_EQ(data(3)["result"], "ERROR") << "no skill point left";
    EXPECT_EQ(data(4)["result"], "ERROR") << "lowering costs 500 silver, the account holds 70";
    EXPECT_EQ(data(5)["user"]["silver"], 40) << "the armour's fee of 30";
    EXPECT_EQ(data(5)["userProfileArmor"]["armorId"], 1);
    EXPECT_EQ(data(6)["result"], "ERROR") << "armour 2 is not owned";
    EXPECT_EQ(data(7)["result"], "ERROR") << "the rifle has no upgrade point";
    EXPECT_EQ(heard[8].actionId, 29);
    EXPECT_FALSE(data(8).contains("result")) << "the echo is a push";
    EXPECT_EQ(data(8)["chatMessage"]["message"], "hello");
}

TEST_F(StandInTest, TheFirstLoginOfEachDayHasItsBonusAchievementsToClaimAndAPlannedMaintenance) {
    // Two achievements of three; the days-played one counts days in a row.
    Json catalogue = testing_player::catalogueJson();
    catalogue["achievements"] = Json::array(
        {Json{{"id", 1}, {"name", "av_days"}, {"targetValue", 3}, {"rewardSilver", 500}, {"enabled", true}},
         Json{{"id", 2}, {"name", "av_kills"}, {"targetValue", 3}, {"rewardSilver", 900}, {"enabled", true}},
         Json{{"id", 3}, {"name", "av_off"}, {"targetValue", 1}, {"enabled", false}}});
    writeFile("data.json", catalogue);
    // Ten in the evening, UTC.
    std::atomic<std::int64_t> wallMs{1767225600000 + 22 * 3600000};
    constexpr std::int64_t kDay = 24 * 3600000;
    standIn = std::make_unique<standin::StandInServer>(standin::StandInOptions{
        .assets = folder / "assets", .frameRate = 200, .maintenanceInSeconds = 90, .wallClock = [&wallMs] {
            return wallMs.load();
        }});
    socket->connect("127.0.0.1", standIn->tcpPort());
    ASSERT_TRUE(test::pumpUntil([&] { return socket->connected(); }, [&] { tcp.poll(); }));
    auto actions = [&](std::size_t from) {
        std::vector<int> ids;
        for (std::size_t i = from; i < heard.size(); ++i)
            ids.push_back(heard[i].actionId);
        return ids;
    };
    // A login's answers and the pushes that follow it; the personal data's silver.
    auto login = [&](std::size_t pushes) {
        // Where this login's answers begin; from + 2 is then the personal data and from + 3 the
        // first push.
        const std::size_t from = heard.size();
        sendJson(1, Json{{"mod", 2}});
        socket->sendRequest(26);
        socket->sendRequest(2);
        EXPECT_TRUE(waitFor(from + 3 + pushes));
        // Nothing more comes.
        EXPECT_FALSE(waitFor(from + 4 + pushes, 300));
        return from;
    };
    std::size_t from = login(4);
    EXPECT_EQ(actions(from), (std::vector<int>{1, 26, 2, 69, 42, 126, 130}));
    EXPECT_EQ((*heard[6].json)["delaySeconds"], 90);
    EXPECT_FALSE(heard[6].json->contains("result")) << "an announcement";
    EXPECT_EQ((*heard[3].json)["bonusDay"], 1);
    const Json achievements = (*heard[5].json)["user"]["achievements"];
    ASSERT_EQ(achievements.size(), 2u) << "the disabled one is left out";
    EXPECT_EQ(achievements[0]["progressValue"], 1) << "one login day";
    EXPECT_FALSE(achievements[0].contains("unlockedDate"));
    const int silver = (*heard[2].json)["user"]["silver"];
    auto silverOf = [&](std::size_t at) { return (*heard[at + 2].json)["user"]["silver"].get<int>(); };

    // Later that day: no bonus, nothing credited, the day not counted again.
    wallMs += 90 * 60000;
    // 22:00 and 90 minutes make 23:30, still the same UTC day, so the bonus and its balances (69
    // and 42) stay away.
    from = login(2);
    EXPECT_EQ(actions(from), (std::vector<int>{1, 26, 2, 126, 130})) << "a second login of the day";
    EXPECT_EQ(silverOf(from), silver + 100);
    EXPECT_EQ((*heard[from + 3].json)["user"]["achievements"][0]["progressValue"], 1);

    // The next two days (the first of them past midnight) are the next days of the table, each credited once;
    // the third day in a row unlocks the achievement.
    wallMs += 3 * 3600000;
    // Running totals of the prizes 100, 200 and 300: the silver gained by the end of days one, two
    // and three. Three hours after 23:30 it is 02:30 of day two.
    const int credited[] = {100, 100 + 200, 100 + 200 + 300};
    for (int day = 2; day <= 3; ++day) {
        from = login(4);
        EXPECT_EQ(actions(from), (std::vector<int>{1, 26, 2, 69, 42, 126, 130})) << "day " << day;
        // Personal data still lacks the day's own prize: on day 2 it shows 100 more than at first,
        // and the balances after it 300 more.
        EXPECT_EQ(silverOf(from), silver + credited[day - 2]) << "day " << day;
        EXPECT_EQ((*heard[from + 3].json)["bonusDay"], day);
        EXPECT_EQ((*heard[from + 4].json)["user"]["silver"], silver + credited[day - 1])
            << "the day's prize is in the balances that follow it";
        wallMs += kDay;
    }
    EXPECT_TRUE(heard.end()[-2].json->at("user").at("achievements")[0].contains("unlockedDate"));
    sendInts(128, {1});
    sendInts(128, {1});
    sendInts(128, {2});
    // Taken after the sends and still right, as heard grows only while the socket is polled.
    const std::size_t claims = heard.size();
    ASSERT_TRUE(waitFor(claims + 3));
    auto data = [&](std::size_t i) { return *heard[i].json; };
    EXPECT_EQ(data(claims)["user"]["silver"], silver + credited[2] + 500) << "the unlocked achievement's reward";
    EXPECT_EQ(data(claims + 1)["result"], "ERROR") << "a reward is claimed once";
    EXPECT_EQ(data(claims + 2)["result"], "ERROR") << "a locked achievement has no reward";

    // A day missed: the table starts again at its first day.
    wallMs += kDay;
    // The loop left the clock on day four without a login, and the day added here makes it five:
    // one whole day was missed.
    from = login(4);
    EXPECT_EQ((*heard[from + 3].json)["bonusDay"], 1) << "after a gap";
    EXPECT_EQ(silverOf(from), silver + credited[2] + 500);
}

// A career round as a game server plays it: the fighter wears what was bought since the login, a kill pays the
// killer and its answer says so, the finish names the winner and each user's rewards, the account is credited,
// and the next round starts by itself once its countdown is over.
TEST_F(StandInTest, ARoundIsPaidCreditedAndFollowedByTheNextWithWhatWasBoughtWorn) {
    // The player of level 3 at 150 experience, 40 armour worn, the TT and three more weapons equipped.
    standin::StandInOptions options{.assets = folder / "assets", .frameRate = 200};
    // Changes silver and slots alone; the rest of the profile comes from the assets, as the 150
    // experience in the checks shows. Six slots leave room beside the four weapons already worn.
    options.account = Json{{"silver", 3000}, {"currentProfile", {{"weaponsSlots", 6}}}};
    options.nextRoundDelayMs = 300;
    standIn = std::make_unique<standin::StandInServer>(options);
    socket->connect("127.0.0.1", standIn->tcpPort());
    ASSERT_TRUE(test::pumpUntil([&] { return socket->connected(); }, [&] { tcp.poll(); }));
    sendJson(1, Json{{"mod", 2}});
    socket->sendRequest(26);
    socket->sendRequest(2);
    ASSERT_TRUE(waitFor(6)) << "the login's answers, the daily bonus of 100, the balances and the achievements";
    // A cap, an armour that needs 3 defence and a shotgun for the free slot.
    sendJson(115, Json{{"id", 2}, {"rentOption", 4}, {"rentPrice", 500}});
    sendJson(68, Json{{"id", 2}, {"rentOption", 4}, {"rentPrice", 1000}});
    sendJson(52, Json{{"id", 30}, {"rentOption", 4}, {"rentPrice", 1000}});
    ASSERT_TRUE(waitFor(9));
    // The three prices come to 500 + 1000 + 1000 = 2500, which leaves 600, the silver the round
    // starts with.
    EXPECT_EQ((*heard[8].json)["user"]["silver"], 3000 + 100 - 2500);
    auto body = [&](std::initializer_list<Bytes> parts) {
        for (const Bytes& part : parts)
            socket->requestBytes().writeBytes(part.v);
    };
    auto int32At = [](const std::vector<std::uint8_t>& b, std::size_t at) {
        // Big-endian. The bytes are widened to unsigned first, since shifting one of 128 or more
        // by 24 would not fit a signed int.
        return std::int32_t(std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
                            std::uint32_t(b[at + 2]) << 8 | std::uint32_t(b[at + 3]));
    };

    sendJson(111, Json{{"mapIdList", {1}}, {"maxBotCount", 2}});
    socket->sendRequest(7);
    ASSERT_TRUE(waitFor(12));
    const Json& room = (*heard[9].json)["room"];
    ASSERT_EQ(room["roomUsers"].size(), 1u);
    EXPECT_EQ(room["roomUsers"][0]["hatSkinId"], 2) << "the cap bought after the login is worn in the round";
    EXPECT_EQ(room["roomUsers"][0]["silver"], 600);
    EXPECT_EQ(heard[11].actionId, 30);
    body({respawnBody(1)});
    socket->sendRequest(11);
    socket->sendRequest(116);
    ASSERT_TRUE(waitFor(15));
    ASSERT_EQ(heard[14].actionId, 117);
    const int bot = (*heard[14].json)["user"]["id"];
    body({respawnBody(bot)});
    socket->sendRequest(11);
    // The TT's sixth shot into the torso kills the bot.
    for (int shot = 0; shot < 6; ++shot) {
        body({shotBody(1, bot, 2)});
        socket->sendRequest(20);
    }
    // 15 before, then one answer to the bot's respawn and six to the shots; the killing one is
    // therefore at index 21.
    ASSERT_TRUE(waitFor(22));
    // A reference into heard, to be used before the next wait: the vector may move its elements
    // when it grows.
    const auto& kill = heard[21];
    ASSERT_EQ(kill.actionId, 20);
    // The hit takes 74 bytes: 4 + 4 + 23 of movement + 8 + 4 + 1 + 12, and 18 for the victim. The
    // summary is two single bytes and eight integers, 2 + 32 = 34, so the frags start at 76, the
    // experience at 80 and the silver at 84.
    ASSERT_EQ(kill.body.size(), 74u + 34u) << "a kill summary follows the hit";
    EXPECT_EQ(int32At(kill.body, 76), 1) << "frags";
    EXPECT_EQ(int32At(kill.body, 80), 150 + 5) << "the kill's experience";
    EXPECT_EQ(int32At(kill.body, 84), 600 + 50) << "the kill's silver";

    standIn->finishRound();
    ASSERT_TRUE(waitFor(24));
    ASSERT_EQ(heard[22].actionId, 31);
    const Json& finish = *heard[22].json;
    EXPECT_FALSE(finish.contains("result"));
    EXPECT_EQ(finish["winner"], 1) << "the one who scored";
    for (const Json& user : finish["users"]) {
        // The bot scored nothing and gets the completion reward alone; the reward for winning goes
        // to the player.
        const bool player = user["id"] == 1;
        EXPECT_EQ(user["expForWin"], player ? 20 : 0);
        EXPECT_EQ(user["silverForWin"], player ? 200 : 0);
        EXPECT_EQ(user["expForRoundComplete"], 10);
        EXPECT_EQ(user["silverForRoundComplete"], 100);
        if (!player) continue;
        EXPECT_EQ(user["exp"], 150 + 5 + 20 + 10);
        EXPECT_EQ(user["level"], 4) << "160 experience reach the fourth level";
        EXPECT_EQ(user["nextLevelExp"], 250);
    }
    ASSERT_EQ(heard[23].actionId, 37);
    // The action id fills bytes 0 to 3, so the delay set in the options, in milliseconds, starts
    // at 4.
    EXPECT_EQ(int32At(heard[23].body, 4), 300) << "the countdown to the next round";
    ASSERT_TRUE(waitFor(25, 5000)) << "the next round starts";
    EXPECT_EQ(heard[24].actionId, 30);

    // Back in the lobby, the account has what the round paid and what was bought, worn as the game wore it.
    socket->sendRequest(8);
    socket->sendRequest(2);
    ASSERT_TRUE(waitFor(27));
    const Json user = (*heard[26].json)["user"];
    // 600 after shopping, 50 for the kill, 200 for the win and 100 for the round: 950.
    EXPECT_EQ(user["silver"], 600 + 50 + 200 + 100);
    const Json profile = user["currentProfile"];
    EXPECT_EQ(profile["exp"], 185);
    EXPECT_EQ(profile["level"], 4);
    EXPECT_EQ(profile["nextLevelExp"], 250);
    EXPECT_EQ(profile["skillPoints"], 2 + 1) << "a point for the level";
    EXPECT_EQ(profile["totalFrags"], 12 + 1);
    EXPECT_EQ(profile["totalWins"], 2 + 1);
    // Adds a failure when the item is not in the list, so that an EXPECT_FALSE cannot pass on an
    // item that is missing.
    auto worn = [&](const char* list, const char* key, int id) {
        for (const Json& item : profile[list])
            if (item[key] == id) return JsonReader(item).boolean("equipped");
        ADD_FAILURE() << "no " << list << " " << id;
        return false;
    };
    EXPECT_TRUE(worn("skins", "skinId", 2)) << "a skin bought is worn";
    EXPECT_TRUE(worn("weapons", "weaponId", 30)) << "a weapon bought takes a free slot";
    EXPECT_TRUE(worn("weapons", "weaponId", 20));
    EXPECT_FALSE(worn("armors", "armorId", 2)) << "an armour the skills do not allow is not worn";
    EXPECT_TRUE(worn("armors", "armorId", 1));
}

TEST(StandInSplitter, RequestsAreCutWhereTheirLayoutsEnd) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::optional<std::size_t> length;
    };
    Bytes login;
    login.i32(1).utf("{}");
    Bytes shot;
    // After the action id come 44 bytes: stamp 8, user 4, movement 23, two floats 8 and a count of
    // 1. The count of 2 announces two hits of 17 bytes, 34 in all.
    shot.i32(20).f64(0).i32(1).movement().f32(0).f32(0).i8(2);
    for (int i = 0; i < 2; ++i)
        shot.f32(0).f32(0).f32(0).i32(-1).i8(0);
    Bytes chat;
    chat.i32(29).f64(0).utf("{\"message\":\"x\"}");
    Bytes object;
    object.i32(121).f64(0).i32(1).movement().utf("box").f32(0).f32(0).i8(1).i32(2).f32(3);
    // Cut at 47, the shot ends one byte before its count, so its length cannot be known. The
    // respawn followed by a further 7 gives 8, as what comes after belongs to the next request,
    // and two bytes do not even make an action id.
    const Case cases[] = {
        {login.v, login.v.size()}, {std::vector<std::uint8_t>(login.v.begin(), login.v.end() - 1), std::nullopt},
        {shot.v, 4 + 44 + 34},     {std::vector<std::uint8_t>(shot.v.begin(), shot.v.begin() + 47), std::nullopt},
        {chat.v, chat.v.size()},   {object.v, object.v.size()},
        {Bytes().i32(30).v, 4},    {Bytes().i32(11).i32(1).i32(7).v, 8},
        {{0, 0}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(standin::requestLength(c.bytes), c.length) << c.bytes.size();
    // An unknown action is an error rather than an incomplete request: waiting for more bytes
    // would never give it an end.
    EXPECT_THROW(standin::requestLength(Bytes().i32(4242).v), standin::UnknownRequestLayout);
}

/// A GET of `path` from the stand-in's HTTP port: the status and the body.
std::pair<int, std::string> httpGet(int port, const std::string& path) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return {0, {}};
    }
    // HTTP/1.0 without keep-alive lets the server close the connection after the answer, and that
    // close is what ends the read loop below.
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    (void)!::write(fd, request.data(), request.size());
    std::string answer;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        answer.append(buffer, std::size_t(n));
    ::close(fd);
    const auto body = answer.find("\r\n\r\n");
    // The status line starts with a version and a space, nine characters, and then three digits,
    // so fewer than 12 bytes hold no status.
    if (answer.size() < 12 || body == std::string::npos) return {0, {}};
    return {std::stoi(answer.substr(9, 3)), answer.substr(body + 4)};
}

// The static-content server's files, as the game asks for them: the music, its play list with a query, and
// nothing outside the folder or missing from it.
TEST_F(StandInTest, ItServesTheStaticFolderAndNothingBesideIt) {
    namespace fs = std::filesystem;
    fs::create_directories(folder / "static/music/soundtracks");
    // The length is given because a plain C string would end at the zero byte after ID3; 13 takes
    // in the literal's own terminating zero as well. The stream is a temporary, so the file is
    // written and closed at the end of the statement.
    std::ofstream(folder / "static/music/main.mp3", std::ios::binary) << std::string("ID3\0\x01\xff track", 13);
    std::ofstream(folder / "static/music/soundtracks/filelist") << "harbour.mp3\nsteel.mp3\n";
    // Lies beside the served folder, where a path with two dots would lead if it were followed.
    std::ofstream(folder / "secret.txt") << "not served";
    standIn = std::make_unique<standin::StandInServer>(
        standin::StandInOptions{.assets = folder / "assets", .frameRate = 200, .staticFiles = folder / "static"});
    const struct {
        std::string path;
        int status;
        std::string body;
    } cases[] = {
        {"/static/music/main.mp3", 200, std::string("ID3\0\x01\xff track", 13)},
        {"/static/music/soundtracks/filelist?r=0.5", 200, "harbour.mp3\nsteel.mp3\n"},
        {"/static/music/none.mp3", 404, ""},
        {"/static/../secret.txt", 404, ""},
        {"/static/music", 404, ""},
        {"/static/config/1.0/factoriesConfig.json", 404, ""},
    };
    for (const auto& c : cases) {
        // The path goes out as written, dots included, since httpGet() does not tidy it the way a
        // browser would.
        const auto [status, body] = httpGet(standIn->httpPort(), c.path);
        EXPECT_EQ(status, c.status) << c.path;
        if (c.status == 200) {
            EXPECT_EQ(body, c.body) << c.path;
        }
    }
}

// The stand-in's script stores a returning player's settings whole: every member the settings keep, as a first
// launch has them, but the first launch itself; a member left out would read as off (the sound and the music).
TEST(StandInScript, StoresEverySettingAsAFirstLaunchHasItButTheFirstLaunch) {
    std::ifstream in(std::filesystem::path(MRV_SOURCE_DIR) / "scripts/stand-in");
    const std::string script((std::istreambuf_iterator<char>(in)), {});
    // The script holds the JSON in a here-document. The closing search wants a line of JSON alone,
    // so the quoted word in the opening marker, nine characters with its line break, does not
    // match it.
    const auto from = script.find("<<'JSON'\n"), to = script.find("\nJSON\n");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const auto stored = parseJson(script.substr(from + 9, to - from - 9));
    ASSERT_TRUE(stored && stored->contains("snapshot"));
    // Compared as a whole with the model's own snapshot, so a setting added to the model has to be
    // added to the script too.
    Json expected = SettingsModel().snapshot();
    expected["initialLaunch"] = false;
    EXPECT_EQ((*stored)["snapshot"], expected);
}

} // namespace

} // namespace mrv::testing_server
