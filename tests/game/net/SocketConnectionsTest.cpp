/*
 * Runs the communicator over its in-process and TCP connections, then the proxy that switches
 * between two communicators, and finally the request prefix and the ping timer. In process, a
 * request reaches the server as one buffer holding id and body, and the answer comes back as bytes
 * or as JSON through the server's messages. Over TCP the same communicator talks to a loopback
 * peer on a second thread, and its events advance only while the test polls the TcpService. The
 * fixture owns that service and the timers and lends them to the factory by reference.
 */
#include "core/factory/ClassRegistry.hpp"
#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/LocalSocketConnectionModel.hpp"
#include "game/models/communicators/socket/RemoteSocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorProxyModel.hpp"
#include "game/models/communicators/socket/SocketModelAssembly.hpp"
#include "game/models/communicators/socket/SocketRequestPrefixModel.hpp"
#include "game/models/ping/PingModel.hpp"
#include "game/server/socket/AbstractSocketServerContext.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/WallTimers.hpp"
#include "support/Pump.hpp"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

/// An in-process server that keeps every request it is given and answers when the test says so.
class EchoServer final : public AbstractSocketServerContext {
public:
    // Buffers are kept as shared pointers and examined after later sends, so the connection has to
    // pass a separate buffer for each request.
    std::vector<std::shared_ptr<ByteArrayEx>> requests;
    ByteArrayEx answer;
    std::shared_ptr<const Json> json;
    int disconnects = 0;

    EchoServer& connect() override {
        // Answers before connect returns, which makes the communicator connected by the time its
        // own connect call comes back.
        dispatchMessage(SocketServerContextMessage::CONNECT);
        return *this;
    }
    EchoServer& send(std::shared_ptr<ByteArrayEx> request) override {
        requests.push_back(std::move(request));
        return *this;
    }
    EchoServer& disconnect() override {
        ++disconnects;
        return *this;
    }
    ByteArrayEx& responseBytes() override { return answer; }
    std::shared_ptr<const Json> sharedResponseJson() const override { return json; }

    void answerBinary(std::int32_t id, std::uint8_t value) {
        answer.clear();
        // Length 5 is four id bytes plus the one value byte. The buffer is reused, so it is
        // cleared first, and its position is set back to 0 so that reading starts at the length
        // and not behind the value.
        answer.writeInt32(5);
        answer.writeInt32(id);
        answer.writeUint8(value);
        answer.setPosition(0);
        dispatchMessage(SocketServerContextMessage::RESPONSE);
    }
    void answerJson(Json object) {
        // Replaces the object held so far; a pointer into the earlier answer stays good only while
        // someone else shares its ownership.
        json = std::make_shared<const Json>(std::move(object));
        dispatchMessage(SocketServerContextMessage::JSON_RESPONSE);
    }
};

class TestLocalConnection final : public LocalSocketConnectionModel {
protected:
    // Maps the test server first and then lets the base class do the creating, so the usual
    // creation path runs and merely ends up with an EchoServer.
    std::shared_ptr<AbstractSocketServerContext> createServer(AppFactory& f) override {
        f.mapType<ISocketServerContext, EchoServer>();
        return LocalSocketConnectionModel::createServer(f);
    }
};

/// An in-process connection whose server cannot be made.
class ServerlessConnection final : public LocalSocketConnectionModel {
protected:
    // The exception must not escape the construction of the connection; the test expects a
    // connection whose server() is null.
    std::shared_ptr<AbstractSocketServerContext> createServer(AppFactory&) override {
        throw std::runtime_error("no server in this build");
    }
};

// The plain values have to be mapped before the model is fetched, since it is built from them. The
// finished model is then mapped under both interfaces, so that readers and writers share one
// object.
void mapAppModel(AppFactory& f, std::shared_ptr<AppModel>& app) {
    f.mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
    for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
        f.mapToValue(typeKey<bool>(), false, flag);
    app = f.get<AppModel>();
    f.mapObject<IAppModel>(app);
    f.mapObject<IAppModelImmutable>(app);
}

struct SocketsFixture : testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<AppModel> app;
    // Lent to the factory by reference, as are the timers. The factory is declared earlier and so
    // destroyed later, which is why TearDown clears it while these still exist.
    TcpService tcp;
    SystemClock clock;
    WallTimers timers{clock};
    std::vector<std::string> messages;

    void SetUp() override {
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        factory->mapToValue(typeKey<TcpService>(), Value::ref(tcp));
        factory->mapToValue(typeKey<WallTimers>(), Value::ref(timers));
        mapAppModel(*factory, app);
    }
    void TearDown() override { factory->clear(); }

    template <typename Connection>
    std::shared_ptr<SocketCommunicatorModel> communicator() {
        // Sets the connection kind for the communicator fetched next. Each call gives a separate
        // communicator, which the proxy test relies on, but they all log into the same messages
        // list.
        factory->mapType<ISocketConnectionModel, Connection>();
        auto socket = factory->get<SocketCommunicatorModel>();
        using M = SocketCommunicatorModelMessage;
        for (const MessageType* type : {&M::CONNECT, &M::DISCONNECT, &M::RESPONSE, &M::IO_ERROR})
            socket->addMessageListener(*type, [this, type](IMessage&) { messages.emplace_back(type->name()); });
        return socket;
    }
};

TEST_F(SocketsFixture, WithoutAnInProcessServerAConnectionAttemptFails) {
    auto socket = communicator<ServerlessConnection>();
    EXPECT_EQ(dynamic_cast<LocalSocketConnectionModel&>(socket->connection()).server(), nullptr);
    socket->connect("", 0);
    EXPECT_EQ(messages, (std::vector<std::string>{"IO_ERROR"})) << "the attempt fails at once";
    EXPECT_FALSE(socket->connected());
    // Nothing is connected and there is no server behind the connection, so this call has to pass
    // without reaching for one.
    socket->sendRequest(11);
    socket->dispose();
}

TEST_F(SocketsFixture, InProcessConnectionHandsOverWholeRequestsAndAnswers) {
    auto socket = communicator<TestLocalConnection>();
    auto& server = dynamic_cast<EchoServer&>(*dynamic_cast<LocalSocketConnectionModel&>(socket->connection()).server());
    socket->connect("", 0);
    EXPECT_TRUE(socket->connected()) << "the in-process server answers within connect";
    socket->requestBytes().writeInt32(1);
    socket->sendRequest(11);
    socket->sendRequest(2);
    ASSERT_EQ(server.requests.size(), 2u);
    // The id comes first although the body was written before sendRequest was called. There is no
    // length field; the buffer's own size marks the end.
    EXPECT_EQ(server.requests[0]->toVector(), (std::vector<std::uint8_t>{0, 0, 0, 11, 0, 0, 0, 1}));
    EXPECT_EQ(server.requests[1]->toVector(), (std::vector<std::uint8_t>{0, 0, 0, 2}));
    // Handed over rewound, so the server can start reading at the id.
    EXPECT_EQ(server.requests[1]->position(), 0u);

    std::int8_t read = 0;
    const Json* json = nullptr;
    socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE, [&](IMessage&) {
        json = socket->responseJson();
        // The byte buffer is read only for a binary answer. The byte 0xFF read as a signed 8-bit
        // value gives -1.
        if (!json) read = socket->responseBytes().readInt8();
    });
    server.answerBinary(11, 0xFF);
    EXPECT_EQ(socket->responseActionId(), 11);
    EXPECT_EQ(read, -1);
    server.answerJson({{"actionId", 2}, {"data", {{"result", "OK"}}}});
    EXPECT_EQ(socket->responseActionId(), 2);
    // Compares addresses, not contents. The pointer is still good after the listener has returned
    // because the server keeps the object alive.
    EXPECT_EQ(json, &server.json->at("data")) << "the answer's data is handed on as the server keeps it, not copied";

    socket->disconnect();
    EXPECT_EQ(server.disconnects, 1);
    EXPECT_EQ(messages, (std::vector<std::string>{"CONNECT", "RESPONSE", "RESPONSE", "DISCONNECT"}));
    socket->dispose();
}

TEST_F(SocketsFixture, RemoteConnectionSpeaksTcp) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // The port stays 0 from the zero initialization, so the system picks a free one; getsockname
    // reads it back for the connect call below.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Filled by the peer thread and compared only after join, so no lock is needed. Eight bytes
    // are four of id and four of body.
    std::vector<std::uint8_t> received(8);
    std::thread peer([&] {
        int c = ::accept(fd, nullptr, nullptr);
        std::size_t got = 0;
        // TCP may deliver the request in pieces, so reading goes on until all eight bytes are in
        // or the connection ends.
        while (got < received.size()) {
            ssize_t n = ::recv(c, received.data() + got, received.size() - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // Length 5, id 36 and the value 42. The first send stops after three bytes, inside the
        // length field, and the pause makes it likely that the rest arrives separately and has to
        // be joined on.
        const std::uint8_t answer[] = {0, 0, 0, 5, 0, 0, 0, 36, 42};
        ::send(c, answer, 3, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::send(c, answer + 3, sizeof answer - 3, MSG_NOSIGNAL);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::close(c);
    });
    auto socket = communicator<RemoteSocketConnectionModel>();
    EXPECT_EQ(socket->connection().bytesAvailable(), 0u);
    // Caught by hand so that the message text can be compared as well as the type.
    try {
        socket->connection().readResponseJson();
        ADD_FAILURE() << "a remote connection has no JSON answer of its own";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "not implemented");
    }
    int value = 0;
    socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE,
                               [&](IMessage&) { value = socket->responseBytes().readInt8(); });
    socket->connect("127.0.0.1", ntohs(addr.sin_port));
    // Connecting finishes only while the service is polled, so waiting without the poll step would
    // never see the connection come up.
    ASSERT_TRUE(test::pumpUntil([&] { return socket->connected(); }, [&] { tcp.poll(); }));
    socket->requestBytes().writeInt32(0x01020304);
    socket->sendRequest(27);
    // The listener changes value from 0, so a nonzero value doubles as the sign that the answer
    // has arrived.
    ASSERT_TRUE(test::pumpUntil([&] { return value != 0; }, [&] { tcp.poll(); }));
    EXPECT_EQ(value, 42);
    EXPECT_EQ(socket->responseActionId(), 36);
    peer.join();
    ::close(fd);
    EXPECT_EQ(received, (std::vector<std::uint8_t>{0, 0, 0, 27, 1, 2, 3, 4}));
    // Long enough to notice that the peer has closed its end, but far below the five seconds after
    // which such a close is confirmed.
    test::pumpFor(30, [&] { tcp.poll(); });
    EXPECT_TRUE(socket->connected()) << "a peer's close waits for its confirmation";
    socket->dispose();
}

TEST_F(SocketsFixture, ProxyFollowsTheModeAtConnectOnly) {
    // Both sides use the in-process connection; only the mapped names tell them apart, so this
    // test is about the choice and not the transport.
    auto remote = communicator<TestLocalConnection>();
    auto local = communicator<TestLocalConnection>();
    factory->mapObject<ISocketCommunicatorModel>(remote, "remoteSocketCommunicator");
    factory->mapObject<ISocketCommunicatorModel>(local, "localSocketCommunicator");
    auto proxy = factory->get<SocketCommunicatorProxyModel>();

    // Until a side has been chosen, the getters return neutral values and the calls are accepted
    // without effect.
    EXPECT_FALSE(proxy->connected());
    EXPECT_EQ(proxy->responseActionId(), 0);
    EXPECT_EQ(proxy->requestActionId(), 0);
    EXPECT_FALSE(proxy->disconnectedManually());
    proxy->disconnect();
    proxy->requestBytes().writeInt32(5);
    proxy->sendRequest(2);
    EXPECT_TRUE(proxy->requestBytes().empty()) << "no side yet: a scratch buffer";
    EXPECT_EQ(proxy->responseJson(), nullptr);

    // Goes to both sides at once, so the flag holds whichever one is chosen later.
    proxy->updateServerUnderMaintenanceFlag(true);
    EXPECT_TRUE(remote->underMaintenance());
    EXPECT_TRUE(local->underMaintenance());
    app->setSelectedMod(&Mod::SINGLE);
    // Asking for the flag makes the proxy choose a side by the current mode, here the local one
    // for SINGLE, before any connect.
    EXPECT_TRUE(proxy->underMaintenance());
    EXPECT_EQ(proxy->active(), local.get());

    app->setSelectedMod(&Mod::CAREER);
    proxy->connect("", 0);
    EXPECT_EQ(proxy->active(), remote.get());
    app->setSelectedMod(&Mod::ARENA_SP);
    EXPECT_TRUE(proxy->connected()) << "a mode change alone moves nothing";
    proxy->sendRequest(36);
    // The mode is already ARENA_SP, yet the request still goes to the side that was chosen at
    // connect.
    EXPECT_EQ(remote->requestActionId(), 36);
    app->clearSelectedMod();
    // This query chooses again, even though the remote side is still connected. The proxy then
    // reports the local side, which never connected, so connected() turns false.
    proxy->underMaintenance();
    EXPECT_EQ(proxy->active(), local.get()) << "no mode counts as offline";
    EXPECT_FALSE(proxy->connected());
    proxy->dispose();
    remote->dispose();
    local->dispose();
}

TEST_F(SocketsFixture, AssemblyBuildsTheProxyTheConfigurationNames) {
    // The configuration names the implementation as text, so the classes have to be registered
    // before the factory can resolve that name.
    registerNetClasses(ClassRegistry::instance());
    factory->appendMappingConfig(Json::parse(R"({"com.tarvo.mrv.models.communicators.socket.ISocketCommunicatorModel":
        {"implementation": "com.tarvo.mrv.models.communicators.socket.SocketCommunicatorProxyModel"}})"));
    auto socket = createSocketProxyModel(*factory);
    auto* proxy = dynamic_cast<SocketCommunicatorProxyModel*>(socket.get());
    ASSERT_NE(proxy, nullptr);
    app->setSelectedMod(&Mod::SINGLE);
    socket->connect("", 0);
    ASSERT_NE(proxy->active(), nullptr);
    EXPECT_NE(dynamic_cast<LocalSocketConnectionModel*>(
                  &dynamic_cast<SocketCommunicatorModel*>(proxy->active())->connection()),
              nullptr)
        << "an offline mode goes to the in-process connection";
    socket->disconnect(true);
    app->setSelectedMod(&Mod::CAREER);
    // Only the kind of connection that was picked matters here; whether anything listens on port 1
    // is not checked.
    socket->connect("127.0.0.1", 1);
    EXPECT_NE(proxy->active(), nullptr);
    EXPECT_NE(dynamic_cast<RemoteSocketConnectionModel*>(
                  &dynamic_cast<SocketCommunicatorModel*>(proxy->active())->connection()),
              nullptr);
    // The list is copied first because disposing a child may change the list being walked.
    for (const auto& child : std::vector(proxy->children()))
        child->dispose();
    proxy->dispose();
}

TEST(SocketRequestPrefix, StampsAreMultiplesOfThePart) {
    SocketRequestPrefixModel model;
    EXPECT_EQ(model.prefix(), 0.0);
    model.setPrefixPart(1);
    for (int i = 0; i < 100; ++i) {
        const double stamp = model.prefix();
        EXPECT_EQ(stamp, std::floor(stamp));
        EXPECT_GE(stamp, 0.0);
        EXPECT_LE(stamp, 2147483646.0);
    }
    // A draw just below 1 gives the largest stamp, 2147483646. Times 77 that is 165356240742,
    // which a double holds exactly, so comparing with EXPECT_EQ is sound.
    model.setRandomSource([] { return 0.999999999999; });
    model.setPrefixPart(77);
    EXPECT_EQ(model.prefix(), 2147483646.0 * 77);
    model.setRandomSource([] { return 0.5; });
    // The draw is made whole before the part is applied: 1073741823 times -3 is -3221225469. A
    // negative part therefore gives a negative stamp.
    model.setPrefixPart(-3);
    EXPECT_EQ(model.prefix(), 1073741823.0 * -3);
}

TEST(PingModel, PingsEveryTwentySecondsOfFrames) {
    FrameClock clock;
    AppFactory f;
    f.mapToValue(typeKey<FrameClock>(), Value::ref(clock));
    auto ping = f.get<PingModel>();
    int pings = 0;
    ping->addMessageListener(PingModelMessage::PING, [&](IMessage&) { ++pings; });
    // Stopping before any start has to be harmless.
    ping->stopPolling();
    ping->startPolling();
    clock.advanceTime(10);
    // A second start begins the twenty seconds anew. Without that, the 10 and 19.9 seconds would
    // add up to 29.9 and a ping would already have come; now it comes at 20.1.
    ping->startPolling();
    clock.advanceTime(19.9);
    EXPECT_EQ(pings, 0);
    clock.advanceTime(0.2);
    EXPECT_EQ(pings, 1);
    for (int i = 0; i < 2; ++i)
        clock.advanceTime(20.0);
    EXPECT_EQ(pings, 3);
    ping->stopPolling();
    clock.advanceTime(40.0);
    EXPECT_EQ(pings, 3);
    ping->dispose();
}

} // namespace
} // namespace mrv
