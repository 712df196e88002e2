/*
 * Drives a whole Runtime through a PlatformDriver, which supplies the stage, the frame clock,
 * virtual time and a storage folder. A test injects input or posts work, runs frames, and then
 * looks at what the listeners and callbacks recorded, because injected events take effect in a
 * frame and not at the call. The current platform is a process-wide setting that a Runtime
 * reports, so tests that change it do so before they make the driver and put Desktop back at the
 * end.
 */
#include "platform/runtime/Runtime.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Tween.hpp"
#include "platform/runtime/Platform.hpp"
#include "platform/runtime/Storage.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "platform/runtime/WallTimers.hpp"
#include "support/AllocationCounter.hpp"
#include "support/PlatformDriver.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace mrv {
namespace {

TEST(Runtime, StageFitsTheWindowAndGrowsWithIt) {
    test::PlatformDriver d;
    EXPECT_EQ(d.stage().stageWidth(), 640);
    EXPECT_EQ(d.stage().stageHeight(), 360);
    EXPECT_EQ(d.stage().contentScale(), 1.5);
    d.runtime().injectResize(1280, 540);
    d.frames(1);
    // The smaller of 1280 / 640 = 2 and 540 / 360 = 1.5 is the scale. The height therefore stays
    // 360 and the spare width goes to the stage: 1280 / 1.5 = 853.333.
    EXPECT_EQ(d.stage().contentScale(), 1.5);
    EXPECT_NEAR(d.stage().stageWidth(), 853.333, 1e-3);
    EXPECT_EQ(d.stage().stageHeight(), 360);
    EXPECT_EQ(d.runtime().density(), 214);
    d.runtime().setClipboard("код 42");
    EXPECT_EQ(d.runtime().clipboard(), "код 42");
    EXPECT_FALSE(d.runtime().preferredLanguages().empty());
    EXPECT_EQ(d.runtime().platform(), PlatformKind::Desktop);
}

TEST(Runtime, ARunWithoutAWindowEndsOnATerminatingSignal) {
    // The tests' video driver opens no window; the run goes on without one and still hears the system's quit.
    Runtime runtime;
    ASSERT_TRUE(runtime.frame());
    // The signal is handled before raise returns. With no handler installed by the runtime, the
    // default action would end the test process here.
    std::raise(SIGTERM);
    EXPECT_FALSE(runtime.frame());
    // Once quitting, run() returns at once with exit code 0.
    EXPECT_EQ(runtime.run(), 0);
}

TEST(Runtime, InputArrivesAtTheNextFrameAndErrorsDoNotStopTheApp) {
    test::PlatformDriver d;
    std::vector<std::string> errors;
    d.runtime().setUncaughtErrorHandler([&](const std::string& message, const std::string& stack) {
        errors.push_back(message);
        EXPECT_FALSE(stack.empty());
    });
    std::vector<int> keys;
    auto l = d.stage().onKeyDown([&](KeyboardEvent& e) {
        keys.push_back(e.keyCode());
        // Thrown between two other keys, so the list below shows that Left is still delivered
        // after the failure.
        if (e.keyCode() == keys::X) throw std::runtime_error("boom");
    });
    d.runtime().injectKey(keys::Z, true);
    d.runtime().injectKey(keys::X, true);
    d.runtime().injectKey(keys::Left, true);
    EXPECT_TRUE(keys.empty()); // read just before the frame that uses it
    d.frames(1);
    EXPECT_EQ(keys, (std::vector<int>{keys::Z, keys::X, keys::Left}));
    EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));

    // A call that keeps failing holds up neither the clock nor the objects after it.
    int later = 0;
    auto bad = d.clock().delayCall(0, [] { throw std::logic_error("bad call"); });
    // Makes the call repeat: the size check below needs "boom" and at least four failures of this
    // call within 0.1 s.
    bad->setRepeatCount(0);
    // Added after the failing call, so it would never fire if an exception cut the clock's pass
    // short.
    auto good = d.clock().delayCall(0.05, [&] { ++later; });
    d.advance(0.1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(errors.back(), "bad call");
    EXPECT_GT(errors.size(), 4u);
}

TEST(Runtime, TapsTasksAndVirtualTime) {
    test::PlatformDriver d;
    auto button = std::make_shared<Quad>(40, 20);
    button->setName("play");
    button->setPosition(300, 170);
    d.stage().addChild(button);
    int taps = 0;
    auto l = button->on<TouchEvent>(events::Touch, [&](TouchEvent& e) {
        if (e.phase() == TouchPhase::Ended) ++taps;
    });
    EXPECT_TRUE(d.tap("play"));
    EXPECT_FALSE(d.tap("missing"));
    EXPECT_EQ(taps, 1);

    int ran = 0;
    // The thread has ended before the frame runs, so ran is changed only by the frame that empties
    // the queue.
    std::thread([&] { d.runtime().tasks().post([&] { ++ran; }); }).join();
    d.frames(1);
    EXPECT_EQ(ran, 1);

    // At 40 a frame is 25 ms, so one second is exactly 40 frames and the millisecond count comes
    // out even.
    d.runtime().setFrameRate(40);
    const auto before = d.time().sinceStartMs();
    d.advance(1.0);
    EXPECT_EQ(d.time().sinceStartMs() - before, 1000);
    EXPECT_EQ(d.clock().frameRate(), 40);
    EXPECT_TRUE(d.runtime().storage().write("probe", Json(1)));
    EXPECT_TRUE(std::filesystem::exists(d.storageFolder() / "storage" / "probe.json"));
}

TEST(Runtime, ASteadyFrameAllocatesNothing) {
    test::PlatformDriver d;
    auto layer = std::make_shared<Sprite>();
    for (int i = 0; i < 200; ++i)
        layer->addChild(std::make_shared<Quad>(4, 4, 0x3695FF));
    d.stage().addChild(layer);
    // The tween lasts 10 s and the delayed call waits 60 s, so both stay pending through the
    // measured frames instead of finishing there.
    Tween slide(layer, 10);
    slide.moveTo(100, 0);
    d.clock().add(slide);
    auto waiting = d.clock().delayCall(60, [] {});
    auto timer = d.runtime().timers().every(100, [] {});
    auto perFrame = d.clock().onFrame([](double) {});
    // Warm-up frames: what is set up on first use is allocated before the counter starts.
    d.frames(2);
    test::AllocationCounter counter;
    for (int i = 0; i < 30; ++i) {
        d.frames(1);
        d.runtime().painter().renderStage(d.stage());
    }
    EXPECT_EQ(counter.count(), 0);
    // Shows that the tween was really running while nothing was allocated.
    EXPECT_GT(layer->x(), 0);
}

TEST(Runtime, AndroidModeMakesTheMouseATouch) {
    // Has to come before the driver, whose runtime is expected to start in this mode.
    setCurrentPlatform(PlatformKind::Android);
    test::PlatformDriver d;
    EXPECT_EQ(d.runtime().platform(), PlatformKind::Android);
    EXPECT_TRUE(d.runtime().mouseIsTouch());
    auto q = std::make_shared<Quad>(100, 100);
    d.stage().addChild(q);
    int hovers = 0;
    auto l = q->on<TouchEvent>(events::Touch, [&](TouchEvent& e) {
        if (e.phase() == TouchPhase::Hover) ++hovers;
    });
    d.pointer(TouchPhase::Hover, 10, 10);
    EXPECT_EQ(hovers, 0);
    // Later tests in this process rely on Desktop. EXPECT checks carry on after a failure and so
    // reach this line; a failing ASSERT would return without it.
    setCurrentPlatform(PlatformKind::Desktop);
}

TEST(Runtime, APhonesBackKeyLeavesTheAppUnlessAListenerPreventsIt) {
    struct Case {
        PlatformKind platform;
        bool prevent;
        bool leaves;
    };
    for (const Case& c : {Case{PlatformKind::Android, false, true}, Case{PlatformKind::Android, true, false},
                          Case{PlatformKind::Desktop, false, false}}) {
        setCurrentPlatform(c.platform);
        test::PlatformDriver d;
        int heard = 0;
        // This listener sits on the runtime and the next one on the stage. Preventing the default
        // here stops the app from leaving but must not keep the key from the stage.
        Listener app = d.runtime().events().on(events::KeyDown, [&](Event& e) {
            if (c.prevent) e.preventDefault();
        });
        auto onStage = d.stage().onKeyDown([&](KeyboardEvent& e) { heard += e.keyCode() == keys::Back; });
        d.runtime().injectKey(keys::Back, true);
        d.frames(1);
        EXPECT_EQ(heard, 1) << "the stage's views hear it either way";
        EXPECT_EQ(d.runtime().isQuitting(), c.leaves) << int(c.platform) << " prevented " << c.prevent;
        setCurrentPlatform(PlatformKind::Desktop);
    }
}

TEST(Runtime, OnlyWebAndStoreAddressesOpen) {
    for (const char* ok :
         {"https://example.org/a?b=c", "http://example.org", "HTTPS://x.y/z", "market://details?id=example.mrvgame"})
        EXPECT_TRUE(Runtime::isOpenableUrl(ok)) << ok;
    // Even an accepted scheme is refused when nothing follows it or when a space or line break
    // appears in the address.
    for (const char* bad :
         {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://x", "https://a b", "https://x\n--flag",
          "-https://x", "", "mailto:x@y", "market://", "market://details?id=a b"})
        EXPECT_FALSE(Runtime::isOpenableUrl(bad)) << bad;
    // Paths compare by their text, so a different spelling of the same folder would fail.
    EXPECT_EQ(Runtime::appFolder(), std::filesystem::path(MRV_BINARY_DIR));
}

} // namespace
} // namespace mrv
