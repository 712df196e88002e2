/*
 * Drives socket commands and answer handling through fake connections. Going out, run() maps a
 * command's inputs, injects it and executes it, and the bytes it sends collect in
 * connection->flushed. Coming in, receive() delivers a framed answer and runs a command while the
 * RESPONSE message is being sent; that command stores the answer in latest, from which the handler
 * commands pick their hook. The zone directory is tested apart, with a factory of its own. The
 * login cases switch the current platform, which outlives a single test, and set it back to
 * Desktop.
 */
#include "devkit/gameServices/GameServicesModel.hpp"
#include "game/commands/net/JSONResponseCommands.hpp"
#include "game/commands/net/LoginToSocketServerCommand.hpp"
#include "game/commands/net/PingCommands.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/vo/SocketRequestVos.hpp"
#include "game/models/socketServersData/SocketServerDataListModel.hpp"
#include "platform/runtime/Platform.hpp"
#include "support/FakeCommunicators.hpp"
#include "support/FakePhoneServices.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

/// A request the player's fighter sends only online.
class OnlineOnlyMoveCommand final : public AbstractCommunicatorCommand {
public:
    // The body is written before the action id is given, yet the id goes out first: 0, 0, 0, 13,
    // then eight bytes for 2.0 and four for 1. Where the action is not allowed, the writes leave
    // nothing behind either.
    void execute() override {
        writeDouble(2.0);
        writeInt(1);
        sendRequest(13);
    }

protected:
    // No mode selected counts as not allowed; the null test has to come before isOnline().
    bool actionAllows() const override { return appModel->selectedMod() && appModel->selectedMod()->isOnline(); }
};

/// Sends a melee hit list of the size it is given.
class MeleeListCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override {
        auto& vo = *communicatorVoPoolFactory->singleton<MeleeAttackFinishVo>();
        vo.meleeHitVoList.assign(static_cast<std::size_t>(*hits), MeleeHitVo{1});
        // A hit list may have 127 entries. With 128, building the body fails after twelve bytes
        // are already written; sendBody() then returns false and drops them.
        sent = sendBody(44, [&](ByteArrayEx& body) {
            body.writeFloat64(0);
            body.writeInt32(1);
            body.writeBytes(vo.bytes().bytes());
        });
    }
    bool sent = false;

private:
    Autowired<int> hits{this, "hits"};
};

// Keeps one line per hook call; run() returns the same instance each time, so the lines of
// successive runs add up.
class RecordingHandler final : public AbstractHandleJSONResponseCommand {
public:
    std::vector<std::string> calls;
    void handleSuccessResult() override { calls.push_back("success " + responseData().dump()); }
    void handleFailResult() override { calls.push_back("fail " + latestResponseModel->errorReason().value_or("")); }
};

// Overrides no hook and so shows the base behaviour: an UNKNOWN result throws std::logic_error, a
// FAIL passes quietly.
class SilentHandler final : public AbstractHandleJSONResponseCommand {};

struct NetFixture : testing::Test, test::FakeCommunicators {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<AppFactory> voFactory = std::make_shared<AppFactory>();

    void SetUp() override {
        factory->mapObject<IAppFactory>(factory);
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        mapCommunicators(*factory, voFactory);
    }
    void TearDown() override {
        socket->dispose();
        http->dispose();
        factory->clear();
        voFactory->clear();
    }
    template <typename C>
    std::shared_ptr<C> run(Json data = Json::object()) {
        // Each entry becomes a mapped value named after its key, so {"hits", 128} fills the
        // command's hits.
        for (auto& [key, value] : data.items())
            factory->mapToValue(Value::fromJson(value).kind(), Value::fromJson(value), Name(key));
        // The instance is shared between runs, and injecting it again makes it pick up newly
        // mapped values: a run with 128 hits can be followed by one with 1.
        auto command = factory->singleton<C>();
        factory->injectDependencies(*command);
        command->execute();
        return command;
    }
    /// Delivers a frame and runs `during` inside its RESPONSE, as the tables do.
    void receive(std::int32_t id, const ByteBuffer& body, const std::function<void()>& during) {
        // The command reads the answer from the socket while RESPONSE is being sent, so it has to
        // run in a listener. The listener is removed afterwards, since it refers to a parameter of
        // this call and would also run for later frames.
        ListenerToken token =
            socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE, [&](IMessage&) { during(); });
        ByteBuffer frame;
        // The length counts the four bytes of the id but not its own four: a 7-byte body gives 11.
        frame.writeInt32(static_cast<std::int32_t>(body.length() + 4));
        frame.writeInt32(id);
        frame.writeBytes(body.bytes());
        connection->receive(frame.toVector());
        socket->removeMessageListener(token);
    }
};

TEST_F(NetFixture, StoresSocketAnswersOfEitherConnection) {
    ByteArrayEx body;
    body.writeJsonUTF(R"({"result":"ERROR","reason":"full","password":"p"})");
    receive(5, body, [&] { run<CommonSocketJSONResponseCommand>(); });
    EXPECT_EQ(latest->result(), &ResponseResult::FAIL);
    EXPECT_EQ(latest->errorReason(), "full");
    EXPECT_EQ(latest->socketAction(), &SocketAction::JOIN_DM);
    EXPECT_EQ(latest->httpService(), nullptr);
    EXPECT_TRUE(latest->throwErrorOnFail());

    ByteBuffer broken;
    broken.writeInt32(3);
    broken.writeBytes(std::vector<std::uint8_t>{1, 2, 3});
    receive(1, broken, [&] { run<CommonSocketJSONResponseCommand>(); });
    EXPECT_EQ(latest->result(), &ResponseResult::FAIL);
    EXPECT_EQ(latest->errorReason(), "Cannot parse response JSON!") << "bad zlib is an unparsable answer";
    EXPECT_EQ(latest->json(), nullptr);

    connection->jsonAnswer = {{"actionId", 999999}, {"data", {{"result", "OK"}, {"n", 1}}}};
    socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE,
                               [&](IMessage&) { run<CommonSocketJSONResponseCommand>(); });
    // This answer is handed over as a JSON object instead of a frame. Its data part is what gets
    // stored, and the action id 999999 resolves to UNKNOWN.
    connection->receiveJson(connection->jsonAnswer);
    EXPECT_EQ(latest->result(), &ResponseResult::SUCCESS);
    EXPECT_EQ(*latest->json(), (Json{{"result", "OK"}, {"n", 1}}));
    EXPECT_EQ(latest->json(), socket->responseJson()) << "the in-process answer is stored as it is, not copied";
    EXPECT_EQ(latest->socketAction(), &SocketAction::UNKNOWN);
}

TEST(LatestJSONResponse, ResultsOfAnswerTexts) {
    LatestJSONResponseModel model;
    struct Case {
        const char* text;
        const ResponseResult* result;
        std::optional<std::string> reason;
    };
    // An object without a result is UNKNOWN, while valid JSON that is not an object, such as 42 or
    // null, fails like broken text.
    const Case cases[] = {
        {R"({"result":"OK"})", &ResponseResult::SUCCESS, std::nullopt},
        {R"({"result":"ERROR","reason":"x"})", &ResponseResult::FAIL, "x"},
        {"{}", &ResponseResult::UNKNOWN, std::nullopt},
        {R"({"result":"UNKNOWN"})", &ResponseResult::UNKNOWN, std::nullopt},
        {"null", &ResponseResult::FAIL, "Cannot parse response JSON!"},
        {"", &ResponseResult::FAIL, "Cannot parse response JSON!"},
        {"42", &ResponseResult::FAIL, "Cannot parse response JSON!"},
        {"{oops", &ResponseResult::FAIL, "Cannot parse response JSON!"},
    };
    for (const Case& c : cases) {
        // Set anew in each round so that the last check can show setJSONString() dropping it.
        model.setSocketAction(&SocketAction::LOGIN);
        model.setJSONString(c.text);
        EXPECT_EQ(model.result(), c.result) << c.text;
        EXPECT_EQ(model.errorReason(), c.reason) << c.text;
        EXPECT_EQ(model.socketAction(), nullptr) << "a new answer drops the old source";
    }
    EXPECT_EQ(redactPasswords(Json{{"user", {{"password", "p"}, {"id", 1}}}}),
              (Json{{"user", {{"password", "***"}, {"id", 1}}}}));
}

TEST_F(NetFixture, HandlersRunTheHookOfTheResult) {
    latest->setJSONString(R"({"result":"OK","id":3})");
    auto handler = run<RecordingHandler>();
    latest->setJSONString(R"({"result":"ERROR","reason":"r"})");
    run<RecordingHandler>();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{R"(success {"result":"OK","id":3})", "fail r"}));
    latest->setJSONString("{}");
    EXPECT_THROW(run<SilentHandler>(), std::logic_error);
    latest->setJSONString(R"({"result":"ERROR"})");
    EXPECT_NO_THROW(run<SilentHandler>());
}

TEST_F(NetFixture, WritesAndSendsOnlyWhereTheActionAllows) {
    app->setSelectedMod(&Mod::SINGLE);
    run<OnlineOnlyMoveCommand>();
    EXPECT_TRUE(socket->requestBytes().empty());
    EXPECT_TRUE(connection->flushed.empty());
    app->setSelectedMod(&Mod::ARENA_MP);
    run<OnlineOnlyMoveCommand>();
    EXPECT_EQ(connection->flushed.toVector(),
              (std::vector<std::uint8_t>{0, 0, 0, 13, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));

    // flushed keeps growing from send to send, so it is emptied before the next frame is compared.
    // A ping has no body and consists of its id, 36.
    connection->flushed.clear();
    run<PingCommand>();
    EXPECT_EQ(connection->flushed.toVector(), (std::vector<std::uint8_t>{0, 0, 0, 36}));
}

TEST_F(NetFixture, ABodyThatCannotBeFramedIsNotSent) {
    EXPECT_FALSE(run<MeleeListCommand>(Json{{"hits", 128}})->sent);
    EXPECT_TRUE(connection->flushed.empty());
    EXPECT_TRUE(socket->requestBytes().empty()) << "no half-written body stays behind";
    EXPECT_TRUE(run<MeleeListCommand>(Json{{"hits", 1}})->sent);
    // Id 4, double 8, integer 4, movement 23, hit count 1 and one hit 4 make 44 bytes; leftovers
    // of the refused body would add to that.
    EXPECT_EQ(connection->flushed.length(), 4u + 8 + 4 + 23 + 1 + 4);
}

TEST_F(NetFixture, LoginSignsTheDeviceWithTheClientAddress) {
    auto user = std::make_shared<UserModel>();
    user->setAccountId("acc", true).setNickname("Nick");
    user->setPassword("from-auth");
    factory->mapObject<IUserModelImmutable>(user);
    auto directory = factory->get<SocketServerDataListModel>();
    directory->setData(SocketServerDataListVo(Json{{"userIP", "10.0.0.9"}}));
    factory->mapObject<ISocketServerDataListModelImmutable>(directory);
    factory->mapToValue(typeKey<std::string>(), std::string("os=Linux"), "systemData");
    app->setSelectedMod(&Mod::CAREER);
    setCurrentPlatform(PlatformKind::Desktop);
    run<LoginToSocketServerCommand>();

    const std::string text = R"({"accountId":"acc","password":"da39a3ee5e6b4b0d3255bfef95601890afd80709",)"
                             R"("networkId":1,"nickname":"Nick","mod":2,"systemData":"os=Linux",)"
                             R"("hash":"8f5b3dc5bff17a57534f7ce657507e4f"})";
    // A two-byte length stands between the action id and the text. The text has 179 bytes, so the
    // high byte is 0; from 256 bytes on this line would no longer hold.
    std::vector<std::uint8_t> expected{0, 0, 0, 1, 0, static_cast<std::uint8_t>(text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    EXPECT_EQ(connection->flushed.toVector(), expected);

    connection->flushed.clear();
    setCurrentPlatform(PlatformKind::Android);
    run<LoginToSocketServerCommand>();
    setCurrentPlatform(PlatformKind::Desktop);
    // Skips the four bytes of the action id; readUtf() then takes the length and the text.
    connection->flushed.setPosition(4);
    EXPECT_EQ(JsonReader(*parseJson(connection->flushed.readUtf())).str("password"), "from-auth");
    directory->dispose();
}

// The socket login's password: on Android after a sign-in that did not fail, that sign-in's password, or null
// when it gave none; elsewhere, and after a failed sign-in, the digest of the empty text.
TEST_F(NetFixture, TheLoginPasswordFollowsThePlatformAndTheLastSignIn) {
    test::FakeGameServices platform;
    EventDispatcher appEvents;
    setCurrentPlatform(PlatformKind::Android);
    factory->mapToValue(typeKey<bool>(), true, "gameServicesModelEnabled");
    factory->mapToValue(typeKey<GameServicesPlatform>(), Value::ref<GameServicesPlatform>(platform));
    factory->mapToValue(typeKey<const EventDispatcher>(), Value::ref<const EventDispatcher>(appEvents), "appEvents");
    auto services = factory->get<NativeGameServicesModel>();
    factory->mapObject<IGameServicesModel>(services);
    auto user = std::make_shared<UserModel>();
    user->setAccountId("acc", true).setNickname("Nick");
    factory->mapObject<IUserModelImmutable>(user);
    app->setSelectedMod(&Mod::CAREER);
    // Sends a login and returns the password it carried. A missing key comes back as "absent", so
    // it cannot be taken for a password sent as null.
    auto sentPassword = [&] {
        connection->flushed.clear();
        run<LoginToSocketServerCommand>();
        connection->flushed.setPosition(4);
        return parseJson(connection->flushed.readUtf()).value_or(Json::object()).value("password", Json("absent"));
    };
    const Json digest = "da39a3ee5e6b4b0d3255bfef95601890afd80709";
    struct Case {
        PlatformKind platform;
        bool signInFailed;
        std::optional<std::string> password;
        Json expected;
        const char* why;
    };
    // The order matters: a failed sign-in stays failed in services, so the cases without one come
    // first.
    const Case cases[] = {
        {PlatformKind::Android, false, "from-auth", "from-auth", "the sign-in's password"},
        {PlatformKind::Android, false, std::nullopt, Json(), "none received: null"},
        {PlatformKind::Desktop, false, "from-auth", digest, "a desktop sends the digest"},
        {PlatformKind::Android, true, "from-auth", digest, "a failed sign-in sends the digest"},
        {PlatformKind::Android, true, std::nullopt, digest, "a failed sign-in without a password"},
    };
    for (const Case& c : cases) {
        if (c.signInFailed && !services->signInFailed()) {
            setCurrentPlatform(PlatformKind::Android);
            services->signIn();
            // The silent attempt fails first, then the sign-in proper; after both, signInFailed()
            // is true.
            platform.finishSilent(std::nullopt, {"no account", 4});
            platform.finishSignIn(std::nullopt, {"cancelled", 13});
            ASSERT_TRUE(services->signInFailed());
        }
        user->setPassword(c.password);
        setCurrentPlatform(c.platform);
        EXPECT_EQ(sentPassword(), c.expected) << c.why;
    }
    setCurrentPlatform(PlatformKind::Desktop);
    // services was given references to platform and appEvents, which end with this body, earlier
    // than TearDown; it is disposed while they still exist.
    services->dispose();
}

TEST(SocketServerDirectory, KeepsZonesOfTheClientsVersion) {
    auto f = std::make_shared<AppFactory>();
    f->mapObject<IAppFactoryImmutable>(f, "modelFactory");
    auto directory = f->get<SocketServerDataListModel>();
    int populated = 0;
    directory->addMessageListener(SocketServerDataListModelMessage::POPULATED, [&](IMessage&) { ++populated; });
    EXPECT_FALSE(directory->populated());
    // Zones of version 3 are kept: zone 3 has version 2 and zone 6 has none, so both are left out.
    // The enabled zones 2 and 5 move to the front, then come 1 and 4; within each group the given
    // order stays, and zone 1, without the enabled key, counts as disabled.
    directory->setData(SocketServerDataListVo(Json::parse(R"({"result":"OK","userIP":"10.0.0.9","zones":[
        {"id":1,"ip":"a","version":3},
        {"id":2,"ip":"b","version":3,"enabled":true,"port":843},
        {"id":3,"ip":"c","version":2,"enabled":true},
        {"id":4,"ip":"d","version":3,"enabled":false},
        {"id":5,"ip":"e","version":3,"enabled":true},
        {"id":6,"ip":"f","enabled":true}]})")));
    std::vector<std::int32_t> ids;
    for (const auto& zone : *directory->listImmutable())
        ids.push_back(zone->id());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 5, 1, 4}));
    EXPECT_EQ(directory->clientIP(), "10.0.0.9");
    EXPECT_EQ(directory->enabledSocketServer()->port(), 843);
    EXPECT_EQ(directory->getSocketServerById(3), nullptr);

    directory->selectSocketServer(directory->getSocketServerById(5));
    // Zone 7 is not marked enabled, so the new list has no enabled server, and the selected zone 5
    // is no longer in it.
    directory->setData(SocketServerDataListVo(Json::parse(R"({"zones":[{"id":7,"version":3}]})")));
    EXPECT_EQ(directory->selectedSocketServer()->ip(), "e") << "the selection outlives its list";
    EXPECT_EQ(directory->enabledSocketServer(), nullptr);
    // An empty list is still an answer: the directory counts as populated and announces it, for
    // the third time here.
    directory->setData(SocketServerDataListVo(Json::parse(R"({"zones":[]})")));
    EXPECT_TRUE(directory->populated());
    EXPECT_TRUE(directory->isEmpty());
    EXPECT_EQ(populated, 3);
    EXPECT_EQ(directory->numModels(), 0);
    f->clear();
}

} // namespace
} // namespace mrv
