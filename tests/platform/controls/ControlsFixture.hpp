/*
 * Gives each control test a fresh 640 by 360 stage at 1.5 pixels per point and a clock that
 * frames() steps by hand. Touches go straight to the stage, while layout waits in the shared
 * validation queue, so a test reads sizes after frames() or validate().
 */
#pragma once
// A stage, a UI clock and helpers to tap and drag, for the controls' tests.

#include "platform/controls/Control.hpp"
#include "platform/controls/Theme.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/TextEngine.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace mrv {

class ControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto& fonts = TextEngine::shared().fonts();
        if (!fonts.isRegistered("Futura PT Medium")) registerGameFaces(fonts);
    }
    void SetUp() override {
        stage = std::make_shared<Stage>(640, 360);
        stage->resize(640, 360, 1.5);
        setUiClock(&clock);
    }
    void TearDown() override {
        // The UI clock is a pointer to this fixture's member, so it is cleared before the member
        // is destroyed.
        setUiClock(nullptr);
        Theme::setCurrent(nullptr);
        stage->removeChildren(true);
        ValidationQueue::shared().validateAll();
    }
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> c) {
        stage->addChild(c);
        return c;
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            ValidationQueue::shared().validateAll();
            clock.advanceTime(dt);
        }
        // Lays out what the last tick changed; frames(0) does this alone.
        ValidationQueue::shared().validateAll();
    }
    void tap(Point p) {
        stage->touch(0, TouchPhase::Began, p);
        stage->touch(0, TouchPhase::Ended, p);
    }
    /// A drag in steps, one frame each.
    void drag(Point from, Point to, int steps = 6) {
        stage->touch(0, TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            double t = static_cast<double>(i) / steps;
            // With 6 steps t runs from 1/6 to 1, so the last move already reaches the end point
            // and the release adds no distance.
            stage->touch(0, TouchPhase::Moved, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        stage->touch(0, TouchPhase::Ended, to);
    }
    TextFormat font(double size = 12, std::uint32_t color = 0xFFFFFF) {
        TextFormat f;
        f.font = "Futura PT Medium";
        f.size = size;
        f.color = color;
        return f;
    }

    FrameClock clock;
    std::shared_ptr<Stage> stage;
};

} // namespace mrv
