/*
 * Drives the interface overlays on their own through a simulated stage and clock: the busy
 * overlay, the server-restart bar, the fade layer, the video player and the label that shows value
 * changes. A test builds one component, acts on it, moves time on with the driver and then reads
 * the display objects. Messages sent by a component are collected by name into one list in the
 * fixture, so a test can check their order and their number together. Waits are chosen just short
 * of or just past a delay, which makes the order and the size of the time steps part of what is
 * checked.
 */
#include "game/controlkit/controls/ValueLabel.hpp"
#include "game/views/ui/disabler/DisablerUI.hpp"
#include "game/views/ui/fade/FadeUI.hpp"
#include "game/views/ui/screen/LobbyScreenFrame.hpp"
#include "game/views/ui/system/SystemUI.hpp"
#include "game/views/ui/video/VideoUI.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ImageLoader.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/display/Painter.hpp"
#include "platform/display/Quad.hpp"
#include "platform/text/TextField.hpp"
#include "platform/video/VideoPlayer.hpp"
#include "support/BundleLoading.hpp"
#include "support/UIFixture.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace mrv {
namespace {

// Base fixture of these tests. It keeps message names only, so a test that needs a message's
// contents has to add a listener of its own.
class Overlays : public test::UIFixture {
protected:
    /// Counts the messages of the given types a component sends, in order.
    template <typename C>
    void record(C& component, std::initializer_list<const MessageType*> types) {
        // The pointer is captured by value, but the type it points to is read when the message
        // comes, so the types passed in must outlive the component's listeners. The static
        // constants used here do.
        for (const MessageType* t : types)
            component.addMessageListener(*t, [this, t](IMessage&) { messages.push_back(std::string(t->name())); });
    }
    // Shared by all components recorded in a test. It is cleared by hand where a test starts a new
    // sequence of expectations.
    std::vector<std::string> messages;
};

// Follows the veil through a short wait, a long wait and a silent lock. Blocking of input starts
// with show itself, while the tint comes later, so the two are checked separately.
TEST_F(Overlays, BusyOverlayDimsOnlyAfterItsDelays) {
    auto layer = std::make_shared<Sprite>();
    driver->stage().addChild(layer);
    auto disabler = std::make_shared<DisablerUI>(layer);
    factory.injectDependencies(*disabler);
    disabler->init();
    ASSERT_NE(disabler->overlay(), nullptr);
    EXPECT_FALSE(disabler->overlay()->visible()) << "begins hidden";

    disabler->setOverlayVisible(true);
    disabler->show();
    EXPECT_TRUE(disabler->overlay()->visible()) << "input is blocked at once";
    EXPECT_EQ(driver->stage().hitTestStage({320, 180}), disabler->overlay());
    // The hide comes at 0.45 s, just before the tint would begin at 0.5 s. The further second runs
    // well past that moment, so a delayed tint that hide failed to cancel would show up in the
    // alpha.
    driver->advance(0.45);
    disabler->hide();
    driver->advance(1.0);
    EXPECT_LT(disabler->overlay()->alpha(), 0.01) << "hidden before 0.5 s: never tinted";

    disabler->show();
    // The tint is complete 0.7 s after show, so 0.75 s is just past its end and the alpha must
    // already stand at its final 0.5.
    driver->advance(0.75);
    EXPECT_NEAR(disabler->overlay()->alpha(), 0.5, 0.01) << "at 0.5 after 0.7 s";

    // Pop-ups opened later lie above the veil and take touches.
    auto popup = std::make_shared<Quad>(60, 40, 0xFFFFFF);
    // The quad is only 60 by 40, so it has to be placed away from the origin to cover the tested
    // point (320, 180).
    PopUpManager::shared().addPopUp(popup, false, true);
    driver->frames(1);
    EXPECT_EQ(driver->stage().hitTestStage({320, 180}), popup.get());
    // The pop-up goes first, because the hit test after hide expects nothing at all at that point.
    PopUpManager::shared().removePopUp(popup.get());

    disabler->hide();
    EXPECT_FALSE(disabler->overlay()->visible());
    EXPECT_EQ(driver->stage().hitTestStage({320, 180}), nullptr) << "touches pass again";

    // A silent lock blocks without tinting.
    disabler->setOverlayVisible(false);
    disabler->show();
    // Two seconds are far beyond the 0.7 s of a tinted lock, so a low alpha here means that no
    // tint is coming, not that it is still pending.
    driver->advance(2);
    EXPECT_TRUE(disabler->overlay()->visible());
    EXPECT_LT(disabler->overlay()->alpha(), 0.01);
    // This test maps no bundle under "uiBundle", so the overlay has to work without its animation
    // and say so in the log.
    EXPECT_TRUE(logged("no \"loading\" symbol")) << "the missing animation is reported";
    disabler->dispose();
}

TEST_F(Overlays, BusyOverlayShowsItsLoopingAnimationLast) {
    std::ifstream in(MRV_BINARY_DIR "/assets/ui/hd/fla.zip", std::ios::binary);
    // A file that could not be opened reads as an empty stream, so a missing bundle gives an empty
    // vector and the test is skipped instead of failing.
    const std::vector<std::uint8_t> zip{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (zip.empty()) GTEST_SKIP() << "the asset build made no interface bundle";
    auto bundle = factory.get<IClipBundle>();
    // The callback lets the driver run a frame between the steps of the load.
    const int loaded = test::loadBundleStepping(*bundle, zip, [&] { driver->frames(1); });
    ASSERT_TRUE(loaded);
    // The bundle is mapped before the disabler is injected and initialised, since the animation is
    // expected to exist as soon as init returns.
    factory.mapObject<IClipBundle>(bundle, "uiBundle");
    auto layer = std::make_shared<Sprite>();
    driver->stage().addChild(layer);
    auto disabler = std::make_shared<DisablerUI>(layer);
    factory.injectDependencies(*disabler);
    disabler->init();
    ASSERT_NE(disabler->animation(), nullptr);
    const TimelineClip& clip = *disabler->animation();
    const DisplayObject& animation = clip.canvas();

    disabler->setOverlayVisible(true);
    disabler->show();
    EXPECT_TRUE(clip.playing()) << "it plays hidden from the start";
    // A hide at this point must not suppress the later appearance: at 1.1 s the animation is still
    // waiting, and at 1.3 s it has appeared at its usual 1.2 s.
    disabler->hideAnimations(); // before it appeared: remembers nothing
    driver->advance(1.1);
    EXPECT_FALSE(animation.visible());
    driver->advance(0.2);
    EXPECT_TRUE(animation.visible()) << "shown 1.2 s after show";
    // Nothing was hidden while visible, so there is nothing to bring back and the animation stays
    // as it is.
    disabler->showAnimations();
    EXPECT_TRUE(animation.visible());
    driver->advance(3);
    EXPECT_TRUE(clip.playing()) << "it loops";

    disabler->hideAnimations();
    EXPECT_FALSE(animation.visible());
    disabler->showAnimations();
    EXPECT_TRUE(animation.visible());
    // One hide is answered by two shows. The first restores the animation and the second finds
    // nothing left to restore.
    disabler->hideAnimations();
    disabler->showAnimations();
    disabler->showAnimations();
    EXPECT_TRUE(animation.visible()) << "a second showAnimations does nothing";

    // Showing again while dimmed starts the sequence over.
    disabler->show();
    EXPECT_FALSE(animation.visible());
    // The 1.2 s count from the second show, so the animation goes away first and is back after 1.3
    // s.
    driver->advance(1.3);
    EXPECT_TRUE(animation.visible());
    disabler->hide();
    EXPECT_FALSE(animation.visible());
    EXPECT_FALSE(clip.playing());
    disabler->dispose();
}

// Checks the text after each second, the messages on the last tick, and what a restart and a reset
// send. The parent sprite is not on the stage here, so the countdown must not depend on being
// displayed.
TEST_F(Overlays, RestartBarCountsDownAndCompletesOnce) {
    auto bar = factory.get<SystemUI>();
    record(*bar, {&SystemUIMessage::HIDDEN, &SystemUIMessage::RESTART_TIMER_COMPLETE});
    auto parent = std::make_shared<Sprite>();
    parent->addChild(bar->canvasPtr());
    bar->showTimer(3);
    EXPECT_EQ(bar->timerLabel().text(), "Server restarts in 00:03");
    EXPECT_EQ(bar->timerLabel().styleName(), LabelStyleName::SYSTEM_RESTART_TIMER_2) << "the first refresh blinks";
    std::vector<std::string> shown;
    // The text is sampled after each whole second, so a count from 3 gives 2, 1 and 0. The bar
    // ends on the tick that reaches 0, not one second later.
    for (int i = 0; i < 3; ++i) {
        driver->advance(1.0);
        shown.push_back(bar->timerLabel().text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Server restarts in 00:02", "Server restarts in 00:01",
                                               "Server restarts in 00:00"}));
    EXPECT_EQ(messages, (std::vector<std::string>{"HIDDEN", "RESTART_TIMER_COMPLETE"}))
        << "hidden, then complete, on the last tick";
    driver->advance(3);
    EXPECT_EQ(messages.size(), 2u) << "no tick after completion";

    messages.clear();
    // 125 seconds are 2 full minutes and 5 seconds, hence 02:05.
    bar->showTimer(125);
    EXPECT_EQ(bar->timerLabel().text(), "Server restarts in 02:05");
    // Called while the count from 125 is still running. It replaces that count, and after one
    // second the text is 9, one step below the new start.
    bar->showTimer(10);
    driver->advance(1.0);
    EXPECT_EQ(bar->timerLabel().text(), "Server restarts in 00:09") << "restarted, and ticking once a second";
    bar->resetTimer();
    bar->resetTimer();
    // Each reset sends HIDDEN, even on a bar that is already reset, and none sends the completion.
    // As the list holds just these two, restarting a running bar sent no HIDDEN either.
    EXPECT_EQ(messages, (std::vector<std::string>{"HIDDEN", "HIDDEN"}));
}

/// Records, each time the painter walks it, the text that a label's field holds then: what that frame shows.
class DrawnText final : public DisplayObject {
public:
    // Keeps a reference only, so the label must outlive the last frame in which this object is
    // drawn.
    explicit DrawnText(const Label& label)
        : label_(label) {}
    Rect localBounds() const override { return {0, 0, 1, 1}; }
    // Draws nothing itself. It looks through the label's children for a text field and adds one
    // entry per walk, an empty one if there is no field, so the number of entries equals the
    // number of walks.
    void render(Painter&) const override {
        std::string text;
        for (const auto& child : label_.children())
            if (const auto* field = dynamic_cast<const TextField*>(child.get())) text = field->text();
        drawn.push_back(std::move(text));
    }
    // Mutable because render is const.
    mutable std::vector<std::string> drawn;

private:
    const Label& label_;
};

// Compares the text seen during painting with the label's text after the frame. If the tick ran
// after the painting, the two would differ in the frame of that tick.
TEST_F(Overlays, EachTickOfTheRestartBarIsDrawnInTheFrameOfTheTick) {
    // The bar counts on the one-second timer, which ticks on the frame clock, after the frame's input.
    auto bar = factory.get<SystemUI>();
    driver->stage().addChild(bar->canvasPtr());
    auto probe = std::make_shared<DrawnText>(bar->timerLabel());
    driver->stage().addChild(probe);
    bar->showTimer(5);
    // Whole microseconds per frame, rounded down. At 60 frames a second this is 16666, and 150
    // frames make 2.4999 s, which holds two ticks: 5 becomes 4 and then 3.
    const std::int64_t us = 1000000 / driver->runtime().frameRate();
    int late = 0;
    std::vector<std::string> shown;
    for (std::size_t frame = 1; frame <= std::size_t(2.5 * driver->runtime().frameRate()); ++frame) {
        // The time source moves first and the frame is then given the same step, so the clock and
        // the frame agree on how much time has passed.
        driver->time().advanceUs(us);
        driver->runtime().frameFor(double(us) / 1e6, true);
        // An assertion that ends the test, because the lines below read the last entry and need
        // the list not to be empty.
        ASSERT_EQ(probe->drawn.size(), frame) << "each frame draws the bar";
        if (probe->drawn.back() != bar->timerLabel().text()) ++late;
        // Repeated texts are dropped, which leaves one entry for each change on screen.
        if (shown.empty() || shown.back() != probe->drawn.back()) shown.push_back(probe->drawn.back());
    }
    EXPECT_EQ(late, 0) << "frames that drew the text before the latest tick";
    EXPECT_EQ(shown, (std::vector<std::string>{"Server restarts in 00:05", "Server restarts in 00:04",
                                               "Server restarts in 00:03"}));
    bar->resetTimer();
}

TEST_F(Overlays, RestartBarStartingAtZeroOrBelowEndsAtOnce) {
    // A negative start is treated like zero: the text is 00:00 with no minus sign.
    for (int start : {0, -5}) {
        auto bar = factory.get<SystemUI>();
        messages.clear();
        record(*bar, {&SystemUIMessage::HIDDEN, &SystemUIMessage::RESTART_TIMER_COMPLETE});
        bar->showTimer(start);
        EXPECT_EQ(bar->timerLabel().text(), "Server restarts in 00:00") << start;
        // No time has been advanced yet, so both messages must have been sent from within
        // showTimer. A listener has to be in place before that call.
        EXPECT_EQ(messages, (std::vector<std::string>{"HIDDEN", "RESTART_TIMER_COMPLETE"})) << start;
        driver->advance(2);
        EXPECT_EQ(messages.size(), 2u) << "it does not count on below zero";
        bar->dispose();
    }
}

// Local to these tests. A fade takes the address of the message type to send at its end, and sends
// nothing when none is given.
constexpr MessageType FADE_DONE{"FADE_DONE"};

TEST_F(Overlays, FadesReportTheirEndOnceAndAResetSilencesThem) {
    auto fade = factory.get<FadeUI>();
    record(*fade, {&FADE_DONE});
    const DisplayObject& layer = fade->assets();
    EXPECT_FALSE(layer.visible());
    EXPECT_EQ(layer.alpha(), 0);

    fade->fadeIn(0.3, &FADE_DONE);
    EXPECT_TRUE(layer.visible());
    // The 0.3 s fade is looked at after 0.2 s, when it must still be silent, and after 0.4 s, when
    // it must be over.
    driver->advance(0.2);
    EXPECT_TRUE(messages.empty());
    driver->advance(0.2);
    EXPECT_EQ(layer.alpha(), 1);
    EXPECT_EQ(messages.size(), 1u) << "sent once the layer is opaque";

    fade->fadeOut(0.2, &FADE_DONE);
    driver->advance(0.3);
    EXPECT_FALSE(layer.visible()) << "hidden at the end of a fade-out";
    EXPECT_EQ(messages.size(), 2u);

    // A reset stops a running fade, and its message never comes; so does a fade replaced by another.
    fade->fadeIn(0.3, &FADE_DONE);
    driver->advance(0.1);
    fade->reset();
    EXPECT_FALSE(layer.visible());
    EXPECT_EQ(layer.alpha(), 0);
    // This fade carries no message, so anything arriving in the following second could only come
    // from the fade that was reset.
    fade->fadeOut(0.2);
    driver->advance(1);
    EXPECT_EQ(messages.size(), 2u);

    // No time: nothing fades and the message comes at once; a fade-in leaves the layer as it was.
    fade->fadeIn(0, &FADE_DONE);
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_FALSE(layer.visible());
    // A running fade-in is replaced after 0.1 s by a fade-out of no length, which hides the
    // half-shown layer and reports within the call.
    fade->fadeIn(0.3);
    driver->advance(0.1);
    fade->fadeOut(0, &FADE_DONE);
    EXPECT_EQ(messages.size(), 4u);
    EXPECT_FALSE(layer.visible());
    fade->dispose();
}

// Before a frame clock exists (or in a run without one) a fade ends at once with its message, and the chat
// button's dot is lit rather than left transparent.
TEST_F(Overlays, WithoutAFrameClockFadesEndAtOnceAndTheChatDotIsLit) {
    // The clock is global state. It is kept here and put back at the end for the tests that
    // follow, and the checks in between are of the kind that carry on after a failure, so the last
    // line is still reached.
    FrameClock* clock = uiClock();
    setUiClock(nullptr);
    auto fade = std::make_shared<FadeUI>();
    record(*fade, {&FADE_DONE});
    EXPECT_NO_THROW(fade->fadeIn(0.3, &FADE_DONE));
    // Without a clock, a fade with a length jumps to its end and the layer is opaque. A fade-in of
    // length 0 with a clock leaves the layer hidden instead.
    EXPECT_EQ(fade->assets().alpha(), 1);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_NO_THROW(fade->fadeOut(0.3, &FADE_DONE));
    EXPECT_FALSE(fade->assets().visible());
    EXPECT_EQ(messages.size(), 2u);
    // A reset must also work while there is no clock and no fade is running.
    fade->reset();

    ChatButtonUI chat;
    chat.setNotification(true);
    EXPECT_TRUE(chat.dot().visible());
    EXPECT_EQ(chat.dot().alpha(), 1);
    chat.setNotification(false);
    EXPECT_FALSE(chat.dot().visible());
    setUiClock(clock);
}

// Adds a playable video file and a video view on the stage to the base fixture. The recording
// starts before any playback, so an end reported from within play is also caught.
class VideoOverlay : public Overlays {
protected:
    void SetUp() override {
        Overlays::SetUp();
        folder = driver->runtime().storageFolder() / "assets" / "video";
        std::filesystem::create_directories(folder);
        // The clip is stored as intro.mp4, the file behind the id "intro". Overwriting is allowed
        // because the copy would otherwise fail if an earlier test had left the file there.
        std::filesystem::copy_file(std::filesystem::path(MRV_SOURCE_DIR) / "tests/platform/video/fixtures/colours.mp4",
                                   folder / "intro.mp4", std::filesystem::copy_options::overwrite_existing);
        video = factory.get<VideoUI>();
        record(*video, {&VideoUIMessage::STOPPED});
        driver->stage().addChild(video->canvasPtr());
    }
    std::filesystem::path folder;
    std::shared_ptr<VideoUI> video;
};

TEST_F(VideoOverlay, PlaysToTheEndAndReportsOnce) {
    EXPECT_EQ(video->skipButton().label(), "Skip");
    EXPECT_EQ(video->skipButton().styleName(), ButtonStyleName::SKIP);
    video->stop();
    EXPECT_TRUE(messages.empty()) << "stop while idle sends nothing";
    video->play("intro");
    // Checked after the call to play, so that play also runs in builds without the module. What
    // follows needs real frames.
    if (!std::filesystem::exists(VideoPlayer::defaultModulePath())) GTEST_SKIP() << "no video module in this build";
    ASSERT_TRUE(video->isPlaying()) << (logLines.empty() ? "" : logLines.back());
    EXPECT_TRUE(video->player().visible());
    EXPECT_FALSE(video->player().touchable()) << "the picture takes no touches";
    driver->advance(0.2);
    EXPECT_TRUE(video->loader().isLoaded()) << "the picture is shown";
    // Every frame goes into the same picture and the same pixels: a video allocates no picture a frame.
    const Texture* picture = video->loader().texture().get();
    ASSERT_NE(picture, nullptr);
    // The addresses of the picture and its pixels are noted now and compared after more frames.
    // The version number must rise in the meantime, otherwise equal addresses would prove nothing.
    const PixelImage* pixels = picture->base().pixels();
    ASSERT_NE(pixels, nullptr);
    const std::uint64_t version = picture->base().version();
    driver->advance(0.2);
    EXPECT_GT(picture->base().version(), version) << "new frames came";
    EXPECT_EQ(video->loader().texture().get(), picture);
    EXPECT_EQ(picture->base().pixels(), pixels);
    // Brings the total to 1.7 s, by which time the clip has run out by itself.
    driver->advance(1.3);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(messages, (std::vector<std::string>{"STOPPED"}));
    EXPECT_FALSE(video->player().visible());
}

TEST_F(VideoOverlay, SkippingEndsThePlaybackOnce) {
    video->play("intro");
    if (!std::filesystem::exists(VideoPlayer::defaultModulePath())) GTEST_SKIP() << "no video module in this build";
    ASSERT_TRUE(video->isPlaying()) << (logLines.empty() ? "" : logLines.back());
    driver->advance(0.2);
    EXPECT_TRUE(driver->tap(video->skipButton()));
    // Three things could report an end here: the tap, this call and the clip running out during
    // the next 2 s. Only the first may do so.
    video->stop();
    driver->advance(2);
    EXPECT_EQ(messages, (std::vector<std::string>{"STOPPED"}));
}

TEST_F(VideoOverlay, RefusedMissingOrBadVideosEndAtOnce) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before play opens it.
    std::ofstream(folder / "broken.mp4") << "not a video";
    // The first four ids are malformed: a parent folder, a subfolder, a backslash and an empty
    // name. The last two are well formed, but one has no file and the other has a file that is not
    // a video.
    for (std::string id : {"../intro", "sub/intro", "a\\b", "", "missing", "broken"}) {
        messages.clear();
        video->play(id);
        EXPECT_FALSE(video->isPlaying()) << id;
        EXPECT_EQ(messages, (std::vector<std::string>{"STOPPED"})) << id << ": the app must not stay locked";
    }
    EXPECT_TRUE(logged("refused the video id \"../intro\""));
}

// The label shows the signed difference for a while and then the plain value. The waits are laid
// out so that a timer restarted too often or too rarely changes the text.
TEST_F(Overlays, ValueLabelShowsTheChangeForFiveSeconds) {
    ValueLabel label(&driver->clock());
    label.setValue(100);
    EXPECT_EQ(label.text(), "100") << "the first value shows at once";
    label.setValue(150);
    EXPECT_EQ(label.text(), "+50");
    driver->advance(2);
    label.setValue(120);
    EXPECT_EQ(label.text(), "-30") << "the change from 150";
    // This is 5.5 s after the first change but 3.5 s after the second, so the text would already
    // be "120" if the second change had not restarted the five seconds.
    driver->advance(3.5);
    EXPECT_EQ(label.text(), "-30") << "five seconds from the last change";
    label.setValue(120);
    EXPECT_EQ(label.text(), "-30") << "the same value changes nothing";
    // Now 5.5 s after the change to 120. Had setting the same value restarted the wait, only 2 s
    // would have passed and "-30" would still stand.
    driver->advance(2);
    EXPECT_EQ(label.text(), "120");
    label.setValue(130);
    // With false the value shows plainly at once and also ends the display of the "+10" just
    // begun, so nothing changes 6 s later.
    label.setValue(2000, false);
    EXPECT_EQ(label.text(), "2000");
    driver->advance(6);
    EXPECT_EQ(label.text(), "2000");
    label.setValue(2000.5);
    // Disposal cancels the pending return to the plain value, which is why the text still reads
    // "+0.5" after 6 s.
    label.dispose();
    driver->advance(6);
    EXPECT_EQ(label.text(), "+0.5") << "no call is left pending";
    ValueLabel fromNaN(&driver->clock());
    fromNaN.setValue(std::nan(""));
    // The difference between 5 and a value that is not a number is itself not a number, so the
    // label falls back to the plain value.
    fromNaN.setValue(5);
    EXPECT_EQ(fromNaN.text(), "5") << "no change is shown from a value that is not a number";
    // Large values are written out in full without an exponent, even beyond the range of 64-bit
    // integers.
    EXPECT_EQ(ValueLabel::format(1e21), "1000000000000000000000");
    EXPECT_EQ(ValueLabel::format(-20), "-20");
    EXPECT_EQ(ValueLabel::format(0.1), "0.1");
}

} // namespace
} // namespace mrv
