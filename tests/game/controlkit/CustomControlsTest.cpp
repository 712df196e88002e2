/*
 * Tests two custom controls on the UI fixture: a sale badge that counts down, and a control that
 * scales and centres one display object. Time moves only through driver->advance(), so each
 * countdown step is exact.
 */
#include "game/controlkit/controls/DisplayObjectControl.hpp"
#include "game/controlkit/discount/DiscountGroup.hpp"
#include "platform/controls/Label.hpp"
#include "platform/display/Quad.hpp"
#include "support/UIFixture.hpp"

namespace mrv {
namespace {

using CustomControls = test::UIFixture;

TEST_F(CustomControls, DiscountCountsDownToZeroAndReportsOnce) {
    DiscountGroup badge;
    int passed = 0;
    Listener l = badge.on(DiscountGroup::TIME_PASSED, [&](Event&) { ++passed; });
    // Only whole seconds count: 1500 ms is shown and counted as 1.
    badge.setTimeLeftMilliSec(1500);
    badge.startTimer();
    EXPECT_EQ(badge.timeLabel().text(), "00:00:01");
    driver->advance(1.0);
    EXPECT_EQ(badge.timeLabel().text(), "00:00:00");
    driver->advance(3.0);
    EXPECT_EQ(passed, 1) << "the count stops at zero";

    badge.setTimeLeftMilliSec(999);
    badge.startTimer();
    // 999 ms comes to zero seconds, so there is no count to finish and no second report.
    driver->advance(2.0);
    EXPECT_EQ(passed, 1) << "under a second is no time at all";
}

TEST_F(CustomControls, DiscountTimeTextsAndHiding) {
    DiscountGroup badge;
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // A thirty-day sale is longer than 32 bits of milliseconds hold.
    for (Case c : {Case{90061000, "25:01:01"}, Case{360000000, "100:00:00"}, Case{2'592'000'000, "720:00:00"},
                   Case{-5000, "00:00:00"}}) {
        badge.setTimeLeftMilliSec(c.ms);
        EXPECT_EQ(badge.timeLabel().text(), c.text) << c.ms;
    }
    int passed = 0;
    Listener l = badge.on(DiscountGroup::TIME_PASSED, [&](Event&) { ++passed; });
    badge.setTimeLeftMilliSec(3000);
    badge.startTimer();
    badge.setVisible(false);
    // Longer than the three seconds set, so a count still running would have reached zero and
    // reported.
    driver->advance(5.0);
    EXPECT_EQ(badge.timeLeft(), 3) << "hiding stops the count";
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(badge.timeLabel().visible());

    badge.setCountText("2 left");
    // The badge was hidden above; having a count text is enough for updateStyles() to show it
    // again.
    badge.updateStyles();
    EXPECT_TRUE(badge.visible());
    EXPECT_EQ(badge.countLabel().styleName(), "DISCOUNT_TIME_LEFT") << "a count alone looks like the time line";
    badge.setTimeLeftMilliSec(60000);
    badge.updateStyles();
    // With a time present as well, the count goes back to a style of its own.
    EXPECT_EQ(badge.countLabel().styleName(), "DISCOUNT_UNIT_COUNT");
}

TEST_F(CustomControls, DisplayObjectControlScalesItsObject) {
    DisplayObjectControl control;
    auto first = std::make_shared<Quad>(100, 50, 0xFF0000);
    control.setDisplayObject(first);
    control.setKeepAspectRatio(true);
    control.setSize(300, 100);
    // The scale follows the height, 100 / 50 = 2, which makes the object 200 wide and leaves (300
    // - 200) / 2 = 50 on each side.
    EXPECT_DOUBLE_EQ(first->scaleX(), 2);
    EXPECT_DOUBLE_EQ(first->x(), 50);
    control.setSize(100, 100);
    // The scale stays at 2 although 200 no longer fits into 100, so x is (100 - 200) / 2 = -50.
    EXPECT_DOUBLE_EQ(first->x(), -50) << "centred, overflowing both sides";
    control.setKeepAspectRatio(false);
    control.setSize(300, 100);
    // Without the ratio each axis fills its own side: 300 / 100 = 3 across and 100 / 50 = 2 down.
    EXPECT_DOUBLE_EQ(first->scaleX(), 3);
    EXPECT_DOUBLE_EQ(first->scaleY(), 2);

    auto second = std::make_shared<Quad>(10, 10, 0x00FF00);
    control.setDisplayObject(second);
    EXPECT_EQ(first->parent(), nullptr) << "the first object is removed and disposed";
    EXPECT_EQ(control.numChildren(), 1);
}

} // namespace
} // namespace mrv
