#include "platform/net/ReachabilityMonitor.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace mrv {
namespace {

using test::HttpTestRequest;
using test::HttpTestResponse;

// The answer's body (larger than the monitor reads) does not matter, only its status.
TEST(ReachabilityMonitor, PollsOnTheIntervalAndReportsEachAnswer) {
    std::atomic<int> status{200};
    test::LoopbackHttpServer server([&](const HttpTestRequest&) {
        return HttpTestResponse{status.load(), {}, std::string(100000, 'b')};
    });
    HttpClient http(UrlPolicy{});
    std::int64_t now = 0;
    ReachabilityMonitor monitor(http, server.url("/ping"), [&] { return now; });
    std::vector<bool> reports;
    monitor.setOnStatus([&](bool up) { reports.push_back(up); });
    auto tick = [&] {
        http.poll();
        monitor.poll();
    };
    monitor.start();
    EXPECT_FALSE(monitor.available());
    ASSERT_TRUE(test::pumpUntil([&] { return reports.size() == 1; }, tick));
    EXPECT_TRUE(monitor.available());
    EXPECT_EQ(server.requests().back().method, "GET");

    test::pumpFor(30, tick);
    EXPECT_EQ(reports.size(), 1u) << "nothing before the interval has passed";
    status = 503;
    now += 1000;
    ASSERT_TRUE(test::pumpUntil([&] { return reports.size() == 2; }, tick));
    EXPECT_FALSE(monitor.available());
    now += 1000;
    status = 204;
    ASSERT_TRUE(test::pumpUntil([&] { return reports.size() == 3; }, tick));
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));

    monitor.stop();
    now += 5000;
    test::pumpFor(30, tick);
    EXPECT_EQ(reports.size(), 3u);
}

// A poll is given up once three intervals have gone by both on the wall and in the frames that pumped it: frames
// that run ahead of the wall (a fast-forwarded clock) are not silence, nor is a wall that runs ahead of the frames
// (a frame that stalls, a busy machine) while the answer is on its way.
TEST(ReachabilityMonitor, AnUnansweredPollIsGivenUpOnlyWhenTheWallAndTheFramesHaveBothWaited) {
    std::atomic<bool> hold{true};
    test::LoopbackHttpServer server([&](const HttpTestRequest&) {
        HttpTestResponse response;
        if (hold) {
            response.body = "held";
            response.stallAfter = 0;
        } else {
            response.delayMs = 3300;
        }
        return response;
    });
    HttpClient http(UrlPolicy{});
    std::int64_t now = 0, wall = 0;
    ReachabilityMonitor monitor(
        http, server.url("/status"), [&] { return now; }, ReachabilityMonitor::kDefaultIntervalMs,
        [&] { return wall; });
    std::vector<bool> reports;
    monitor.setOnStatus([&](bool up) { reports.push_back(up); });
    auto frame = [&](std::int64_t ms, std::int64_t wallMs) {
        now += ms;
        wall += wallMs;
        http.poll();
        monitor.poll();
    };
    monitor.start();
    frame(0, 0);
    ASSERT_TRUE(test::pumpUntil([&] { return server.requests().size() == 1; }, [&] { frame(0, 0); }));
    // Ten times the wall's pace: three seconds of frames in a third of one.
    for (int i = 0; i < 3100 / 10; ++i)
        frame(10, 1);
    EXPECT_TRUE(reports.empty()) << "given up while the wall had waited a third of the limit";
    frame(10, 2700);
    EXPECT_EQ(reports, std::vector<bool>{false}) << "both have waited three intervals";

    // The next poll goes out an interval later and is answered after more than the limit on the wall, while the
    // frames go slowly: one stalls (a long load), the others take a fifth of a second each, as on a busy machine.
    hold = false;
    frame(1000, 1000);
    frame(5000, 5000);
    ASSERT_TRUE(test::pumpUntil([&] { return reports.size() == 2; },
                                [&] {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                                    frame(100, 200);
                                },
                                8000));
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
}

TEST(ReachabilityMonitor, EmptyAddressIsOfflineAndSendsNothing) {
    HttpClient http(UrlPolicy{});
    std::int64_t now = 0;
    ReachabilityMonitor monitor(http, "", [&] { return now; });
    int reports = 0;
    monitor.setOnStatus([&](bool) { ++reports; });
    monitor.start();
    for (int i = 0; i < 5; ++i) {
        now += 1000;
        monitor.poll();
        http.poll();
    }
    EXPECT_FALSE(monitor.running());
    EXPECT_FALSE(monitor.available());
    EXPECT_EQ(http.activeCount(), 0u);
    EXPECT_EQ(reports, 0);
}

TEST(ReachabilityMonitor, AnUnreachableServerIsOffline) {
    int port = 0;
    {
        test::LoopbackHttpServer gone([](const HttpTestRequest&) { return HttpTestResponse{}; });
        port = gone.port();
    }
    HttpClient http(UrlPolicy{});
    ReachabilityMonitor monitor(http, "http://127.0.0.1:" + std::to_string(port) + "/", [] { return 0; });
    std::optional<bool> report;
    monitor.setOnStatus([&](bool up) { report = up; });
    monitor.start();
    ASSERT_TRUE(test::pumpUntil([&] { return report.has_value(); },
                                [&] {
                                    http.poll();
                                    monitor.poll();
                                }));
    EXPECT_FALSE(*report);
}

} // namespace
} // namespace mrv
