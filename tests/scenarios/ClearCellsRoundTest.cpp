// A practice round on the warehouse drawn with offscreen GL at 960 x 540: frame after frame, the screen drawn with
// the level's large pictures cut around their clear cells is the screen drawn with them whole, to the bit.
#include "platform/display/Painter.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/GameRoad.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace mrv {
namespace {

// Runs a practice round with five bots and, every ten frames, takes two screenshots of the same
// moment, one with the painter cutting pictures into cells and one without, then compares them
// pixel by pixel. The draw call counts show that cutting really took place, so equal pictures
// cannot pass merely because nothing was cut.
class ClearCellsRound : public ::testing::Test, public test::GameRoad {
protected:
    ClearCellsRound()
        : GameRoad(driver_)
        , driver_(test::PlatformDriver::Options{.gl = true}) {
        returningPlayer();
    }
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(MRV_BINARY_DIR) / "assets" / "levels" / "warehouse"))
            GTEST_SKIP() << "the asset build is off";
        if (!driver_.hasGl()) GTEST_SKIP() << "no offscreen GL";
    }
    // The clock and the frame get the same step, in whole microseconds: at 60 frames a second both
    // advance by 16666.
    void frame() {
        const std::int64_t us = 1000000 / driver_.runtime().frameRate();
        driver_.time().advanceUs(us);
        driver_.runtime().frameFor(double(us) / 1e6, true);
    }
    test::GameDriver& driver() { return driver_; }

private:
    test::GameDriver driver_;
};

TEST_F(ClearCellsRound, ARoundsFramesAreTheSameDrawnAroundClearCellsAndWhole) {
    ASSERT_TRUE(startToMenu());
    app()->setSingleTeamBotCount(5);
    ASSERT_TRUE(enterPractice(1));
    waitFor([&] { return fighters() >= 6; }, 30);
    Painter& painter = driver().runtime().painter();
    int framesCut = 0;
    for (int i = 0; i < 12; ++i) {
        for (int k = 0; k < 10; ++k)
            frame();
        // No frame may run between the two screenshots, or movement would count as a difference.
        // The draw calls are read before the next screenshot replaces them.
        painter.setDrawsByCells(true);
        const PixelImage cut = driver().runtime().screenshot();
        const int cutCalls = painter.drawCalls();
        painter.setDrawsByCells(false);
        const PixelImage whole = driver().runtime().screenshot();
        framesCut += cutCalls > painter.drawCalls();
        ASSERT_EQ(cut.width, 960);
        ASSERT_EQ(cut.rgba.size(), whole.rgba.size());
        std::size_t differing = 0;
        // Four bytes make one pixel, so a pixel that differs in several channels counts once.
        for (std::size_t p = 0; p < whole.rgba.size(); p += 4)
            differing += !std::equal(&whole.rgba[p], &whole.rgba[p] + 4, &cut.rgba[p]);
        EXPECT_EQ(differing, 0u) << "frame " << i * 10;
    }
    EXPECT_GE(framesCut, 10) << "the level's far pictures are drawn in pieces";
    painter.setDrawsByCells(true);
}

} // namespace
} // namespace mrv
