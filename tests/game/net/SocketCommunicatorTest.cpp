/*
 * Drives a socket communicator through a fake connection and a clock moved by hand, so framing,
 * lost connections and delayed closing are tested without a network or real waiting. Tests feed
 * bytes and connection events into the fake; the communicator turns them into messages, and the
 * fixture's listeners record those in frames and messages for comparison. The mappings, settings
 * included, are in place before the communicator is fetched from the factory, so a test that needs
 * other settings has to build everything again with a new factory.
 */
#include "devkit/network/NetworkMonitorModel.hpp"
#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "platform/runtime/BackgroundMode.hpp"
#include "platform/runtime/Clock.hpp"
#include "platform/runtime/WallTimers.hpp"
#include "support/FakeSocketConnection.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// One received frame as a listener sees it, without the length field. The defaulted equality lets
// whole vectors of frames be compared at once.
struct Frame {
    std::int32_t id;
    std::vector<std::uint8_t> body;
    bool operator==(const Frame&) const = default;
};

// The length counts the four id bytes and the body but not itself: frame(11, {1, 2, 3}) announces
// 7 and takes 11 bytes in all.
std::vector<std::uint8_t> frame(std::int32_t id, std::vector<std::uint8_t> body) {
    ByteBuffer b;
    b.writeInt32(static_cast<std::int32_t>(body.size() + 4));
    b.writeInt32(id);
    b.writeBytes(body);
    return b.toVector();
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct CommunicatorFixture : testing::Test {
    // Has to be declared before timers, which take it in their initializer; members are
    // initialized in declaration order.
    ManualClock clock;
    WallTimers timers{clock};
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<SocketCommunicatorModel> socket;
    std::shared_ptr<NetworkMonitorModel> monitor;
    // Points at the object behind socket->connection(), so it has to be read again whenever make
    // builds a new communicator.
    test::FakeSocketConnection* connection = nullptr;
    std::vector<Frame> frames;
    std::vector<std::string> messages;

    void make(Json settings = Json::object()) {
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        factory->mapToValue(typeKey<WallTimers>(), Value::ref(timers));
        factory->mapType<ISocketConnectionModel, test::FakeSocketConnection>();
        monitor = factory->get<NetworkMonitorModel>();
        factory->mapObject<INetworkMonitorModelImmutable>(monitor);
        // Each setting is mapped under the kind of its JSON value as well as its key, so a number
        // given as text would land under a different kind.
        for (auto& [key, value] : settings.items())
            factory->mapToValue(Value::fromJson(value).kind(), Value::fromJson(value), Name(key));
        socket = factory->get<SocketCommunicatorModel>();
        connection = dynamic_cast<test::FakeSocketConnection*>(&socket->connection());
        using M = SocketCommunicatorModelMessage;
        // The type pointer is captured by value because the loop variable is gone when a message
        // arrives. RESPONSE is not in this list, so it never shows up in messages.
        for (const MessageType* type : {&M::CONNECT, &M::DISCONNECT, &M::IO_ERROR, &M::PRE_CONNECT, &M::PRE_REQUEST})
            socket->addMessageListener(*type, [this, type](IMessage&) { messages.emplace_back(type->name()); });
        // The body is taken out while the listener runs, because the communicator's buffer is
        // empty again once RESPONSE returns.
        socket->addMessageListener(M::RESPONSE, [this](IMessage&) {
            ByteArrayEx& bytes = socket->responseBytes();
            frames.push_back({socket->responseActionId(), bytes.readBytes(bytes.bytesAvailable())});
        });
    }
    void SetUp() override { make(); }
    void TearDown() override {
        socket->dispose();
        monitor->dispose();
        factory->clear();
    }
    void openConnection() {
        socket->connect("game.example", 7000);
        connection->peerConnects();
    }
    // Moving the clock and polling belong together: the poll is what runs the timers that have
    // become due.
    void advance(std::int64_t ms) {
        clock.advanceMs(ms);
        timers.poll();
    }
};

TEST_F(CommunicatorFixture, FramesRequestsWithoutLength) {
    // Written before there is a connection, so this body stays in the buffer. If CONNECT did not
    // clear it, the 7 would go out as the body of the first real request.
    socket->requestBytes().writeInt32(7);
    socket->sendRequest(2);
    EXPECT_TRUE(connection->flushed.empty()) << "nothing goes out before CONNECT";
    EXPECT_TRUE(messages.empty()) << "no PRE_REQUEST either";

    openConnection();
    EXPECT_EQ(connection->host, "game.example");
    EXPECT_EQ(connection->port, 7000);
    EXPECT_TRUE(socket->requestBytes().empty()) << "CONNECT drops the stale body";
    EXPECT_TRUE(keepsRunningInBackground());
    socket->sendRequest(36);
    socket->requestBytes().writeUint8(0xAB);
    socket->sendRequest(999);
    // Requests carry no length field: 36 goes out as four bytes with no body, then 999 as 0x03E7
    // followed by its one body byte.
    EXPECT_EQ(connection->flushed.toVector(), (std::vector<std::uint8_t>{0, 0, 0, 36, 0, 0, 0x03, 0xE7, 0xAB}));
    EXPECT_EQ(socket->requestActionId(), 999);
    EXPECT_TRUE(socket->requestBytes().empty());
    EXPECT_EQ(messages, (std::vector<std::string>{"PRE_CONNECT", "CONNECT", "PRE_REQUEST", "PRE_REQUEST"}));
}

TEST_F(CommunicatorFixture, ReassemblesFramesByteByByteAndManyAtOnce) {
    openConnection();
    // The four zero bytes are a frame of length 0, which has no room for an id; it is passed over
    // without a RESPONSE.
    const auto stream = concat({frame(11, {1, 2, 3}), {0, 0, 0, 0}, frame(36, {}), frame(200, {9})});
    const std::vector<Frame> expected{{11, {1, 2, 3}}, {36, {}}, {200, {9}}};
    // Pieces of 3 cut the first frame inside both its length (bytes 0 to 3) and its id (bytes 4 to
    // 7), so neither field can be read from a single piece.
    for (std::size_t step : {std::size_t(1), std::size_t(3), std::size_t(0)}) {
        frames.clear();
        connection->receive(stream, step);
        EXPECT_EQ(frames, expected) << "pieces of " << step;
        EXPECT_TRUE(socket->responseBytes().empty()) << "the frame is gone once RESPONSE returns";
        EXPECT_EQ(socket->responseJson(), nullptr);
    }
}

TEST_F(CommunicatorFixture, SkipsBadLengthsAndDropsShortFrames) {
    openConnection();
    ByteBuffer bad;
    // A negative length and one just above the limit cost only their own four bytes. Length 2 is
    // too short for an id, and its two bytes have to be skipped as well, or they would be read as
    // the start of the next length.
    bad.writeInt32(-5);
    bad.writeInt32(SocketFrameReader::kMaxFrameBytes + 1);
    bad.writeInt32(2);
    bad.writeUint8(0xEE);
    bad.writeUint8(0xEE);
    connection->receive(concat({bad.toVector(), frame(30, {})}), 1);
    EXPECT_EQ(frames, (std::vector<Frame>{{30, {}}}));

    // A handler that reads past the end of its body: the frame is dropped and reading goes on.
    socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE, [this](IMessage&) {
        // Reading a float64 takes eight bytes and this body had two. Frame 20 still appears in
        // frames because the fixture's listener was added first and had stored it before this one
        // failed.
        if (socket->responseActionId() == 20) socket->responseBytes().readFloat64();
    });
    frames.clear();
    connection->receive(concat({frame(20, {1, 2}), frame(13, {4})}));
    EXPECT_EQ(frames, (std::vector<Frame>{{20, {1, 2}}, {13, {4}}}));
}

TEST_F(CommunicatorFixture, AHalfFrameDoesNotSurviveTheConnection) {
    openConnection();
    const auto whole = frame(7, {5, 6, 7, 8});
    // Six of twelve bytes: the length and half of the id. If they were kept, the next connection's
    // first bytes would be taken for the rest of this frame and frame 8 would be lost.
    connection->receive({whole.begin(), whole.begin() + 6});
    socket->disconnect();
    openConnection();
    connection->receive(frame(8, {1}));
    EXPECT_EQ(frames, (std::vector<Frame>{{8, {1}}}));
}

TEST_F(CommunicatorFixture, PeerCloseIsConfirmedAfterFiveSecondsOrAtOffline) {
    openConnection();
    connection->peerCloses();
    // One millisecond short of the five seconds, so the connection still counts as open.
    advance(4999);
    EXPECT_TRUE(socket->connected());
    advance(1);
    EXPECT_FALSE(socket->connected());
    // A confirmed close by the peer reads as manual and not silent, although disconnect was not
    // called by the test.
    EXPECT_TRUE(socket->disconnectedManually());
    EXPECT_FALSE(socket->disconnectedSilently());
    EXPECT_FALSE(keepsRunningInBackground());

    messages.clear();
    openConnection();
    connection->peerCloses();
    advance(1000);
    socket->handleNetworkOffline();
    // Runs well past the original deadline; the pending close timer must not add a second
    // DISCONNECT after the offline report has already ended the connection.
    advance(10000);
    EXPECT_EQ(messages, (std::vector<std::string>{"PRE_CONNECT", "CONNECT", "DISCONNECT"}));
}

TEST_F(CommunicatorFixture, TheDeviceGoingOfflineEndsTheConnectionOnce) {
    monitor->setForceStatusChange(false);
    EXPECT_TRUE(messages.empty()) << "nothing to end while not connected";

    openConnection();
    monitor->setForceStatusChange(false);
    EXPECT_FALSE(socket->connected());
    EXPECT_FALSE(socket->disconnectedSilently());

    messages.clear();
    openConnection();
    connection->peerCloses();
    advance(1000);
    monitor->setForceStatusChange(false);
    advance(10000);
    // Peer close, timer and two offline reports all concern the same connection, yet only one
    // DISCONNECT may come of them.
    monitor->setForceStatusChange(false);
    EXPECT_EQ(messages, (std::vector<std::string>{"PRE_CONNECT", "CONNECT", "DISCONNECT"}));
}

TEST_F(CommunicatorFixture, TheCloseTimerOfOneConnectionDoesNotEndTheNext) {
    openConnection();
    connection->peerCloses();
    advance(3000);
    socket->disconnect(true);
    EXPECT_TRUE(socket->disconnectedSilently());
    openConnection();
    EXPECT_FALSE(socket->disconnectedManually());
    EXPECT_FALSE(socket->disconnectedSilently());
    // The old timer was due 2000 ms into this connection, as 3000 of its 5000 ms had passed.
    // Waiting 5000 ms goes beyond that point, so a timer left running would show.
    advance(5000);
    EXPECT_TRUE(socket->connected());
}

TEST_F(CommunicatorFixture, InProcessJsonAnswerLeavesTheBytesAlone) {
    openConnection();
    const auto whole = frame(9, {1, 2});
    connection->receive({whole.begin(), whole.begin() + 5});
    const Json* seen = nullptr;
    Json copy;
    socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE, [&](IMessage&) {
        // Copied inside the listener, so the later check does not depend on how long the pointer
        // stays valid.
        seen = socket->responseJson();
        if (seen) copy = *seen;
    });
    connection->receiveJson({{"actionId", 1}, {"data", {{"result", "OK"}}}});
    EXPECT_EQ(socket->responseActionId(), 1);
    EXPECT_EQ(copy, (Json{{"result", "OK"}}));
    // The fixture's own listener also ran for the JSON answer and stored an entry, which has to go
    // before the byte frame is compared.
    frames.clear();
    connection->receive({whole.begin() + 5, whole.end()});
    EXPECT_EQ(frames, (std::vector<Frame>{{9, {1, 2}}})) << "the half frame carried on";
    EXPECT_EQ(socket->responseJson(), nullptr);
}

TEST_F(CommunicatorFixture, ConfiguredServerReplacesTheCallersOnlyWhenComplete) {
    // SetUp has already built a communicator without settings, so that one is torn down and the
    // whole set is built again on a fresh factory.
    socket->dispose();
    factory->clear();
    factory = std::make_shared<AppFactory>();
    // A configured port of 0 makes the pair incomplete, and then the caller's host and port are
    // both used; the two sources are not mixed.
    make({{"connectToSpecifiedSocketServer", true}, {"socketServerIP", "cfg.example"}, {"socketServerPort", 0}});
    socket->connect("zone.example", 9000);
    EXPECT_EQ(connection->host, "zone.example");
    EXPECT_EQ(connection->port, 9000);
    socket->dispose();
    factory->clear();
    factory = std::make_shared<AppFactory>();
    // A port left out differs from a port of 0: it defaults to 843, so the configured host is
    // used.
    make({{"connectToSpecifiedSocketServer", true}, {"socketServerIP", "cfg.example"}});
    socket->connect("zone.example", 9000);
    EXPECT_EQ(connection->host, "cfg.example");
    EXPECT_EQ(connection->port, 843);
    EXPECT_EQ(connection->connects, 1);
}

} // namespace
} // namespace mrv
