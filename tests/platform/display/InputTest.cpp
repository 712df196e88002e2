/*
 * Feeds touches, keys and a resize straight into a Stage and checks which listeners hear them and
 * in what order. The touch tests share a small scene of two buttons on a panel; their listeners
 * append a word per event to a string, so one comparison covers order, count and content alike. A
 * touch picks its target when it begins and stays with it until it ends, while hovering follows
 * the pointer. Keys go to listeners on the stage itself, sorted by priority.
 */
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <string>

namespace mrv {
namespace {

// The button covers x 0 to 40 and `other` x 100 to 140, both y 0 to 20, so the tests choose a
// target by x alone. The scene holds its own share of each object, which keeps one alive after it
// leaves its parent.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Quad> button = std::make_shared<Quad>(40, 20);
    std::shared_ptr<Quad> other = std::make_shared<Quad>(40, 20);
    Scene() {
        stage->addChild(panel);
        panel->addChild(button);
        other->setPosition(100, 0);
        panel->addChild(other);
    }
};

const char* phaseName(TouchPhase p) {
    switch (p) {
    case TouchPhase::Hover:
        return "hover";
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Ended:
        return "ended";
    }
    // Reached just for a value that is none of the enumerators.
    return "?";
}

TEST(Touch, TargetIsHeldFromBeganToEndedAndEventsBubble) {
    Scene s;
    std::string log;
    auto onButton = s.button->on<TouchEvent>(
        events::Touch, [&](TouchEvent& e) { log.append("button:").append(phaseName(e.phase())).append(" "); });
    auto onPanel = s.panel->on<TouchEvent>(events::Touch, [&](TouchEvent& e) {
        log.append("panel:").append(phaseName(e.phase())).append("@");
        // The panel's listener asks for the place in the button's coordinates. The button sits at
        // the origin, so 110 on the stage stays 110, and the cast drops decimals from the log.
        log.append(std::to_string(int(e.location(*s.button).x))).append(" ");
    });
    s.stage->touch(0, TouchPhase::Began, {10, 10});
    s.stage->touch(0, TouchPhase::Moved, {110, 10}); // over `other`, still the button's touch
    s.stage->touch(0, TouchPhase::Ended, {110, 10});
    EXPECT_EQ(log, "button:began panel:began@10 button:moved panel:moved@110 button:ended panel:ended@110 ");

    log.clear();
    // Stopping propagation keeps the event from the panel but not from the button's other
    // listener, so the button's entries still appear.
    auto stopper = s.button->on(events::Touch, [](Event& e) { e.stopPropagation(); });
    s.stage->touch(3, TouchPhase::Began, {5, 5});
    s.stage->touch(3, TouchPhase::Ended, {5, 5});
    EXPECT_EQ(log, "button:began button:ended ");
}

TEST(Touch, SeveralTouchIdsAndATargetRemovedMidTouch) {
    Scene s;
    std::string log;
    auto l1 = s.button->on<TouchEvent>(events::Touch, [&](TouchEvent& e) {
        log.append("b").append(std::to_string(e.touchId())).append(phaseName(e.phase())).append(" ");
    });
    auto l2 = s.other->on<TouchEvent>(events::Touch, [&](TouchEvent& e) {
        log.append("o").append(std::to_string(e.touchId())).append(phaseName(e.phase())).append(" ");
    });
    // Two touches overlap in time, each held by its own id: ending touch 1 must not disturb touch
    // 2.
    s.stage->touch(1, TouchPhase::Began, {10, 10});
    s.stage->touch(2, TouchPhase::Began, {110, 10});
    s.stage->touch(1, TouchPhase::Ended, {10, 10});
    s.stage->touch(2, TouchPhase::Moved, {111, 10});
    s.stage->touch(2, TouchPhase::Ended, {111, 10});
    EXPECT_EQ(log, "b1began o2began b1ended o2moved o2ended ");

    // The target destroyed mid-touch: the rest of that touch goes nowhere.
    log.clear();
    s.stage->touch(1, TouchPhase::Began, {110, 10});
    // The panel's share goes here and the scene's on the next line; both must go for the target to
    // be destroyed.
    s.other->removeFromParent();
    s.other.reset();
    s.stage->touch(1, TouchPhase::Moved, {50, 10});
    s.stage->touch(1, TouchPhase::Ended, {50, 10});
    EXPECT_EQ(log, "o1began ");
    // A touch that begins on nothing sends nothing.
    s.stage->touch(4, TouchPhase::Began, {600, 300});
    // This touch ends over the button, yet the button hears nothing, since the target was settled
    // when the touch began.
    s.stage->touch(4, TouchPhase::Ended, {10, 10});
    EXPECT_EQ(log, "o1began ");
}

TEST(Touch, HoverTellsTheTargetWhenThePointerLeaves) {
    Scene s;
    std::string log;
    auto l = s.button->on<TouchEvent>(events::Touch, [&](TouchEvent& e) {
        if (e.phase() == TouchPhase::Hover) log += e.over() ? "in " : "out ";
    });
    s.stage->touch(0, TouchPhase::Hover, {5, 5});
    s.stage->touch(0, TouchPhase::Hover, {6, 5});
    // Nothing lies at x 300. The button gets one last hover with `over()` false, and the next
    // hover out there sends it nothing more.
    s.stage->touch(0, TouchPhase::Hover, {300, 5});
    s.stage->touch(0, TouchPhase::Hover, {300, 6});
    EXPECT_EQ(log, "in in out ");
}

TEST(Keys, StageWideByPriorityWithStopAtOnce) {
    Stage stage(640, 360);
    std::string log;
    auto game = stage.onKeyDown([&](KeyboardEvent& e) { log += "game" + std::to_string(e.keyCode()) + " "; });
    // Registered after the game's listener but called before it, because of its priority of 700.
    // On Escape it stops the event at once, so the log has no game entry for that key.
    auto popup = stage.onKeyDown(
        [&](KeyboardEvent& e) {
            log += "popup ";
            if (e.keyCode() == keys::Escape) e.stopImmediatePropagation();
        },
        700);
    auto up = stage.onKeyUp([&](KeyboardEvent& e) { log += "up" + std::to_string(e.keyCode()) + " "; });
    stage.keyDown(keys::Left);
    stage.keyDown(keys::Escape);
    stage.keyUp(keys::R);
    EXPECT_EQ(log, "popup game37 popup up82 ");
}

TEST(Stage, ResizeIsAnnounced) {
    Stage stage(640, 360);
    // Zeros, so that the checks below fail if the listener is never called.
    double w = 0, h = 0;
    auto l = stage.on<ResizeEvent>(events::Resize, [&](ResizeEvent& e) {
        w = e.width();
        h = e.height();
    });
    stage.resize(800, 360, 1.2);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 360);
    EXPECT_EQ(stage.stageWidth(), 800);
    EXPECT_EQ(stage.contentScale(), 1.2);
}

} // namespace
} // namespace mrv
