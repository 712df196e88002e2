/*
 * Tests TcpSocket against peers made of plain POSIX sockets on the loopback interface. Where a
 * peer has to accept or answer, it runs blocking calls on its own thread, while the socket under
 * test advances on the test's thread as service.poll() is pumped. Writes are gathered until
 * flush(), and what happens is reported through the TcpEvents handlers, which Recorder counts.
 * Data that a peer thread collects is read only after that thread has been joined.
 */
#include "platform/net/TcpSocket.hpp"
#include "platform/data/ByteBuffer.hpp"
#include "support/Pump.hpp"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

using test::pumpUntil;

/// A listening socket on 127.0.0.1 with an ephemeral port.
struct Listener {
    int fd = -1;
    int port = 0;
    explicit Listener(int backlog = 16) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing leaves the port at 0, which asks the kernel to pick a free one; getsockname then
        // tells which it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(fd, backlog), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~Listener() { ::close(fd); }
};

// The handlers returned by events() hold a pointer to the recorder, so it must stay in place and
// must not be used by a socket after it is gone.
struct Recorder {
    int connected = 0, data = 0, closed = 0, errors = 0;
    std::string lastError;
    TcpEvents events() {
        return {[this] { ++connected; }, [this] { ++data; }, [this] { ++closed; },
                [this](TcpError, const std::string& m) {
                    ++errors;
                    lastError = m;
                }};
    }
};

TEST(TcpSocket, ExchangesBytesAndReportsThePeerClosing) {
    Listener listener;
    std::thread peer([&] {
        int c = ::accept(listener.fd, nullptr, nullptr);
        char buf[8];
        std::size_t got = 0;
        // TCP keeps no message boundaries, so the 8 bytes may come in several reads; an error or
        // an early close ends the loop.
        while (got < 8) {
            ssize_t n = ::recv(c, buf + got, 8 - got, 0);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // Echo back in two pieces, then close.
        ::send(c, buf, 3, MSG_NOSIGNAL);
        // The pause makes it likely that the pieces arrive separately, but it does not guarantee
        // it, which is why the test asks for at least one data event and no exact count.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::send(c, buf + 3, got - 3, MSG_NOSIGNAL);
        ::close(c);
    });
    TcpService service;
    TcpSocket socket(service);
    Recorder rec;
    std::vector<std::uint8_t> received;
    TcpEvents events = rec.events();
    // As the game reads: every byte inside the data event, the last ones just before the close.
    events.onData = [&] {
        ++rec.data;
        // The handler has to empty the buffer: after the close nothing is available any more, so
        // bytes left here would be lost.
        while (socket.bytesAvailable() > 0)
            received.push_back(socket.readByte());
    };
    socket.setEvents(events);
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    socket.connect("127.0.0.1", listener.port);
    EXPECT_FALSE(socket.connected()) << "connecting is asynchronous";
    ASSERT_TRUE(pumpUntil([&] { return rec.connected == 1; }, [&] { service.poll(); }));
    EXPECT_TRUE(socket.connected());
    // The integer goes out with its highest byte first, as 1, 2, 3, 4; with the four bytes of the
    // tail that makes the 8 the peer waits for.
    socket.writeInt32(0x01020304);
    const std::uint8_t tail[] = {5, 6, 7, 8};
    socket.writeBytes(tail);
    socket.flush();
    ASSERT_TRUE(pumpUntil([&] { return rec.closed == 1; }, [&] { service.poll(); }));
    peer.join();
    EXPECT_EQ(received, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GE(rec.data, 1);
    EXPECT_EQ(rec.errors, 0);
    EXPECT_FALSE(socket.connected());
    EXPECT_EQ(socket.bytesAvailable(), 0u) << "nothing is available without a connection";
    EXPECT_THROW(socket.readByte(), ByteBufferError);
    socket.writeInt32(1);
    EXPECT_NO_THROW(socket.flush()) << "dropped without a connection";
    EXPECT_NO_THROW(socket.close());
}

TEST(TcpSocket, WritesFlushedInsideTheConnectHandlerGoOutOnceAndInOrder) {
    // The game sends its login from the connect event; the socket starts its own write right after.
    Listener listener;
    std::vector<std::uint8_t> got;
    std::thread peer([&] {
        int c = ::accept(listener.fd, nullptr, nullptr);
        std::uint8_t buf[64];
        // The loop runs until recv reports the end of the stream, so the peer finishes only once
        // the socket is closed below.
        for (ssize_t n; (n = ::recv(c, buf, sizeof buf, 0)) > 0;)
            got.insert(got.end(), buf, buf + n);
        ::close(c);
    });
    TcpService service;
    TcpSocket socket(service);
    Recorder rec;
    TcpEvents events = rec.events();
    events.onConnected = [&] {
        ++rec.connected;
        socket.writeInt32(1);
        socket.flush();
        socket.writeInt32(2);
        socket.flush();
    };
    socket.setEvents(events);
    socket.connect("127.0.0.1", listener.port);
    ASSERT_TRUE(pumpUntil([&] { return rec.connected == 1; }, [&] { service.poll(); }));
    socket.writeInt32(3);
    socket.flush();
    // These polls span at least 100 ms, so that the last flushed write can leave before close()
    // ends the connection.
    for (int i = 0; i < 50; ++i) {
        service.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    socket.close();
    peer.join();
    // Twelve bytes exactly: a write started twice would repeat bytes, and a misplaced one would
    // change the order.
    EXPECT_EQ(got, (std::vector<std::uint8_t>{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}));
    EXPECT_EQ(rec.errors, 0);
}

TEST(TcpSocket, RefusedAndTimedOutAttemptsAreIoErrors) {
    TcpService service;
    int closedPort = 0;
    {
        Listener gone;
        // Leaving the block closes the listener, so the kernel refuses connections to this port.
        closedPort = gone.port;
    }
    TcpSocket refused(service);
    Recorder r1;
    refused.setEvents(r1.events());
    refused.connect("127.0.0.1", closedPort);
    ASSERT_TRUE(pumpUntil([&] { return r1.errors == 1; }, [&] { service.poll(); }));
    EXPECT_EQ(r1.connected, 0);

    TcpSocket badPort(service);
    Recorder r2;
    badPort.setEvents(r2.events());
    // Port 0 is no valid target. Even so the error must wait for poll(), so that a caller is never
    // re-entered from within connect().
    badPort.connect("127.0.0.1", 0);
    EXPECT_EQ(r2.errors, 0) << "reported later, not from connect()";
    ASSERT_TRUE(pumpUntil([&] { return r2.errors == 1; }, [&] { service.poll(); }));

    // A full accept queue leaves further handshakes unanswered, so the time-out must end them.
    Listener full(0);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because a connect to the full queue would otherwise hang the test itself.
        int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(full.port));
        ::connect(f, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(f);
    }
    // This gives the kernel time to take the fillers into the queue before the measured attempt
    // starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The attempt may take 200 ms, far less than the 3000 ms of pumping below, so the socket's own
    // limit is what ends it.
    TcpSocket slow(service, 200);
    Recorder r3;
    slow.setEvents(r3.events());
    auto start = std::chrono::steady_clock::now();
    slow.connect("127.0.0.1", full.port);
    // Stopping on either outcome lets an unexpected connection fail at the next check and not by a
    // long wait.
    ASSERT_TRUE(pumpUntil([&] { return r3.errors + r3.connected > 0; }, [&] { service.poll(); }, 3000));
    EXPECT_EQ(r3.connected, 0);
    EXPECT_EQ(r3.lastError, "Connection timed out");
    // The bound is 10 ms below the limit to allow for coarse timers.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
    for (int f : fillers)
        ::close(f);
}

TEST(TcpSocket, HandlersMayCloseOrDestroyTheSocketAndWritesToAGonePeerDoNotKill) {
    Listener listener;
    std::atomic<bool> done{false};
    std::thread peer([&] {
        // First client: send data then hold. Second client: close at once.
        int a = ::accept(listener.fd, nullptr, nullptr);
        ::send(a, "abcdef", 6, MSG_NOSIGNAL);
        int b = ::accept(listener.fd, nullptr, nullptr);
        ::close(b);
        // Holding the first connection open keeps a close by the peer from mixing with the events
        // being counted.
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ::close(a);
    });
    TcpService service;
    auto socket = std::make_unique<TcpSocket>(service);
    int events = 0;
    // The handlers come in the order connected, data, closed, error. The first counts nothing, so
    // the total shows only what follows the connection.
    socket->setEvents({[&] {},
                       [&] {
                           ++events;
                           // The count is taken before the reset, and poll() has to cope with the
                           // socket vanishing in the middle of its event.
                           socket.reset(); // the handler destroys its own socket
                       },
                       [&] { ++events; }, [&](TcpError, const std::string&) { ++events; }});
    socket->connect("127.0.0.1", listener.port);
    ASSERT_TRUE(pumpUntil([&] { return socket == nullptr; }, [&] { service.poll(); }));
    // Further polling would reveal a close or error event still delivered for the destroyed
    // socket.
    test::pumpFor(30, [&] { service.poll(); });
    EXPECT_EQ(events, 1);

    TcpSocket writer(service);
    Recorder rec;
    writer.setEvents(rec.events());
    writer.connect("127.0.0.1", listener.port);
    ASSERT_TRUE(pumpUntil([&] { return rec.connected == 1; }, [&] { service.poll(); }));
    std::vector<std::uint8_t> block(1 << 16, 7);
    // Keep writing into the closed peer: the process must see errors, never SIGPIPE.
    ASSERT_TRUE(pumpUntil([&] { return rec.errors + rec.closed > 0; },
                          [&] {
                              // The first write after the peer's close may still succeed, with the
                              // failure showing only later, hence the repetition. Once the
                              // connection is gone, only polling goes on.
                              if (writer.connected()) {
                                  writer.writeBytes(block);
                                  writer.flush();
                              }
                              service.poll();
                          }));
    // The peer thread loops until this is set, so it has to come before join().
    done = true;
    peer.join();
}

} // namespace
} // namespace mrv
