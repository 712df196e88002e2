/*
 * Loads a built asset bundle and checks the clips it makes: playback, frame stepping, stage
 * membership and child names. The fixture installs its own FrameClock as the UI clock, and loading
 * and playback advance when that clock is moved by hand. The bundle must finish loading in SetUp
 * before a test can ask it for clips.
 */
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "core/factory/AppFactory.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/timeline/TimelineMovie.hpp"
#include "support/BundleLoading.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    // Stream buffer iterators copy raw bytes without skipping whitespace. A file that cannot be
    // opened gives an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct BundleFixture : testing::Test {
    FrameClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::shared_ptr<TimelineClipBundle> bundle;

    void SetUp() override {
        const auto file = std::filesystem::path(MRV_BINARY_DIR) / "assets/interObjects/hd/fla.zip";
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "assets not built";
        setUiClock(&clock);
        AppFactory factory;
        bundle = factory.get<IClipBundle>();
        // The callback moves the clock by 0.01 s per step, so loading can progress without a
        // running frame loop.
        const int loaded = test::loadBundleStepping(*bundle, readFile(file), [&] { clock.advanceTime(0.01); });
        ASSERT_EQ(loaded, 1);
    }
    // The UI clock points at a member of this fixture and has to be cleared before that member is
    // destroyed. This also runs after a skipped SetUp.
    void TearDown() override { setUiClock(nullptr); }
};

TEST_F(BundleFixture, FighterClipHasItsAnimationsAndPlaysToCompletion) {
    auto fighter = bundle->getNewClip("char");
    ASSERT_TRUE(fighter->getClipByName("bodyAsset"));
    TimelineClip* stay = fighter->getClipByName("stay");
    ASSERT_TRUE(stay);
    EXPECT_FALSE(stay->playing()) << "every movie of a clip tree starts stopped";
    // The clip has to be on the stage to play.
    stage->addChild(fighter->canvasPtr());
    int completes = 0;
    stay->addMessageListener(BundleClipMessage::PLAYBACK_COMPLETE, [&](IMessage&) { ++completes; });
    stay->play(false);
    // At most 400 steps of 1/40 s, or 10 s of clip time, so a clip that never completes fails the
    // test instead of hanging it.
    for (int i = 0; i < 400 && completes == 0; ++i)
        clock.advanceTime(1.0 / 40);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(stay->playing());
    EXPECT_EQ(stay->currentFrame(), stay->numFrames() - 1);
    stay->nextFrame();
    EXPECT_EQ(stay->currentFrame(), 0) << "the last frame wraps to the first";
    stay->prevFrame();
    EXPECT_EQ(stay->currentFrame(), stay->numFrames() - 1);

    stay->play(true);
    fighter->canvas().removeFromParent();
    const int frame = stay->currentFrame();
    clock.advanceTime(0.5);
    EXPECT_EQ(stay->currentFrame(), frame) << "a clip off the stage stands still";
    EXPECT_THROW(bundle->getNewClip("no_such_symbol"), std::exception);
}

TEST_F(BundleFixture, AddChildFilesByNameAndRefusesDuplicates) {
    auto holder = bundle->getNewClip("char");
    auto a = bundle->getNewClip("explosion");
    a->canvas().setName("boom");
    holder->addChild(a);
    EXPECT_EQ(holder->getClipByName("boom"), a.get());
    auto b = bundle->getNewClip("explosion");
    b->canvas().setName("boom");
    EXPECT_THROW(holder->addChild(b), std::invalid_argument);
    holder->dispose();
    EXPECT_TRUE(holder->isDisposed());
}

} // namespace
} // namespace mrv
