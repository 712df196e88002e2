/*
 * Plays the tracer, explosion and muzzle flash clips from the built asset bundle and checks where
 * they are and whether they show at given moments. The fixture installs its own FrameClock as the
 * UI clock, and the tests step the effects through run, so their timing does not depend on real
 * time. Each test takes new clips from the bundle, puts them on the stage, starts them and
 * disposes of them at its end.
 */
#include "game/views/world/effects/ClipEffects.hpp"
#include "core/factory/AppFactory.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "platform/controls/Control.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"
#include "support/BundleLoading.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

struct ClipEffectsTest : ::testing::Test {
    void SetUp() override {
        const auto file = std::filesystem::path(MRV_BINARY_DIR) / "assets/interObjects/hd/fla.zip";
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "assets not built";
        // Installed before the bundle loads, because the load is stepped on this clock too, 0.01 s
        // per callback.
        setUiClock(&clock);
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        bundle = factory.get<IClipBundle>();
        const int loaded = test::loadBundleStepping(*bundle, bytes, [&] { clock.advanceTime(0.01); });
        ASSERT_EQ(loaded, 1);
    }
    // The clock is a member of the fixture, so the global pointer to it is cleared before the
    // fixture is destroyed.
    void TearDown() override { setUiClock(nullptr); }
    /// Runs the clock in frames of 1/40 s for about `seconds`.
    void run(double seconds) {
        // The tolerance keeps a rounding error in t from adding a frame: run(0.1) is 4 frames,
        // with t at 0, 0.025, 0.05 and 0.075.
        for (double t = 0; t < seconds - 1e-9; t += 0.025)
            clock.advanceTime(0.025);
    }

    FrameClock clock;
    AppFactory factory;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::shared_ptr<TimelineClipBundle> bundle;
    Random random{5};
};

TEST_F(ClipEffectsTest, TracerFliesAtAboutTwoThousandPixelsASecondThenFlashesAndHides) {
    BulletUI tracer(bundle->getNewClip("bullet_skin"), &random);
    stage->addChild(tracer.skinMovie().canvasPtr());
    tracer.setInitX(100).setInitY(100).setHitX(500).setHitY(100).setAngle(0).setCritical(false).animate();
    // 400 pixels at 2000 a second take 0.2 s; the bounds allow about 5 % either way, 0.190 to
    // 0.211 s.
    EXPECT_GE(tracer.flyTime(), 400 / 2100.0);
    EXPECT_LT(tracer.flyTime(), 400 / 1900.0);
    DisplayObject& skin = tracer.skinMovie().canvas();
    EXPECT_TRUE(skin.visible());
    run(0.1);
    // Half of the flight is over, so the tracer should be near x = 300.
    EXPECT_GT(skin.x(), 250);
    EXPECT_LT(skin.x(), 500);
    run(0.2);
    EXPECT_DOUBLE_EQ(skin.x(), 500) << "the impact shows at the hit point";
    run(0.1);
    EXPECT_FALSE(skin.visible()) << "hidden after the closing and the impact";

    // A zero-length shot still closes and flashes; a new flight starts cleanly from any state.
    tracer.setInitX(50).setHitX(50).animate();
    EXPECT_EQ(tracer.flyTime(), 0);
    EXPECT_TRUE(skin.visible());
    run(0.15);
    EXPECT_FALSE(skin.visible());
    tracer.setHitX(450).animate();
    run(0.1);
    EXPECT_TRUE(skin.visible());
    tracer.dispose();
}

TEST_F(ClipEffectsTest, ClipEffectsPlayOnceAndMuzzleFlashesLastATwentiethOfASecond) {
    ExplosionClipEffectUI explosion(bundle->getNewClip("explosion"));
    explosion.init();
    stage->addChild(explosion.canvas().shared_from_this());
    ASSERT_NE(explosion.normal(), nullptr);
    ASSERT_NE(explosion.snow(), nullptr);
    EXPECT_FALSE(explosion.canvas().visible());
    explosion.setPosition(200, 150);
    explosion.play("snow");
    EXPECT_TRUE(explosion.snow()->canvas().visible());
    EXPECT_FALSE(explosion.normal()->canvas().visible());
    run(5);
    EXPECT_FALSE(explosion.snow()->canvas().visible()) << "a variant hides at its last frame";
    // With "fire" the effect itself is visible, but neither of the two variants is.
    explosion.play("fire");
    EXPECT_TRUE(explosion.canvas().visible());
    EXPECT_FALSE(explosion.normal()->canvas().visible());
    EXPECT_FALSE(explosion.snow()->canvas().visible());

    MuzzleClipEffect flash(bundle->getNewClip("muzzle_flash"), &random);
    flash.init();
    stage->addChild(flash.canvas().shared_from_this());
    EXPECT_FALSE(flash.canvas().visible());
    flash.show();
    EXPECT_TRUE(flash.canvas().visible());
    run(0.025);
    // The check 0.05 s after the first show passes only because the time counts from this one;
    // 0.075 s after this one the flash is gone.
    flash.show(); // a new shot restarts the time
    run(0.025);
    EXPECT_TRUE(flash.canvas().visible());
    run(0.05);
    EXPECT_FALSE(flash.canvas().visible());
    explosion.dispose();
    flash.dispose();
}

} // namespace
} // namespace mrv
