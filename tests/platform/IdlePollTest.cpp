// The event thread polls every service each frame; with nothing to report, a poll must not
// allocate (an unchanged frame allocates nothing).
#include "platform/audio/AudioEngine.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/ReachabilityMonitor.hpp"
#include "platform/net/TcpSocket.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "support/AllocationCounter.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mrv {
namespace {

// Each service is kept in a live but quiet state: a transfer that has stalled, a started monitor,
// a connected socket and an engine playing nothing. Counting begins once their first events have
// been delivered.
TEST(IdlePoll, ServicesWithNothingToReportAllocateNothing) {
    test::LoopbackHttpServer server([](const test::HttpTestRequest&) {
        // The body has 1000 bytes but stops after 10, so the transfer stays open with no further
        // progress to report.
        test::HttpTestResponse stalled{200, {}, std::string(1000, 's')};
        stalled.stallAfter = 10;
        return stalled;
    });
    HttpClient http(UrlPolicy{});
    std::uint64_t loaded = 0;
    HttpRequest request;
    request.url = server.url("/stalled");
    request.onProgress = [&](const HttpProgress& p) { loaded = p.loaded; };
    HttpHandle transfer = http.send(std::move(request));
    ReachabilityMonitor monitor(http, "", [] { return 0; });
    monitor.start();

    // Nothing accepts on this socket. The kernel completes the handshake for a listening socket by
    // itself, which is enough for the client to connect.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    // The port was left at zero, so bind picked a free one; getsockname reads it back for the
    // connect below.
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    TcpService tcp;
    TcpSocket socket(tcp);
    bool connected = false;
    socket.setEvents({.onConnected = [&] { connected = true; }});
    socket.connect("127.0.0.1", ntohs(addr.sin_port));

    AudioEngine audio;
    auto pollAll = [&] {
        http.poll();
        monitor.poll();
        tcp.poll();
        audio.poll();
    };
    ASSERT_TRUE(test::pumpUntil([&] { return connected && loaded >= 10; }, pollAll));
    // A little more polling lets late events through before the count starts.
    test::pumpFor(20, pollAll);

    test::AllocationCounter counter;
    for (int i = 0; i < 200; ++i)
        pollAll();
    EXPECT_EQ(counter.count(), 0);
    // The count covered an open transfer, not one that had already ended.
    EXPECT_TRUE(transfer.active());
    ::close(listener);
}

} // namespace
} // namespace mrv
