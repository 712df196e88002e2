/*
 * Checks that advancing the frame clock is enough to drive the platform services: an HTTP answer
 * and an ad failure both reach their callbacks though nothing here polls a service. The services
 * live in an inner scope, so the clock can be advanced once more after they are destroyed.
 */
#include "platform/runtime/PlatformServices.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "support/LoopbackHttpServer.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace mrv {
namespace {

TEST(PlatformServices, TheFrameClockPollsEveryService) {
    test::LoopbackHttpServer server([](const test::HttpTestRequest&) { return test::HttpTestResponse{200, {}, "hi"}; });
    FrameClock clock;
    TaskQueue tasks;
    std::string answer;
    bool adFailed = false;
    {
        PlatformServices services(clock, tasks, {});
        EXPECT_TRUE(services.audio().available());
        EXPECT_EQ(services.http().policy().appFolder, Runtime::appFolder());
        HttpHandle request = services.http().get(server.url("/"), [&](HttpResponse& r) { answer = r.text(); });
        services.phone().ads->setReports({.onFailed = [&](AdKind, int) { adFailed = true; }});
        services.phone().ads->loadInterstitial();
        // Up to 2000 frames with a 1 ms sleep give the answer at least two seconds. The ad failure
        // has no wait of its own and must have come by then.
        for (int i = 0; i < 2000 && answer.empty(); ++i) {
            clock.advanceTime(1.0 / 60);
            tasks.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(answer, "hi");
        EXPECT_TRUE(adFailed);
    }
    clock.advanceTime(1.0 / 60); // the services are gone: their frame listener with them
}

} // namespace
} // namespace mrv
