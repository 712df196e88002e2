/*
 * Moves a Camera over a 2000 by 1000 quad and reads the result from the world container, whose
 * position goes negative as the view moves right or down. A focus point takes effect through
 * update(), at once or, with a transition time, over the ticks of the frame clock that the fixture
 * installs.
 */
#include "game/views/world/camera/Camera.hpp"

#include "platform/controls/Control.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

struct CameraTest : ::testing::Test {
    void SetUp() override {
        setUiClock(&clock);
        world->addChild(std::make_shared<Quad>(2000, 1000));
        parent->addChild(world);
    }
    // The clock is a member of the fixture, so the pointer to it must not outlive the test.
    void TearDown() override { setUiClock(nullptr); }

    FrameClock clock;
    std::shared_ptr<DisplayObjectContainer> parent = std::make_shared<DisplayObjectContainer>();
    std::shared_ptr<DisplayObjectContainer> world = std::make_shared<DisplayObjectContainer>();
    Random random{3};
};

TEST_F(CameraTest, CentresTheFocusAndNeverShowsBeyondTheContent) {
    Camera camera(world, 0, nullptr, true, &random);
    camera.update();
    EXPECT_EQ(world->x(), 0) << "no focus yet";
    camera.updateViewport(0, 0, 800, 450);
    struct Row {
        double fx, fy, x, y;
    };
    // Centring gives 800 / 2 - 1000 = -600 and 450 / 2 - 500 = -275; the far edge stops at 800 -
    // 2000 = -1200 and 450 - 1000 = -550.
    const Row rows[] = {
        {1000, 500, -600, -275},  // centred
        {100, 100, 0, 0},         // near the start: clamped to the origin
        {1950, 990, -1200, -550}, // near the end: the content's far edge meets the viewport's
    };
    for (const Row& r : rows) {
        camera.setFocusPoint(r.fx, r.fy).update();
        EXPECT_DOUBLE_EQ(world->x(), r.x);
        EXPECT_DOUBLE_EQ(world->y(), r.y);
    }
    // Scaled content is measured in the parent's units; narrower content than the viewport stays at 0.
    world->setScale(0.3);
    // The content is now 600 by 300.
    camera.updateViewport(0, 0, 800, 450);
    camera.setFocusPoint(1000, 500).update();
    EXPECT_EQ(world->x(), 0);
    EXPECT_EQ(world->y(), 0);
}

TEST_F(CameraTest, EasesTowardTheTargetAndShakesWithinTheBounds) {
    Camera camera(world, 0.3, nullptr, true, &random);
    camera.updateViewport(0, 0, 800, 450);
    camera.setFocusPoint(1000, 500).update();
    EXPECT_EQ(world->x(), 0) << "an eased move starts from where the container stands";
    clock.advanceTime(0.15);
    // Half of the 0.3 transition has passed, so the world is half way to -600.
    EXPECT_NEAR(world->x(), -300, 1e-6);
    clock.advanceTime(0.2);
    EXPECT_NEAR(world->x(), -600, 1e-6);

    camera.shake(20, 0.4, 0.05);
    camera.update();
    const double shakenX = world->x();
    EXPECT_LE(std::abs(shakenX + 600), 20);
    camera.setFocusPoint(1000, 500).update();
    EXPECT_EQ(world->x(), shakenX) << "held for one step";
    clock.advanceTime(0.06);
    camera.update();
    EXPECT_TRUE(camera.isShaking());
    // 0.06 + 0.4 is past the shake's length of 0.4.
    clock.advanceTime(0.4);
    EXPECT_FALSE(camera.isShaking());

    // Shaking at the content's edge stays inside it.
    camera.setFocusPoint(0, 0);
    camera.shake(20, 1, 0);
    for (int i = 0; i < 20; ++i) {
        camera.update();
        EXPECT_LE(world->x(), 0);
        EXPECT_LE(world->y(), 0);
    }
    camera.dispose();
    EXPECT_TRUE(camera.isDisposed());
}

} // namespace
} // namespace mrv
