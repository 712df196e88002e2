/*
 * Dresses and plays clips from the built asset bundle through CharSkinUI, checking which label
 * each body part ends on and how playback and canvas scale react to play, stop, setSize and
 * resize. The fixture loads the bundle anew for each test and steps its own clock by hand, so no
 * real time passes. Without the built archive the tests are skipped.
 */
#include "game/views/ui/charSkin/CharSkinUI.hpp"
#include "core/factory/AppFactory.hpp"
#include "devkit/assets/bundles/TimelineClip.hpp"
#include "devkit/assets/bundles/TimelineClipBundle.hpp"
#include "game/enums/Skin.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/display/Stage.hpp"
#include "support/BundleLoading.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

// Binary mode keeps the archive's bytes unchanged where text mode would translate line ends. A
// file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct CharSkinUITest : testing::Test {
    FrameClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 360);
    std::shared_ptr<TimelineClipBundle> bundle;
    Skin capRed{"cap_red", 2, nullptr, false, false};
    Skin casualBlue{"casual_blue", 2003, nullptr, false, false};
    Skin unknown{"no_such_skin", 9999, nullptr, false, false};

    void SetUp() override {
        const auto file = std::filesystem::path(MRV_BINARY_DIR) / "assets/interObjects/hd/fla.zip";
        // The skip returns before the clock is installed. The test body does not run then, but
        // TearDown still does and just clears the clock again.
        if (!std::filesystem::exists(file)) GTEST_SKIP() << "assets not built";
        setUiClock(&clock);
        AppFactory factory;
        bundle = factory.get<IClipBundle>();
        const int loaded = test::loadBundleStepping(*bundle, readFile(file), [&] { clock.advanceTime(0.01); });
        ASSERT_EQ(loaded, 1);
    }
    // The UI clock is a bare pointer to a fixture member, so it has to be cleared before the
    // fixture and its clock are destroyed.
    void TearDown() override { setUiClock(nullptr); }

    // A part that has no label yet reads as "", which is how the first test sees that a setter
    // left a part alone.
    static std::string label(TimelineClip& part) { return part.currentLabel().value_or(""); }
};

TEST_F(CharSkinUITest, DressesThePartsOfItsAnimAndFallsBackToDefault) {
    auto preview = std::make_shared<CharSkinUI>(bundle->getNewClip("profile_char_flipped"));
    TimelineClip& movie = preview->movie();
    ASSERT_NE(&movie, &preview->clip()) << "the preview clips play their child 'anim'";
    EXPECT_FALSE(preview->touchable());

    preview->setTorsoSkin(casualBlue).setHatSkin(capRed);
    for (const char* part : {"neck", "arm 1 part1", "arm 2 part3", "torso 1", "torso 2"})
        EXPECT_EQ(label(*movie.getClipByName(part)), "casual_blue") << part;
    EXPECT_EQ(label(*movie.getClipByName("head")->getClipByName("hat")), "cap_red");
    EXPECT_EQ(label(*movie.getClipByName("torso 3")), "") << "the legs' setter owns the lower torso";

    // A skin the parts lack puts them on "default"; a second call changes nothing.
    preview->setLegsSkin(unknown).setBootsSkin(unknown).setBootsSkin(unknown);
    for (const char* part : {"torso 3", "leg 1 p 1", "leg 2 p 2", "leg 1 p 3", "leg 2 p 3"})
        EXPECT_EQ(label(*movie.getClipByName(part)), "default") << part;
    // The torso already wears this skin, so this repeats an earlier call. It also looks at arm 1
    // part2, which the first loop leaves out.
    preview->setTorsoSkin(casualBlue);
    EXPECT_EQ(label(*movie.getClipByName("arm 1 part2")), "casual_blue");
}

TEST_F(CharSkinUITest, PlaysOnFromWhereItStoppedAndScalesOnlyWhileResizing) {
    auto preview = std::make_shared<CharSkinUI>(bundle->getNewClip("profile_char"));
    stage->addChild(preview);
    TimelineClip& movie = preview->movie();
    ASSERT_GT(movie.numFrames(), 2);
    preview->play();
    clock.advanceTime(0.1);
    clock.advanceTime(0.1);
    preview->stop();
    const int stoppedAt = movie.currentFrame();
    EXPECT_GT(stoppedAt, 0);
    EXPECT_FALSE(movie.playing());
    preview->play();
    EXPECT_EQ(movie.currentFrame(), stoppedAt) << "play continues from the stop";
    EXPECT_TRUE(movie.playing());

    DisplayObject& canvas = *preview->clip().canvasPtr();
    preview->setSize(200, 300);
    // Kept for the last check: the same 200 x 300 size must give the same scale again once
    // resizing is back on.
    const double scaled = canvas.scaleX();
    EXPECT_NE(scaled, 1);
    preview->resize(false);
    // Values set by hand, which setSize would overwrite if it still touched the canvas while
    // resizing is off.
    canvas.setScale(0.5);
    canvas.setPosition(7, 9);
    preview->setSize(400, 600);
    EXPECT_EQ(canvas.scaleX(), 0.5) << "with size updates off the screen's own scale stays";
    EXPECT_EQ(canvas.x(), 7);
    preview->resize(true);
    preview->setSize(200, 300);
    EXPECT_DOUBLE_EQ(canvas.scaleX(), scaled);
}

} // namespace
} // namespace mrv
