/*
 * Plays a short clip through the video module and checks which frames are shown, when the end is
 * reported and how opening fails. Time moves only by the seconds handed to advance, so the tests
 * never wait for a real clock. Each frame's colour carries its index, which lets the frame
 * callback tell which one it was given. A clip has to be opened before advance can deliver frames.
 */
#include "platform/video/VideoPlayer.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mrv {
namespace {

namespace fs = std::filesystem;
const fs::path kClip = fs::path(MRV_SOURCE_DIR) / "tests/platform/video/fixtures/colours.mp4";
const fs::path kModule = fs::path(MRV_BINARY_DIR) / "libmrv_video.so";

// The clip has ten frames at 10 per second; frame i is solid RGB (25 i, 200 - 20 i, 60).
int frameIndexOf(const VideoFrame& f) {
    // Adding half a step rounds to the nearest multiple of 25, which absorbs small colour errors
    // from compression: a red of 47 gives 59 / 25 = 2.
    int red = f.rgba[0];
    return (red + 12) / 25;
}

TEST(VideoPlayer, PlaysFramesOnTheClockAndEnds) {
    VideoPlayer player(kModule);
    std::string why;
    ASSERT_TRUE(player.open(kClip, &why)) << why;
    EXPECT_EQ(player.width(), 64);
    EXPECT_EQ(player.height(), 48);
    // The tolerance is just over one frame's 0.1 s.
    EXPECT_NEAR(player.duration(), 1.0, 0.11);
    std::vector<int> shown;
    std::optional<bool> endedBySkip;
    player.onFrame([&](const VideoFrame& f) {
        // A failed ASSERT leaves just this callback, but that is enough to keep the pixel reads
        // below from running on a buffer of the wrong size.
        ASSERT_EQ(f.rgba.size(), 64u * 48u * 4u);
        EXPECT_NEAR(f.rgba[1], 200 - 20 * frameIndexOf(f), 6) << "green of the same frame";
        EXPECT_EQ(f.rgba[3], 255);
        shown.push_back(frameIndexOf(f));
    });
    player.onEnd([&](bool skipped) { endedBySkip = skipped; });
    player.advance(0.0);
    EXPECT_EQ(shown, (std::vector<int>{0}));
    player.advance(0.05);
    EXPECT_EQ(shown.size(), 1u) << "no new frame before its time";
    player.advance(0.05);
    EXPECT_EQ(shown.back(), 1);
    // The clock goes from 0.1 to 0.55, and frame 5 has been due since 0.5.
    player.advance(0.45); // a long frame: frames 2 to 4 are decoded but only 5 is shown
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 5}));
    // The bound makes a player that never reports its end fail the check below instead of looping
    // forever.
    for (int i = 0; i < 10 && !endedBySkip; ++i)
        player.advance(0.1);
    ASSERT_TRUE(endedBySkip.has_value());
    EXPECT_FALSE(*endedBySkip);
    EXPECT_EQ(shown.back(), 9);
    EXPECT_TRUE(player.ended());
}

TEST(VideoPlayer, SkipEndsAtOnce) {
    VideoPlayer player(kModule);
    ASSERT_TRUE(player.open(kClip));
    int frames = 0;
    int ends = 0;
    player.onFrame([&](const VideoFrame&) { ++frames; });
    player.onEnd([&](bool skipped) {
        EXPECT_TRUE(skipped);
        ++ends;
    });
    player.advance(0.2);
    player.skip();
    player.skip();
    player.advance(0.5);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(ends, 1);

    // Skipped from inside the frame callback, at the last frame: still one end.
    ASSERT_TRUE(player.open(kClip));
    // This replaces the frame callback, while the end callback from before stays in place and goes
    // on counting, so one more end makes 2.
    player.onFrame([&](const VideoFrame& f) {
        if (frameIndexOf(f) == 9) player.skip();
    });
    player.advance(1.5); // past the end: frame 9 is shown and skipped in one step
    EXPECT_TRUE(player.ended());
    EXPECT_EQ(ends, 2);
}

TEST(VideoPlayer, MissingModuleFileOrBadDataFailsAtOnce) {
    // The process id keeps test runs at the same time from sharing the file.
    fs::path junk = fs::temp_directory_path() / ("mrv-junk-" + std::to_string(::getpid()) + ".mp4");
    std::ofstream(junk) << "this is not a video";
    struct Case {
        const char* name;
        fs::path module;
        fs::path file;
    };
    const Case cases[] = {
        {"no module", "/nonexistent/libmrv_video.so", kClip},
        {"no file", kModule, "/nonexistent/intro.mp4"},
        {"not a video", kModule, junk},
    };
    for (const Case& c : cases) {
        VideoPlayer player(c.module);
        std::string why;
        EXPECT_FALSE(player.open(c.file, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_FALSE(player.isOpen()) << c.name;
        player.advance(1.0); // harmless
    }
    fs::remove(junk);
}

} // namespace
} // namespace mrv
